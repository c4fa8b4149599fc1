#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace ui {

// A text fitted to a box so that nothing is elided that two lines can hold:
// whole on one line when it fits; else, when the box is high enough, over
// two lines broken between words, the second ending in an ellipsis only if
// it is still too long; else one line ending in an ellipsis. The result holds
// at most one line break, for QPainter::drawText or a label.
class FittedText
{
public:
    static QString fit(const QString &text, const QFont &font, const QSize &room);
};

} // namespace ui
