/*
 * Lays out and paints the face of a picture field: a caption, a camera button, a browse button and
 * a clickable strip of pictures with their count. Pressing or releasing a button changes m_state,
 * and applyColours() derives both buttons' colours from it. The strip's clicks arrive through an
 * event filter and leave as listImagesClicked(). A status colour is drawn as a bar along the left
 * edge.
 */
#include "plenor/fiche/skins/ZunoPictureButtonSkin.h"

#include "services/utilities/Ressources.h"
#include "services/utilities/RessourcesCSS.h"
#include "platform/ui/StyleDeclaration.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton *control(QWidget *parent, const ui::Picture &icon)
{
    auto *button = new QToolButton(parent);
    button->setIcon(icon.icon());
    button->setIconSize(QSize(40, 40));
    button->setMinimumSize(60, 60);
    // The background has to be filled for the palette colours set by applyColours() to show behind
    // the icon.
    button->setAutoFillBackground(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

ZunoPictureButtonSkin::ZunoPictureButtonSkin(QWidget *parent)
    : QFrame(parent)
    , libellePicture(new QLabel(this))
    , grpCamera(control(this, Ressources::icon_photo))
    , grpBrowseFile(control(this, Ressources::icon_browse))
    , libelleBrowse(new QLabel(QStringLiteral("Parcourir"), this))
    , listImages(new QFrame(this))
    , pictures(new QHBoxLayout)
    , nbImages(new QLabel(QStringLiteral("0"), listImages))
{
    grpBrowseFile->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    grpBrowseFile->setText(libelleBrowse->text());
    // The label only supplies the button's text; it stays hidden so that the word does not appear
    // twice.
    libelleBrowse->hide();
    libellePicture->setWordWrap(true);

    listImages->setMinimumHeight(68);
    listImages->setCursor(Qt::PointingHandCursor);
    // A plain QFrame has no click signal, so its mouse releases are caught in eventFilter().
    listImages->installEventFilter(this);
    auto *row = new QHBoxLayout(listImages);
    row->setContentsMargins(2, 2, 2, 2);
    pictures->setSpacing(4);
    // Pictures go into this nested layout, which keeps them on the left, while the stretch pushes
    // the count to the right edge.
    row->addLayout(pictures);
    row->addStretch(1);
    nbImages->setMinimumWidth(24);
    nbImages->setAlignment(Qt::AlignCenter);
    row->addWidget(nbImages);

    auto *controls = new QHBoxLayout;
    controls->setSpacing(6);
    controls->addWidget(grpCamera);
    controls->addWidget(grpBrowseFile);
    controls->addWidget(listImages, 1);

    auto *column = new QVBoxLayout(this);
    // The left margin of 10 keeps the content clear of the 6-pixel status bar.
    column->setContentsMargins(10, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(libellePicture);
    column->addLayout(controls);

    connect(grpCamera, &QToolButton::pressed, this, [this] { setCurrentState(QStringLiteral("downCamera")); });
    connect(grpBrowseFile, &QToolButton::pressed, this, [this] { setCurrentState(QStringLiteral("downSearch")); });
    for (QToolButton *b : {grpCamera, grpBrowseFile})
        connect(b, &QToolButton::released, this, [this] { setCurrentState(QStringLiteral("normal")); });

    // The theme's colours once the skin is up.
    if (RessourcesCSS *css = Ressources::css()) {
        // Without a theme the colours keep their initial values, and m_darkDown also does when the
        // theme lacks its darker style.
        m_up = QColor(QRgb(css->innerColor()));
        m_down = QColor(QRgb(css->borderColor()));
        if (const auto darker = css->cssStyle(QStringLiteral("innerColorDarker"))) {
            if (const auto color = darker->color(QStringLiteral("color")))
                m_darkDown = QColor(QRgb(*color));
        }
    }
    applyColours();
}

// Only "downCamera" and "downSearch" darken a button; another name paints both as at rest.
void ZunoPictureButtonSkin::setCurrentState(const QString &state)
{
    m_state = state;
    applyColours();
}

void ZunoPictureButtonSkin::applyColours()
{
    const auto paint = [](QWidget *w, const QColor &c) {
        QPalette p = w->palette();
        p.setColor(QPalette::Button, c);
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
    };
    paint(grpCamera, m_state == QLatin1String("downCamera") ? m_darkDown : m_up);
    // At rest this button takes a lighter tint of the border colour (170 makes it 1.7 times as
    // bright), which sets it apart from the camera button.
    paint(grpBrowseFile, m_state == QLatin1String("downSearch") ? m_darkDown : m_down.lighter(170));
}

// An invalid colour removes the bar, because paintEvent() then stops after the frame.
void ZunoPictureButtonSkin::setStatusColor(const QColor &color)
{
    m_status = color;
    update();
}

void ZunoPictureButtonSkin::greyCamera()
{
    // Starts from the resource picture, so repeated calls do not fade the icon further. ARGB32
    // makes each pixel one QRgb with colours not multiplied by alpha, as the loop expects.
    QImage icon = Ressources::icon_photo.image(QSize(40, 40)).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < icon.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb c = line[x];
            // A weighted grey that follows perceived brightness, with opacity cut to 60%: opaque
            // pure green becomes grey 150 with alpha 153.
            const int g = qBound(0, qRound(0.3 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c)), 255);
            line[x] = qRgba(g, g, g, qRound(qAlpha(c) * 0.6));
        }
    }
    grpCamera->setIcon(QIcon(QPixmap::fromImage(icon)));
}

void ZunoPictureButtonSkin::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!m_status.isValid())
        return;
    QPainter p(this);
    p.fillRect(QRect(0, 0, 6, height()), m_status);
}

// Turns a left release inside the strip into listImagesClicked(); dragging out before letting go
// cancels the click. Releases on the strip are consumed whatever the button, and other events go
// on to QFrame.
bool ZunoPictureButtonSkin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == listImages && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && listImages->rect().contains(mouse->position().toPoint()))
            emit listImagesClicked();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
