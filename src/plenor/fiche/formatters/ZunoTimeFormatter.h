#pragma once

#include <QString>

// Puts the ":" into a time that the server sent without one, where the
// field's input format has its first ":".
class ZunoTimeFormatter
{
public:
    void setFormat(const QString &format) { m_format = format; }
    QString format() const { return m_format; }

    // The text unchanged when it is empty or holds a ":", or when the format
    // has no ":"; otherwise the text with ":" at the position of the
    // format's first ":" ("0705" with "HH:MM" gives "07:05").
    QString filterText(const QString &text) const;

private:
    QString m_format;
};
