#pragma once

#include "plenor/fiche/formatters/IZunoTextBoxFormatter.h"

class ZunoTextBoxIOS;

// The formatter of text fields ("System.String"): upper case while typing,
// the length that the format allows, no double quotes in written texts.
class ZunoTextBoxTextFormatter : public IZunoTextBoxFormatter
{
public:
    explicit ZunoTextBoxTextFormatter(ZunoTextBoxIOS *textBox);

    void onTextChanging(TrelmoTextInput::Change *change) override;
    void onTextChanged() override;
    bool checkLeave() override { return true; }
    QString filterText(const QString &text) override;
    void onFocusIn() override {}
    void onFocusOut() override {}

    // The number of characters a format allows: its length without its "-";
    // -1 (no limit) for an absent format or one that reads as a number.
    static int maxLength(const QString &format);

private:
    ZunoTextBoxIOS *m_textBox;
};
