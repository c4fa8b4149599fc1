#pragma once

#include <QHash>
#include <QString>

// The format text of a list column: "X|Y|key:value|key:value...". X and Y
// are the cell's place in the server's design units; every part made of
// exactly one key and one value around a single ":" is a setting, a later
// one replacing an earlier one of the same key.
class SuiviColumnFormat
{
public:
    double x = 0;
    double y = 0;
    QHash<QString, QString> settings;

    // The setting's value; a null text when absent.
    QString value(const QString &key) const { return settings.value(key); }
    bool has(const QString &key) const { return settings.contains(key); }

    // X or Y that are not numbers read as 0.
    static SuiviColumnFormat parse(const QString &format);
    // The whole number at the start of text; 0 without leading digits.
    static int leadingInt(const QString &text);
};
