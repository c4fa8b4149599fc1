#include "DateText.h"

namespace {

// The decimal number in text[from, from + count), or -1 when the text is
// shorter or a character there is no digit.
int digitsAt(const QString &text, qsizetype from, qsizetype count)
{
    if (text.size() < from + count)
        return -1;
    int v = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

} // namespace

std::optional<QDate> DateText::read(const QString &text)
{
    const int day = digitsAt(text, 0, 2);
    const int month = digitsAt(text, 3, 2);
    const int year = digitsAt(text, 6, 4);
    if (day < 0 || month < 0 || year < 0)
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString DateText::write(const QDate &date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString DateText::step(const QString &text, int days)
{
    const std::optional<QDate> date = read(text);
    if (!date)
        return text;
    // QDate counts Julian days: no clock, no time zone.
    return write(date->addDays(days));
}
