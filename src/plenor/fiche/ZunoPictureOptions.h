#pragma once

#include <QString>
#include <QVariantMap>

// The options of a picture or signature field, read from its shortcuts:
// "nbmax:3,join:7,notifempty,alwayssend". Keys are case-insensitive, values
// are kept as written; an entry with no value or more than one ":" is the key
// alone, true.
class ZunoPictureOptions
{
public:
    static inline const QString NBMAX = QStringLiteral("nbmax");
    static inline const QString JOIN = QStringLiteral("join");
    static inline const QString NOTIFEMPTY = QStringLiteral("notifempty");
    static inline const QString ALWAYSSEND = QStringLiteral("alwayssend");

    // Adds or overwrites the options of one shortcuts text; never removes one.
    // Returns whether the text held any entry.
    bool parse(const QString &shortcuts);

    QVariantMap values() const { return m_values; }
    bool has(const QString &key) const { return m_values.contains(key); }
    bool isEmpty() const { return m_values.isEmpty(); }

    // The field id as a number: "07" and "7" are one field; 0 when it is none.
    static int idNumber(const QString &id);
    // The join number: "join" as a number when present (true reads as 1),
    // else the field's own id.
    int link(const QString &id) const;
    // How many pictures a field may hold: "nbmax" as a number, 1 without it.
    // A value that is not a positive number counts 1, so that a photo is
    // never taken only to be dropped.
    int nbMax() const;

private:
    static int number(const QVariant &value);

    QVariantMap m_values;
};
