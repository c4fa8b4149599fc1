#pragma once

#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevaluesV14/Serveur_Fiche_Content_V14.h"
#include "frontal/remotevaluesV14/Serveur_Suivi_Content_V14.h"

#include <memory>

// Serveur_Reponse as the V14 edition carries it.
class Serveur_Reponse_V14 : public amf::RecordOf<Serveur_Reponse_V14, Serveur_Reponse>
{
public:
    std::shared_ptr<Serveur_Fiche_Content_V14> ficheContent;
    std::shared_ptr<Serveur_Suivi_Content_V14> suiviContent;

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
            amf::field("ficheContent", &Serveur_Reponse_V14::ficheContent),
            amf::field("suiviContent", &Serveur_Reponse_V14::suiviContent),
        });
        return fields;
    }
};
