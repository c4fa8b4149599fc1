#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoComponentRecords.h"

#include <QString>

#include <memory>

class IFicheView;

// What every value field keeps of its form and of the server's records; the
// field classes add their value on top.
class ZunoFieldState : public ZunoComponentRecords<>
{
public:
    explicit ZunoFieldState(IFicheView *form) : m_form(form) {}

    void release() override;

    IFicheView *form() const { return m_form; }

protected:
    // Each change is reported to the server at once.
    bool isServerBound() const;
    // A new event of this field: its id, the code and the value, type "E".
    amf::Ptr<Client_Composant_Evenement> makeEvent(const QString &code, const QString &value) const;
    // Hands the event to the form at once, when there is a form.
    void report(const amf::Ptr<Client_Composant_Evenement> &event);
    // Shown or hidden and enabled as the record says; the caller keeps it.
    void applyCommon(QWidget *control, const amf::Ptr<Serveur_Propriete> &properties, bool applyActif = true);
    // The window's screen the selectors open over: the form's screen, else
    // the field's window.
    QWidget *popupParent(QWidget *field) const;

    IFicheView *m_form;
};
