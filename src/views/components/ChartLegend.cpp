/*
 * Rebuilds its rows from scratch at each setEntries() call and keeps pointers to the text labels
 * so that texts() can read them back.
 */
#include "ChartLegend.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ChartLegend::ChartLegend(QWidget *parent)
    : QWidget(parent)
    , m_rows(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("chartLegend"));
    m_rows->setContentsMargins(8, 4, 8, 4);
    m_rows->setSpacing(4);
}

void ChartLegend::setEntries(const QList<QPair<QColor, QString>> &entries)
{
    // takeAt() hands over the layout item but not its widget, so both are deleted here. Deleting
    // the row widget also deletes its swatch and label, which leaves m_texts dangling until it is
    // cleared below.
    while (QLayoutItem *row = m_rows->takeAt(0)) {
        delete row->widget();
        delete row;
    }
    m_texts.clear();
    for (const auto &[colour, text] : entries) {
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto *swatch = new QLabel;
        swatch->setFixedSize(12, 12);
        swatch->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
        auto *label = new QLabel(text);
        // Names come from the server: shown as they are, never as markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        line->addWidget(swatch, 0, Qt::AlignTop);
        line->addWidget(label, 1);
        // The row is created without a parent; adding it to the layout gives it to this widget.
        m_rows->addWidget(row);
        m_texts.append(label);
    }
}

QStringList ChartLegend::texts() const
{
    QStringList out;
    for (const QLabel *label : m_texts)
        out.append(label->text());
    return out;
}
