#pragma once

#include <QString>

#include <optional>

// A time field's text: hour, ":", minute (and, from some servers, ":" and
// seconds, which the selector leaves out).
class TimeText
{
public:
    struct Time
    {
        int hour = 0;
        int minute = 0;
        bool operator==(const Time &) const = default;
    };

    // The hour before the first ":" and the minute after it, each one or two
    // digits, 0 to 23 and 0 to 59; none otherwise.
    static std::optional<Time> read(const QString &text);
    // Where a selector opens on any text: the hour from the leading digits
    // before the first ":", the minute from those after it; a part that is
    // missing, holds no digit or is out of range gives 0.
    static Time start(const QString &text);
    // Two-digit hour, ":", two-digit minute.
    static QString write(int hour, int minute);
};
