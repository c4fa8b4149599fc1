#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoFieldState.h"

#include <QCheckBox>

// The check box field: captioned with the field's label, "true" when ticked
// and "false" otherwise. Only the exact text "true" ticks it.
class ZunoCheckBox : public QCheckBox, public ZunoFieldState
{
    Q_OBJECT
public:
    explicit ZunoCheckBox(IFicheView *form, QWidget *parent = nullptr);

    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    // The check box keeps no value record.
    amf::Ptr<Serveur_Fiche_Donnee> donnee() const override { return nullptr; }
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee) override;
    bool isModified() const override { return isChecked() != m_bufferedValue; }
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

    QSize sizeHint() const override;

private:
    bool m_bufferedValue = false;
};
