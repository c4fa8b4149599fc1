#pragma once

#include <QString>
#include <QVariant>

// What an observable record emits when one of its observable fields changes.
struct PropertyChangeEvent
{
    static QString PROPERTY_CHANGE() { return QStringLiteral("propertyChange"); }

    QString type = PROPERTY_CHANGE();
    QString property;
    QVariant oldValue;
    QVariant newValue;
};
