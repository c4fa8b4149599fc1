/*
 * Lets the user mix a colour with three sliders and emits it on confirm. show() loads the given
 * colour into the sliders; from then on each move goes through setColor(), which composes m_colour
 * again and repaints the swatch. m_setting holds that path back during the loading. What confirm()
 * emits is m_colour, not a fresh reading of the sliders.
 */
#include "ZunoColorPicker.h"

#include "plenor/fiche/ColorValue.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// A slider a finger can hold: a tall groove and a large handle.
QSlider *channel(QWidget *parent, const char *name, const char *colour)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, 255);
    s->setSingleStep(1);
    s->setPageStep(16);
    s->setMinimumHeight(48);
    // The negative margins let the handle stand out of the groove: 10 + 2 * 14 = 38 pixels high,
    // which fits the minimum height of 48.
    s->setStyleSheet(QStringLiteral(
                         "QSlider::groove:horizontal { height: 10px; border-radius: 5px; background: %1; }"
                         "QSlider::handle:horizontal { width: 36px; margin: -14px 0; border-radius: 18px;"
                         " background: white; border: 2px solid #888; }")
                         .arg(QLatin1String(colour)));
    return s;
}

} // namespace

ZunoColorPicker::ZunoColorPicker(QWidget *parent)
    : SelectorPopup(Width::Fixed, Blank::None, parent), m_r(channel(this, "rSlide", "#e04040")),
      m_v(channel(this, "vSlide", "#40b040")), m_b(channel(this, "bSlide", "#4060e0")), m_swatch(new QFrame(this))
{
    setObjectName(QStringLiteral("zunoColorPicker"));
    m_swatch->setObjectName(QStringLiteral("r"));
    m_swatch->setFixedHeight(60);
    m_swatch->setFrameShape(QFrame::Box);
    m_swatch->setAutoFillBackground(true);
    content()->addWidget(m_swatch);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    const QList<QPair<QString, QSlider *>> rows = {
        {QStringLiteral("Rouge"), m_r}, {QStringLiteral("Vert"), m_v}, {QStringLiteral("Bleu"), m_b}};
    for (int i = 0; i < rows.size(); ++i) {
        auto *name = new QLabel(rows.at(i).first, this);
        // Starts at "0" like its slider, because setting a slider to the value it already has
        // emits no valueChanged and the label would stay empty.
        auto *value = new QLabel(QStringLiteral("0"), this);
        value->setMinimumWidth(36);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(name, i, 0);
        grid->addWidget(rows.at(i).second, i, 1);
        grid->addWidget(value, i, 2);
        // Not held back by m_setting, so the numbers also follow while show() loads a colour.
        connect(rows.at(i).second, &QSlider::valueChanged, value, [value](int v) { value->setNum(v); });
        connect(rows.at(i).second, &QSlider::valueChanged, this, [this] {
            if (!m_setting)
                setColor();
        });
    }
    content()->addLayout(grid);
    paintSwatch();
}

void ZunoColorPicker::show(QWidget *parent, const QString &title, quint32 colour)
{
    place(parent, title);
    // Without the flag, the first setValue() would compose a colour from the new red and the old
    // green and blue.
    m_setting = true;
    // Capped while still unsigned; a very large value cast to int first could turn negative and
    // put the slider at 0.
    m_r->setValue(int(qMin<quint32>(ColorValue::red(colour), 255u)));
    m_v->setValue(int(ColorValue::green(colour)));
    m_b->setValue(int(ColorValue::blue(colour)));
    m_setting = false;
    // The colour as given, bits beyond the sliders' included.
    m_colour = colour;
    paintSwatch();
}

void ZunoColorPicker::setColor()
{
    // Until a slider moves, m_colour stays exactly as show() received it; the first move replaces
    // it by what the three sliders hold.
    m_colour = ColorValue::compose(m_r->value(), m_v->value(), m_b->value());
    paintSwatch();
}

void ZunoColorPicker::paintSwatch()
{
    QPalette p = m_swatch->palette();
    // The Window role is what the swatch fills itself with, since autoFillBackground is on.
    p.setColor(QPalette::Window, ColorValue::toColor(m_colour));
    m_swatch->setPalette(p);
}

void ZunoColorPicker::confirm()
{
    // Taken before leave() removes the popup, which deletes itself on closing; a second confirm
    // finds leave() false and emits nothing.
    const quint32 item = m_colour;
    if (leave())
        emit itemClick(item);
}
