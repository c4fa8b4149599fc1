#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// A chart's legend that takes the whole width under the chart: one line per
// entry, a colour swatch and its text wrapped, so that a long name and its
// share stay readable on a phone.
class ChartLegend : public QWidget
{
    Q_OBJECT
public:
    explicit ChartLegend(QWidget *parent = nullptr);

    // Colour and text of each entry, in order; nothing empties it.
    void setEntries(const QList<QPair<QColor, QString>> &entries);
    QStringList texts() const;

private:
    QVBoxLayout *m_rows;
    QList<QLabel *> m_texts;
};
