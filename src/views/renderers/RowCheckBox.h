#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The check box a row renderer draws: a rounded box, filled with the accent
// and ticked in white while checked, white with a darker frame otherwise.
struct RowCheckBox
{
    static void paint(QPainter &painter, const QRect &box, bool checked, const QColor &accent,
                      const QColor &frame);
};
