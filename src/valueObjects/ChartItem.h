#pragma once

#include <QObject>
#include <QString>

class QXmlStreamAttributes;

// One statistic of a packaged statistics list: the label shown, the key sent
// to the statistics service, the chart kind ("piechart" or "chart") and, for
// work in progress, the type "encours". `type` is a null text when the
// element has no such attribute.
class ChartItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString mdata READ mdata WRITE setMdata NOTIFY propertyChange)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY propertyChange)
    Q_PROPERTY(QString chart READ chart WRITE setChart NOTIFY propertyChange)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY propertyChange)
public:
    explicit ChartItem(QObject *parent = nullptr);

    // Filled from an `item` element's attributes by name.
    static ChartItem *fromAttributes(const QXmlStreamAttributes &attributes, QObject *parent = nullptr);

    QString mdata() const { return m_mdata; }
    void setMdata(const QString &mdata);
    QString value() const { return m_value; }
    void setValue(const QString &value);
    QString chart() const { return m_chart; }
    void setChart(const QString &chart);
    QString type() const { return m_type; }
    void setType(const QString &type);

signals:
    // A field took a different value; names the field.
    void propertyChange(const QString &property);

private:
    void set(QString &field, const QString &value, const char *name);

    QString m_mdata;
    QString m_value;
    QString m_chart;
    QString m_type;
};
