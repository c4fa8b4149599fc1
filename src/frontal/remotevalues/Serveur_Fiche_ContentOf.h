#pragma once

#include "platform/amf/Ptr.h"
#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"

#include <memory>

// What both edition variants of Serveur_Fiche_Content add to it: their own `structure` and `trimm`,
// each typed with its own family's variant.
template<class Self, class Serveur_Fiche_StructureVariant, class Serveur_TRIMMVariant>
class Serveur_Fiche_ContentOf : public amf::RecordOf<Self, Serveur_Fiche_Content>
{
public:
    amf::Ptr<Serveur_Fiche_StructureVariant> structure;
    amf::Ptr<Serveur_TRIMMVariant> trimm;

    amf::Ptr<Serveur_Fiche_Structure> Structure() const override { return structure; }
    void setStructure(const amf::Ptr<Serveur_Fiche_Structure> &value) override
    {
        remotevalues::setNested(structure, value);
    }
    amf::Ptr<Serveur_TRIMM> Trimm() const override { return trimm; }
    void setTrimm(const amf::Ptr<Serveur_TRIMM> &value) override
    {
        remotevalues::setNested(trimm, value);
    }

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable fields(Serveur_Fiche_Content::table(), {
            amf::field("structure", &Serveur_Fiche_ContentOf::structure),
            amf::field("trimm", &Serveur_Fiche_ContentOf::trimm),
        });
        return fields;
    }
};
