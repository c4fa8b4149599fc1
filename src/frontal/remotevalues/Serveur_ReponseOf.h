#pragma once

#include "platform/amf/Ptr.h"
#include "frontal/remotevalues/RemoteValue.h"
#include "frontal/remotevalues/Serveur_Reponse.h"

#include <memory>

// What both edition variants of Serveur_Reponse add to it: their own `ficheContent` and
// `suiviContent`, each typed with its own family's variant.
template<class Self, class Serveur_Fiche_ContentVariant, class Serveur_Suivi_ContentVariant>
class Serveur_ReponseOf : public amf::RecordOf<Self, Serveur_Reponse>
{
public:
    amf::Ptr<Serveur_Fiche_ContentVariant> ficheContent;
    amf::Ptr<Serveur_Suivi_ContentVariant> suiviContent;

    amf::Ptr<Serveur_Fiche_Content> FicheContent() const override { return ficheContent; }
    void setFicheContent(const amf::Ptr<Serveur_Fiche_Content> &value) override
    {
        remotevalues::setNested(ficheContent, value);
    }
    amf::Ptr<Serveur_Suivi_Content> SuiviContent() const override { return suiviContent; }
    void setSuiviContent(const amf::Ptr<Serveur_Suivi_Content> &value) override
    {
        remotevalues::setNested(suiviContent, value);
    }

    static const amf::FieldTable &table()
    {
        static const amf::FieldTable fields(Serveur_Reponse::table(), {
            amf::field("ficheContent", &Serveur_ReponseOf::ficheContent),
            amf::field("suiviContent", &Serveur_ReponseOf::suiviContent),
        });
        return fields;
    }
};
