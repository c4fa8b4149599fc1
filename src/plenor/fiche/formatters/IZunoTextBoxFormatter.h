#pragma once

#include "frontal/TrelmoTextInput.h"

#include <QString>

// The typing rules of a text box, in the order the box calls them. The box
// calls only onTextChanging, onTextChanged and filterText.
class IZunoTextBoxFormatter
{
public:
    virtual ~IZunoTextBoxFormatter() = default;

    // Before each change the user makes; may rewrite the inserted text.
    virtual void onTextChanging(TrelmoTextInput::Change *change) = 0;
    // After each such change.
    virtual void onTextChanged() = 0;
    virtual bool checkLeave() = 0;
    // Applied to every text written into the input through the box.
    virtual QString filterText(const QString &text) = 0;
    virtual void onFocusIn() = 0;
    virtual void onFocusOut() = 0;
};
