#include "StatDataItem.h"

#include <QXmlStreamReader>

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

std::optional<QList<StatDataItem>> StatDataItem::read(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    QList<StatDataItem> items;
    int depth = 0;
    bool sawRoot = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            sawRoot = true;
            if (depth == 2 && reader.name() == QLatin1String("item")) {
                StatDataItem item;
                const QXmlStreamAttributes attributes = reader.attributes();
                item.m_fields.reserve(attributes.size());
                for (const QXmlStreamAttribute &a : attributes)
                    item.set(a.qualifiedName().toString(), a.value().toString());
                items.append(std::move(item));
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError() || !sawRoot)
        return std::nullopt;
    return items;
}
