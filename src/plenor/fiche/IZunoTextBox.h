#pragma once

#include "plenor/fiche/IZunoComponent.h"

// What the form needs of a free-text field beyond the common contract: its
// text, its case rules, its lookup settings and its mandatory flags.
class IZunoTextBox : public IZunoComponent
{
public:
    // The text is written in upper case.
    virtual bool majuscule() const = 0;
    // The text shown; writing applies the field's case and format rules.
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    // The first letter of the text is written in upper case.
    virtual bool nomPropre() const = 0;
    // Lookup list setting: the program before the first "|", the whole text
    // as the list's parameters; "" when the field has none.
    virtual QString selection() const = 0;
    // Multiple-selection parameters, "" when the field has none.
    virtual QString selectionMultiple() const = 0;
    virtual bool isObligatoire() const = 0;
    // Marked unique by the server; nothing acts on it.
    virtual bool isUnique() const = 0;
};
