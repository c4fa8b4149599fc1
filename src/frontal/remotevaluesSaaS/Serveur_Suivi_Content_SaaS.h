#pragma once

#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevaluesSaaS/Serveur_Suivi_Modele_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_TRIMM_SaaS.h"

#include <memory>

// Serveur_Suivi_Content as the SaaS and Local editions carry it.
class Serveur_Suivi_Content_SaaS : public amf::RecordOf<Serveur_Suivi_Content_SaaS, Serveur_Suivi_Content>
{
public:
    std::shared_ptr<Serveur_Suivi_Modele_SaaS> modele;
    std::shared_ptr<Serveur_TRIMM_SaaS> trimm;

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
            amf::field("modele", &Serveur_Suivi_Content_SaaS::modele),
            amf::field("trimm", &Serveur_Suivi_Content_SaaS::trimm),
        });
        return fields;
    }
};
