/*
 * Measures the text against the box and returns it whole, elided, or split in two by laying out a
 * single line to find the break.
 */
#include "FittedText.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace ui {

QString FittedText::fit(const QString &text, const QFont &font, const QSize &room)
{
    const QFontMetrics metrics(font);
    const int width = room.width();
    // A box without width returns the text unchanged.
    if (width <= 0 || metrics.horizontalAdvance(text) <= width)
        return text;
    if (room.height() < 2 * metrics.lineSpacing())
        return metrics.elidedText(text, Qt::ElideRight, width);

    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    if (first.isValid())
        first.setLineWidth(width);
    layout.endLayout();
    // At least one character goes to the first line, so a very narrow box never leaves the head
    // without text to hold.
    const int cut = first.isValid() ? std::max(1, first.textLength()) : int(text.size());
    const QString head = text.left(cut).trimmed();
    const QString rest = metrics.elidedText(text.mid(cut).trimmed(), Qt::ElideRight, width);
    return rest.isEmpty() ? head : head + QLatin1Char('\n') + rest;
}

} // namespace ui
