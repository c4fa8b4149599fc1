#pragma once

#include "platform/amf/Ptr.h"
#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"

#include <memory>

// What both edition variants of Serveur_Suivi_Content add to it: their own `modele` and `trimm`,
// each typed with its own family's variant.
template<class Self, class Serveur_Suivi_ModeleVariant, class Serveur_TRIMMVariant>
class Serveur_Suivi_ContentOf : public amf::RecordOf<Self, Serveur_Suivi_Content>
{
public:
    amf::Ptr<Serveur_Suivi_ModeleVariant> modele;
    amf::Ptr<Serveur_TRIMMVariant> trimm;

    amf::Ptr<Serveur_Suivi_Modele> Modele() const override { return modele; }
    void setModele(const amf::Ptr<Serveur_Suivi_Modele> &value) override
    {
        remotevalues::setNested(modele, value);
    }
    amf::Ptr<Serveur_TRIMM> Trimm() const override { return trimm; }
    void setTrimm(const amf::Ptr<Serveur_TRIMM> &value) override
    {
        remotevalues::setNested(trimm, value);
    }

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable fields(Serveur_Suivi_Content::table(), {
            amf::field("modele", &Serveur_Suivi_ContentOf::modele),
            amf::field("trimm", &Serveur_Suivi_ContentOf::trimm),
        });
        return fields;
    }
};
