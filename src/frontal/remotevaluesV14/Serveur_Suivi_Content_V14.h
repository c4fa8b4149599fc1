#pragma once

#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevaluesV14/Serveur_Suivi_Modele_V14.h"
#include "frontal/remotevaluesV14/Serveur_TRIMM_V14.h"

#include <memory>

// Serveur_Suivi_Content as the V14 edition carries it.
class Serveur_Suivi_Content_V14 : public amf::RecordOf<Serveur_Suivi_Content_V14, Serveur_Suivi_Content>
{
public:
    std::shared_ptr<Serveur_Suivi_Modele_V14> modele;
    std::shared_ptr<Serveur_TRIMM_V14> trimm;

    std::shared_ptr<Serveur_Suivi_Modele> Modele() const override { return modele; }
    void setModele(const std::shared_ptr<Serveur_Suivi_Modele> &value) override
    {
        remotevalues::setNested(modele, value);
    }
    std::shared_ptr<Serveur_TRIMM> Trimm() const override { return trimm; }
    void setTrimm(const std::shared_ptr<Serveur_TRIMM> &value) override
    {
        remotevalues::setNested(trimm, value);
    }

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable fields(Serveur_Suivi_Content::table(), {
            amf::field("modele", &Serveur_Suivi_Content_V14::modele),
            amf::field("trimm", &Serveur_Suivi_Content_V14::trimm),
        });
        return fields;
    }
};
