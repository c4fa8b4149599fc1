/*
 * Draws a coloured band with one line of text, whose colours and text are set separately and in
 * any order. Colours are parsed from text and put in the widgets' palettes; one that cannot be
 * parsed leaves the current colour in place.
 */
#include "GenericTitle.h"

#include "platform/ui/StyleDeclaration.h"

#include <QHBoxLayout>
#include <QLabel>

GenericTitle::GenericTitle(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("genericTitle"));
    setFrameShape(QFrame::NoFrame);
    setFixedHeight(30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without this the Window colour set by Background() would not be painted on the band.
    setAutoFillBackground(true);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QFont f = label->font();
    f.setItalic(true);
    f.setWeight(QFont::Light);
    label->setFont(f);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Horizontal alignment keeps the label at its preferred width instead of filling the row, so
    // Label() fixes that width to the band's.
    row->addWidget(label, 1, Qt::AlignHCenter);
}

void GenericTitle::Background(const QString &colour)
{
    const auto rgb = ui::StyleDeclaration::parseColor(colour);
    if (!rgb)
        return;
    // The label fills its own background, so it needs the same colour as the band or it would show
    // as a patch.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(label)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, QColor::fromRgb(*rgb));
        w->setPalette(p);
    }
}

void GenericTitle::Foreground(const QString &colour)
{
    const auto rgb = ui::StyleDeclaration::parseColor(colour);
    if (!rgb)
        return;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(*rgb));
    label->setPalette(p);
}

void GenericTitle::Label(const QString &text)
{
    label->setText(text);
    label->setFixedWidth(width());
}
