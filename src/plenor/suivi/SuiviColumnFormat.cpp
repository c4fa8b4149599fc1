/*
 * Splits a column's format text at "|" into a place and a table of settings, and reads whole
 * numbers from setting values. Bad input raises no error: it falls back to 0 or is skipped.
 */
#include "SuiviColumnFormat.h"

#include <QStringView>

SuiviColumnFormat SuiviColumnFormat::parse(const QString &format)
{
    SuiviColumnFormat out;
    if (format.isEmpty())
        return out;
    const QList<QStringView> parts = QStringView(format).split(QLatin1Char('|'));
    bool ok = false;
    if (!parts.isEmpty()) {
        const double x = parts.at(0).trimmed().toDouble(&ok);
        out.x = ok ? x : 0;
    }
    if (parts.size() > 1) {
        const double y = parts.at(1).trimmed().toDouble(&ok);
        out.y = ok ? y : 0;
    }
    // The first two parts are looked at too. "12|40|font:bold|a:b:c" gives x 12, y 40 and the one
    // setting font; the part with two colons is dropped.
    for (QStringView part : parts) {
        const qsizetype colon = part.indexOf(QLatin1Char(':'));
        if (colon < 0 || part.indexOf(QLatin1Char(':'), colon + 1) >= 0)
            continue;
        out.settings.insert(part.left(colon).toString(), part.mid(colon + 1).toString());
    }
    return out;
}

int SuiviColumnFormat::leadingInt(const QString &text)
{
    int value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // "1234567" stops at 123456.
        if (value > 100000)
            break; // no font is that large; stop before overflowing
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}
