/*
 * Reads a statistics answer into data points, each an ordered list of attribute names and texts
 * searched from the front. read() passes each attribute through set(), which replaces a field
 * already there and keeps the parsed date in step with the "date" field.
 */
#include "StatDataItem.h"

#include "services/utilities/ServerXmlReader.h"

#include <cmath>

bool StatDataItem::has(QStringView field) const
{
    for (const auto &f : m_fields) {
        if (f.first == field)
            return true;
    }
    return false;
}

QString StatDataItem::value(QStringView field) const
{
    for (const auto &f : m_fields) {
        if (f.first == field)
            return f.second;
    }
    return {};
}

void StatDataItem::set(const QString &field, const QString &text)
{
    if (field == QLatin1String("date")) {
        bool ok = false;
        const double ms = text.trimmed().toDouble(&ok);
        // isfinite() and the bound, below the qint64 maximum of about 9.22e18, keep the cast
        // defined. A text that fails gives an invalid date but is still stored as the field's
        // text.
        m_date = ok && std::isfinite(ms) && std::abs(ms) < 8.64e18
                     ? QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC)
                     : QDateTime();
    }
    for (auto &f : m_fields) {
        if (f.first == field) {
            f.second = text;
            return;
        }
    }
    m_fields.append({field, text});
}

std::optional<QList<StatDataItem>> StatDataItem::read(const QByteArray &xml, QString *error)
{
    ServerXmlReader reader(xml);
    QList<StatDataItem> items;
    bool sawRoot = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            sawRoot = true;
            if (reader.depth() == 2 && reader.reader().name() == QLatin1String("item")) {
                StatDataItem item;
                const QXmlStreamAttributes attributes = reader.reader().attributes();
                item.m_fields.reserve(attributes.size());
                for (const QXmlStreamAttribute &a : attributes)
                    item.set(a.qualifiedName().toString(), a.value().toString());
                items.append(std::move(item));
            }
        }
    }
    // An error found late discards the items already read; a root without items is a success with
    // an empty list.
    if (reader.hasError() || !sawRoot) {
        if (error)
            *error = reader.hasError() ? reader.errorString() : QStringLiteral("Document XML sans \u00e9l\u00e9ment.");
        return std::nullopt;
    }
    return items;
}
