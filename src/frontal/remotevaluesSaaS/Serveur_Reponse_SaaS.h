#pragma once

#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevaluesSaaS/Serveur_Fiche_Content_SaaS.h"
#include "frontal/remotevaluesSaaS/Serveur_Suivi_Content_SaaS.h"

#include <memory>

// Serveur_Reponse as the SaaS and Local editions carry it.
class Serveur_Reponse_SaaS : public amf::RecordOf<Serveur_Reponse_SaaS, Serveur_Reponse>
{
public:
    std::shared_ptr<Serveur_Fiche_Content_SaaS> ficheContent;
    std::shared_ptr<Serveur_Suivi_Content_SaaS> suiviContent;

    std::shared_ptr<Serveur_Fiche_Content> FicheContent() const override { return ficheContent; }
    void setFicheContent(const std::shared_ptr<Serveur_Fiche_Content> &value) override
    {
        remotevalues::setNested(ficheContent, value);
    }
    std::shared_ptr<Serveur_Suivi_Content> SuiviContent() const override { return suiviContent; }
    void setSuiviContent(const std::shared_ptr<Serveur_Suivi_Content> &value) override
    {
        remotevalues::setNested(suiviContent, value);
    }

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable fields(Serveur_Reponse::table(), {
            amf::field("ficheContent", &Serveur_Reponse_SaaS::ficheContent),
            amf::field("suiviContent", &Serveur_Reponse_SaaS::suiviContent),
        });
        return fields;
    }
};
