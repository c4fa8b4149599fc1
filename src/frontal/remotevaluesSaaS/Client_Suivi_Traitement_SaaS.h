#pragma once

#include "frontal/remotevalues/Client_Suivi_Traitement.h"
#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevaluesSaaS/Client_Fiche_Evenement_SaaS.h"

#include <memory>

// Client_Suivi_Traitement as the SaaS and Local editions carry it.
class Client_Suivi_Traitement_SaaS : public amf::RecordOf<Client_Suivi_Traitement_SaaS, Client_Suivi_Traitement>
{
public:
    std::shared_ptr<Client_Fiche_Evenement_SaaS> evenements;

    std::shared_ptr<Client_Fiche_Evenement> Evenements() const override { return evenements; }
    void setEvenements(const std::shared_ptr<Client_Fiche_Evenement> &value) override
    {
        remotevalues::setNested(evenements, value);
    }

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable fields(Client_Suivi_Traitement::table(), {
            amf::field("evenements", &Client_Suivi_Traitement_SaaS::evenements),
        });
        return fields;
    }
};
