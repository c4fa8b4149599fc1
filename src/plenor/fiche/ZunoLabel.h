#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/IZunoComponent.h"

#include <QLabel>

// A read-only text. One whose id is "L-" + another field's id is that
// field's caption; the form keeps it above its field.
class ZunoLabel : public QLabel, public IZunoComponent
{
    Q_OBJECT
public:
    explicit ZunoLabel(QWidget *parent = nullptr);

    // Whether the label takes part in the layout (shown).
    bool includeInLayout() const { return m_includeInLayout; }

    QString composantId() const override { return m_id; }
    void setComposantId(const QString &id) override { m_id = id; }
    amf::Ptr<Serveur_Propriete> properties() const override { return m_properties; }
    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    amf::Ptr<Serveur_Composant> composant() const override { return nullptr; }
    void setComposant(const amf::Ptr<Serveur_Composant> &) override {}
    amf::Ptr<Serveur_Fiche_Donnee> donnee() const override { return nullptr; }
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee) override;
    bool isModified() const override { return false; }
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override { return nullptr; }
    void release() override { m_properties.reset(); }
    void setIsVisible(bool visible) override;
    QWidget *widget() override { return this; }

signals:
    void includeInLayoutChanged();

private:
    QString m_id;
    amf::Ptr<Serveur_Propriete> m_properties;
    bool m_includeInLayout = true;
};
