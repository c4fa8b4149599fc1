#pragma once

#include <QMetaType>
#include <QString>

// One choice of a combo box: the label shown and its key, in upper case.
struct ComboBoxEntry
{
    QString label;
    QString donnee;
    bool operator==(const ComboBoxEntry &) const = default;
};

Q_DECLARE_METATYPE(ComboBoxEntry)
