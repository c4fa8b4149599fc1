#pragma once

#include "platform/amf/Ptr.h"
#include <memory>

class QWidget;
class Client_Composant_Evenement;
class IZunoComponent;
class IZunoTextBox;
class Serveur_Selection_Multiple_Config;
struct TraitementEntry;

namespace ui {
class View;
}

// The form screen as its fields see it: what a field calls back. The fields
// that need their form take it in their constructor.
class IFicheView
{
public:
    virtual ~IFicheView() = default;

    // Sends one field event to the server at once.
    virtual void serverEvent(const amf::Ptr<Client_Composant_Evenement> &event,
                             IZunoComponent *field = nullptr) = 0;
    // Sends a shortcut of a field (an entry of its action popup).
    virtual void onActionClick(const TraitementEntry &entry, IZunoComponent *field) = 0;
    // Opens the lookup list for the text box's selection, restricted by its text.
    virtual void openSimpleSelectionList(IZunoTextBox *textBox) = 0;
    // Opens the multiple-selection picker; the form fills in its own part.
    virtual void openMultipleSelectionList(const amf::Ptr<Serveur_Selection_Multiple_Config> &config) = 0;
    // The form's OK, its cancel and its closing without event.
    virtual void timedValidate(bool closing = false) = 0;
    virtual void cancel() = 0;
    virtual void close(bool noEvent = false) = 0;

    // The screen itself: parent of the fields' popups, its title and its
    // action bar (picture fields hide the bar while their popup is open).
    virtual ui::View *formView() = 0;
    // The action bar's processes button.
    virtual QWidget *menuButton() const = 0;
};
