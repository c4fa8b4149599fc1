#pragma once

#include "platform/amf/Ptr.h"
#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/Client_Suivi_Traitement.h"

#include <memory>

// What both edition variants of Client_Suivi_Traitement add to it: their own `evenements`, each
// typed with its own family's variant.
template<class Self, class Client_Fiche_EvenementVariant>
class Client_Suivi_TraitementOf : public amf::RecordOf<Self, Client_Suivi_Traitement>
{
public:
    amf::Ptr<Client_Fiche_EvenementVariant> evenements;

    amf::Ptr<Client_Fiche_Evenement> Evenements() const override { return evenements; }
    void setEvenements(const amf::Ptr<Client_Fiche_Evenement> &value) override
    {
        remotevalues::setNested(evenements, value);
    }

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable fields(Client_Suivi_Traitement::table(), {
            amf::field("evenements", &Client_Suivi_TraitementOf::evenements),
        });
        return fields;
    }
};
