#include "plenor/fiche/skins/TrelmoTextInputSkin.h"

#include "frontal/TrelmoTextInput.h"

#include <QPalette>

// Through the palette rather than a style sheet: a form holds hundreds of
// inputs, and a style sheet per widget costs each of them its own polish.
void TrelmoTextInputSkin::apply(TrelmoTextInput *input)
{
    QPalette palette = input->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xEEEEEE));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x777777));
    input->setPalette(palette);
    input->setFrame(BORDER_WIDTH > 0);
    input->setTextMargins(4, 0, 4, 0);
}
