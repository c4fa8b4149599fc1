#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/IZunoComponent.h"

#include <QLabel>

// Stands for a field whose kind the client does not build yet: it shows the
// field's label and value, read-only, and never counts as changed, so the form
// keeps the field on screen without sending anything for it.
class ZunoReadOnlyField : public QLabel, public IZunoComponent
{
    Q_OBJECT
public:
    // `kindName`: the class the field stands for.
    explicit ZunoReadOnlyField(const QString &kindName, QWidget *parent = nullptr);

    QString kindName() const { return m_kindName; }

    QString composantId() const override { return m_id; }
    void setComposantId(const QString &id) override { m_id = id; }
    amf::Ptr<Serveur_Propriete> properties() const override { return m_properties; }
    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    amf::Ptr<Serveur_Composant> composant() const override { return m_composant; }
    void setComposant(const amf::Ptr<Serveur_Composant> &composant) override { m_composant = composant; }
    amf::Ptr<Serveur_Fiche_Donnee> donnee() const override { return m_donnee; }
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee) override;
    bool isModified() const override { return false; }
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override { return nullptr; }
    void release() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

private:
    void showText();

    QString m_kindName;
    QString m_id;
    amf::Ptr<Serveur_Propriete> m_properties;
    amf::Ptr<Serveur_Composant> m_composant;
    amf::Ptr<Serveur_Fiche_Donnee> m_donnee;
};
