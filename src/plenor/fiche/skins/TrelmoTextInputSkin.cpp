#include "plenor/fiche/skins/TrelmoTextInputSkin.h"

#include "frontal/TrelmoTextInput.h"

void TrelmoTextInputSkin::apply(TrelmoTextInput *input)
{
    input->setStyleSheet(QStringLiteral("TrelmoTextInput { border: %1px solid #8c8c8c; background: #ffffff;"
                                        " padding: 2px 4px; }"
                                        "TrelmoTextInput:disabled { background: #eeeeee; color: #777777; }")
                             .arg(BORDER_WIDTH));
}
