/*
 * Lets a display-only title stand among a form's components: it takes an id and properties like a
 * field but has no value to edit or send. isModified() is false, and donnee() and getServerEvent()
 * answer null, so code that walks the components has to allow for null.
 */
#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/IZunoComponent.h"
#include "views/components/GenericTitle.h"

// A title band. One whose extended properties are "groupe" starts a page of
// the form; its colours come from its shortcuts ("color:RRGGBB|background:RRGGBB").
class ZunoTitle : public GenericTitle, public IZunoComponent
{
    Q_OBJECT
public:
    explicit ZunoTitle(QWidget *parent = nullptr);

    // False until properties marked "groupe" arrive; null properties leave it unchanged.
    bool isGroupe() const { return m_groupe; }
    QString text() const;

    QString composantId() const override { return m_id; }
    void setComposantId(const QString &id) override { m_id = id; }
    amf::Ptr<Serveur_Propriete> properties() const override { return m_properties; }
    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    amf::Ptr<Serveur_Composant> composant() const override { return nullptr; }
    void setComposant(const amf::Ptr<Serveur_Composant> &composant) override { m_composant = composant; }
    amf::Ptr<Serveur_Fiche_Donnee> donnee() const override { return nullptr; }
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &) override {}
    bool isModified() const override { return false; }
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override { return nullptr; }
    // Nothing is let go: the id, the properties and the shown text stay readable afterwards.
    void release() override {}
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

private:
    QString m_id;
    amf::Ptr<Serveur_Propriete> m_properties;
    amf::Ptr<Serveur_Composant> m_composant;
    bool m_groupe = false;
};
