#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/IZunoComponent.h"

#include <QPushButton>

class IFicheView;

// A server button. "OK" and "CANCEL" are the form's own validate and cancel
// buttons; "ENR" closes the form without an event, then reports its click;
// any other button reports its click.
class ZunoButton : public QPushButton, public IZunoComponent
{
    Q_OBJECT
public:
    explicit ZunoButton(IFicheView *form, QWidget *parent = nullptr);

    bool isButtonOk() const { return role() == QLatin1String("OK"); }
    bool isButtonCancel() const { return role() == QLatin1String("CANCEL"); }
    bool isButtonClose() const { return role() == QLatin1String("ENR"); }

    QString composantId() const override { return m_id; }
    void setComposantId(const QString &id) override { m_id = id; }
    amf::Ptr<Serveur_Propriete> properties() const override { return m_properties; }
    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    amf::Ptr<Serveur_Composant> composant() const override { return nullptr; }
    void setComposant(const amf::Ptr<Serveur_Composant> &) override {}
    amf::Ptr<Serveur_Fiche_Donnee> donnee() const override { return nullptr; }
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &) override {}
    bool isModified() const override { return false; }
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override;
    void release() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

private:
    QString role() const;
    void onClick();

    IFicheView *m_form;
    QString m_id;
    amf::Ptr<Serveur_Propriete> m_properties;
};
