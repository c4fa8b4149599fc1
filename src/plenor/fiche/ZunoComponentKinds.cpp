/*
 * Maps a server component to the field class that will edit or show it. Each table entry pairs a
 * predicate on the component's spec with a maker, and the first entry that matches wins, so the
 * specific entries stand above the general ones. kindFor() walks the table and create() runs the
 * maker it found. A component that matches no entry gives a null pointer, which callers must
 * expect.
 */
#include "plenor/fiche/ZunoComponentKinds.h"

// Field classes, one include each.

// Lists, choices, colours, dates and times.
#include "plenor/fiche/ZunoCheckBox.h"
#include "plenor/fiche/ZunoColorChooser.h"
#include "plenor/fiche/ZunoComboBox.h"
#include "plenor/fiche/ZunoDate.h"
#include "plenor/fiche/ZunoList.h"
#include "plenor/fiche/ZunoRadioGroup.h"
#include "plenor/fiche/ZunoTime.h"

// Pictures and signatures.
#include "plenor/fiche/ZunoPictureButton.h"
#include "plenor/fiche/ZunoSignatureButton.h"

// Text boxes, buttons, titles, labels and rich text.
#include "plenor/fiche/ZunoButton.h"
#include "plenor/fiche/ZunoLabel.h"
#include "plenor/fiche/ZunoRichTextBox.h"
#include "plenor/fiche/ZunoTextBoxIOS.h"
#include "plenor/fiche/ZunoTitle.h"

namespace {

// Exact, case-sensitive comparison: "textbox" is not "TextBox" and would match no entry of the
// table.
bool isObjet(const ZunoComponentSpec &spec, const char *objet)
{
    return spec.objet == QLatin1String(objet);
}

// Only the component's own type is lowered here, so lowerType must be passed in lower case or it
// can never match.
bool isTextBoxOf(const ZunoComponentSpec &spec, const char *lowerType)
{
    return isObjet(spec, "TextBox") && spec.type.toLower() == QLatin1String(lowerType);
}

bool isButtonWith(const ZunoComponentSpec &spec, const char *word)
{
    return isObjet(spec, "Button") && spec.extendedContains(QLatin1String(word));
}

} // namespace

// Looks for a substring, not for a whole comma-separated position: "M,O,capture2" holds "capture".
// With no extended properties the answer is false.
bool ZunoComponentSpec::extendedContains(const QString &word) const
{
    for (const QString &extended : extendedProperties) {
        if (extended.contains(word))
            return true;
    }
    return false;
}

// Built on the first call and never changed afterwards, so the Kind pointers that kindFor() hands
// out stay valid. Order decides between overlapping entries: a "TextBox" of type "System.DateTime"
// becomes a ZunoDate, while one of type "System.String" falls through to ZunoTextBoxIOS. Likewise
// a "Button" holding both "capture" and "signature" becomes a picture button, and one with neither
// a plain ZunoButton.
const QList<ZunoComponentKinds::Kind> &ZunoComponentKinds::kinds()
{
    static const QList<Kind> table = {
        // Dates and times come before the other text boxes.
        {"ZunoDate", [](const ZunoComponentSpec &s) { return isTextBoxOf(s, "system.datetime"); }, make<ZunoDate>},
        {"ZunoTime", [](const ZunoComponentSpec &s) { return isTextBoxOf(s, "system.time"); }, make<ZunoTime>},
        {"ZunoComboBox", [](const ZunoComponentSpec &s) { return isObjet(s, "ComboBox"); }, make<ZunoComboBox>},
        {"ZunoCheckBox", [](const ZunoComponentSpec &s) { return isObjet(s, "CheckBox"); }, make<ZunoCheckBox>},
        {"ZunoRadioGroup", [](const ZunoComponentSpec &s) { return isObjet(s, "RadioButton"); }, make<ZunoRadioGroup>},
        {"ZunoColorChooser", [](const ZunoComponentSpec &s) { return isObjet(s, "Color"); }, make<ZunoColorChooser>},
        {"ZunoList", [](const ZunoComponentSpec &s) { return isObjet(s, "ListBox"); }, make<ZunoList>},

        // Picture before signature, both before the other buttons.
        {"ZunoPictureButton", [](const ZunoComponentSpec &s) { return isButtonWith(s, "capture"); }, make<ZunoPictureButton>},
        {"ZunoSignatureButton", [](const ZunoComponentSpec &s) { return isButtonWith(s, "signature"); }, make<ZunoSignatureButton>},

        // Text boxes, buttons, titles, labels and rich text.
        {"ZunoTextBoxIOS", [](const ZunoComponentSpec &s) { return isObjet(s, "TextBox"); }, make<ZunoTextBoxIOS>},
        {"ZunoButton", [](const ZunoComponentSpec &s) { return isObjet(s, "Button"); }, make<ZunoButton>},
        {"ZunoLabel", [](const ZunoComponentSpec &s) { return isObjet(s, "Label"); }, make<ZunoLabel>},
        {"ZunoTitle", [](const ZunoComponentSpec &s) { return isObjet(s, "Title"); }, make<ZunoTitle>},
        {"ZunoRichTextBox", [](const ZunoComponentSpec &s) { return isObjet(s, "RichTextBox"); }, make<ZunoRichTextBox>},
    };
    return table;
}

const ZunoComponentKinds::Kind *ZunoComponentKinds::kindFor(const ZunoComponentSpec &spec)
{
    for (const Kind &kind : kinds()) {
        if (kind.matches(spec))
            return &kind;
    }
    return nullptr;
}

IZunoComponent *ZunoComponentKinds::create(const Kind &kind, IFicheView *form)
{
    return kind.make(form);
}

// Goes through kindFor() and then the other overload, so both ways of creating a field end in the
// same maker.
IZunoComponent *ZunoComponentKinds::create(const ZunoComponentSpec &spec, IFicheView *form)
{
    const Kind *kind = kindFor(spec);
    return kind ? create(*kind, form) : nullptr;
}
