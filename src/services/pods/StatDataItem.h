#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// One data point of a statistics answer: one field per attribute of its
// `item` element, named as the attribute, holding its text; the field
// `date` also reads as a date (milliseconds since 1970 UTC; invalid when its
// text is not a number).
class StatDataItem
{
public:
    bool has(QStringView field) const;
    // The field's text; a null text when the item has no such field.
    QString value(QStringView field) const;
    QDateTime date() const { return m_date; }
    const QList<QPair<QString, QString>> &fields() const { return m_fields; }

    void set(const QString &field, const QString &text);

    // The `item` children of the root, in order; nothing, and the reason,
    // when the text is not well-formed XML or ServerXmlReader refuses it.
    static std::optional<QList<StatDataItem>> read(const QByteArray &xml, QString *error = nullptr);

private:
    QList<QPair<QString, QString>> m_fields;
    QDateTime m_date;
};
