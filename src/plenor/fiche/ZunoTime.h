#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoFieldState.h"
#include "plenor/fiche/formatters/ZunoTimeFormatter.h"

#include <QPushButton>

// The time field: the time as text; a tap opens the time selector. A time
// sent without ":" is shown with it, where the input format has it, and so
// counts as changed; a text that still names no time is shown as received.
class ZunoTime : public QPushButton, public ZunoFieldState
{
    Q_OBJECT
public:
    explicit ZunoTime(IFicheView *form, QWidget *parent = nullptr);

    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee) override;
    bool isModified() const override { return text() != m_bufferedValue; }
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

    const ZunoTimeFormatter &formatter() const { return m_formatter; }
    void openSelector();

private:
    QString shown(const QString &text) const;

    ZunoTimeFormatter m_formatter;
    QString m_bufferedValue;
};
