#pragma once

#include "frontal/remotevalues/Client_Suivi_Traitement.h"
#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevaluesV14/Client_Fiche_Evenement_V14.h"

#include <memory>

// Client_Suivi_Traitement as the V14 edition carries it.
class Client_Suivi_Traitement_V14 : public amf::RecordOf<Client_Suivi_Traitement_V14, Client_Suivi_Traitement>
{
public:
    std::shared_ptr<Client_Fiche_Evenement_V14> evenements;

    std::shared_ptr<Client_Fiche_Evenement> Evenements() const override { return evenements; }
    void setEvenements(const std::shared_ptr<Client_Fiche_Evenement> &value) override
    {
        remotevalues::setNested(evenements, value);
    }

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable fields(Client_Suivi_Traitement::table(), {
            amf::field("evenements", &Client_Suivi_Traitement_V14::evenements),
        });
        return fields;
    }
};
