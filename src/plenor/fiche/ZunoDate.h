#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoFieldState.h"

#include <QWidget>

class QPushButton;
class QToolButton;

// The date field: the date as text between a previous-day and a next-day
// arrow; a tap on the date opens the date selector. A text the arrows cannot
// read ("" or not "DD/MM/YYYY") is shown as received and left alone by them.
class ZunoDate : public QWidget, public ZunoFieldState
{
    Q_OBJECT
public:
    explicit ZunoDate(IFicheView *form, QWidget *parent = nullptr);

    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee) override;
    bool isModified() const override { return text() != m_bufferedValue; }
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }

    QString text() const;
    QToolButton *previousButton() const { return m_previous; }
    QToolButton *nextButton() const { return m_next; }
    QPushButton *dateButton() const { return m_date; }

    // As the arrows and the date do on a tap.
    void previousDay();
    void nextDay();
    void openSelector();

private:
    void step(int days);

    QToolButton *m_previous;
    QPushButton *m_date;
    QToolButton *m_next;
    QString m_bufferedValue;
};
