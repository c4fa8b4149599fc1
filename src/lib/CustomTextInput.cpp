/*
 * Gives every input one shared Fusion style, whatever style the application has.
 */
#include "CustomTextInput.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

namespace {

QStyle *plainStyle()
{
    // Turns null when the application deletes the style, so no dangling pointer remains.
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        // QWidget::setStyle takes no ownership; the application does.
        if (style)
            style->setParent(qApp);
    }
    return style;
}

} // namespace

CustomTextInput::CustomTextInput(QWidget *parent) : QLineEdit(parent)
{
    if (QStyle *style = plainStyle())
        setStyle(style);
    setMinimumHeight(48);
}
