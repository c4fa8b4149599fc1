#pragma once

#include <QDate>
#include <QString>

#include <optional>

// A date field's text, "DD/MM/YYYY", read by position: the day in the first
// two characters, the month in the fourth and fifth, the year in the seventh
// to the tenth.
class DateText
{
public:
    // The date the text names, or none when a position holds no digit, the
    // text is too short or the day does not exist.
    static std::optional<QDate> read(const QString &text);
    static QString write(const QDate &date);

    // The text moved by whole calendar days; a text that reads as no date
    // comes back unchanged. Calendar days, not hours: a daylight-saving
    // night neither repeats nor skips a day.
    static QString step(const QString &text, int days);
};
