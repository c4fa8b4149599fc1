#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/IZunoComponent.h"

#include <QString>

// The id and the server's records a field keeps, read back as written. The
// field writes its own properties and value, and drops them in its release().
template <class Interface = IZunoComponent>
class ZunoComponentRecords : public Interface
{
public:
    QString composantId() const override { return m_id; }
    void setComposantId(const QString &id) override { m_id = id; }
    amf::Ptr<Serveur_Propriete> properties() const override { return m_properties; }
    amf::Ptr<Serveur_Composant> composant() const override { return m_composant; }
    void setComposant(const amf::Ptr<Serveur_Composant> &composant) override { m_composant = composant; }
    amf::Ptr<Serveur_Fiche_Donnee> donnee() const override { return m_donnee; }

protected:
    QString m_id;
    amf::Ptr<Serveur_Propriete> m_properties;
    amf::Ptr<Serveur_Composant> m_composant;
    amf::Ptr<Serveur_Fiche_Donnee> m_donnee;
};
