#pragma once

#include "platform/ui/Picture.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

// One entry of the action popup: what the row shows, the code of the choice
// and what the caller wants back with it.
struct TraitementEntry
{
    QString label;
    ui::Picture icon;
    // The caller's code of the choice.
    QString type;
    // The entry that stands for the current choice is shown in bold.
    bool bold = false;

    // Carried back with the choice, read only by the caller.
    QVariant trt; // a process item, or a shortcut code
    bool isMenu = false;
    QString cle;
    QString recid;
    QVariant value;
};

Q_DECLARE_METATYPE(TraitementEntry)
