#pragma once

#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevaluesV14/Serveur_Fiche_Structure_V14.h"
#include "frontal/remotevaluesV14/Serveur_TRIMM_V14.h"

#include <memory>

// Serveur_Fiche_Content as the V14 edition carries it.
class Serveur_Fiche_Content_V14 : public amf::RecordOf<Serveur_Fiche_Content_V14, Serveur_Fiche_Content>
{
public:
    std::shared_ptr<Serveur_Fiche_Structure_V14> structure;
    std::shared_ptr<Serveur_TRIMM_V14> trimm;

    std::shared_ptr<Serveur_Fiche_Structure> Structure() const override { return structure; }
    void setStructure(const std::shared_ptr<Serveur_Fiche_Structure> &value) override
    {
        remotevalues::setNested(structure, value);
    }
    std::shared_ptr<Serveur_TRIMM> Trimm() const override { return trimm; }
    void setTrimm(const std::shared_ptr<Serveur_TRIMM> &value) override
    {
        remotevalues::setNested(trimm, value);
    }

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable fields(Serveur_Fiche_Content::table(), {
            amf::field("structure", &Serveur_Fiche_Content_V14::structure),
            amf::field("trimm", &Serveur_Fiche_Content_V14::trimm),
        });
        return fields;
    }
};
