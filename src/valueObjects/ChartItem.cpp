/*
 * Fills a chart item from XML attributes and routes its setters through one shared helper, which
 * stores a text and signals the change only when the value really differs.
 */
#include "ChartItem.h"

#include <QXmlStreamAttributes>

ChartItem::ChartItem(QObject *parent)
    : QObject(parent)
{
}

ChartItem *ChartItem::fromAttributes(const QXmlStreamAttributes &attributes, QObject *parent)
{
    auto *item = new ChartItem(parent);
    // An absent attribute leaves its field null. The fields are assigned directly, so filling a
    // new item emits no propertyChange.
    auto read = [&](QLatin1String name) {
        return attributes.hasAttribute(name) ? attributes.value(name).toString() : QString();
    };
    item->m_mdata = read(QLatin1String("mdata"));
    item->m_value = read(QLatin1String("value"));
    item->m_chart = read(QLatin1String("chart"));
    item->m_type = read(QLatin1String("type"));
    return item;
}

void ChartItem::set(QString &field, const QString &value, const char *name)
{
    // Absent and empty are two values.
    if (field == value && field.isNull() == value.isNull())
        return;
    // Stored before the signal, so a listener that reads the field back gets the new text.
    field = value;
    emit propertyChange(QString::fromLatin1(name));
}

void ChartItem::setMdata(const QString &mdata) { set(m_mdata, mdata, "mdata"); }
void ChartItem::setValue(const QString &value) { set(m_value, value, "value"); }
void ChartItem::setChart(const QString &chart) { set(m_chart, chart, "chart"); }
void ChartItem::setType(const QString &type) { set(m_type, type, "type"); }
