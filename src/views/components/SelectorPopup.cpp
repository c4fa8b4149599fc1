/*
 * Builds the frame that the value selectors share and puts it on the screen through
 * ZunoPopupManager. The constructor stacks a header, a scrolling body and a row of buttons; a
 * subclass fills the body through content(), then calls place(), which measures that body, so the
 * control has to be in it by then. Confirm and blank clicks end in the subclass's virtual methods,
 * where leave() decides whether an item may still go out. The close picture removes the popup
 * directly, without passing through leave().
 */
#include "SelectorPopup.h"

#include "platform/ui/PopupLayer.h"
#include "platform/ui/ScreenDensity.h"
#include "platform/ui/TouchScroll.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/RessourcesCSS.h"
#include "services/utilities/ZunoPopupManager.h"
#include "views/components/PopupHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int HeaderHeight = 60;
}

SelectorPopup::SelectorPopup(Width width, Blank withBlank, QWidget *parent) : QWidget(parent), m_width(width)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    // With Width::Free no width is set here; place() takes it from the value control instead.
    if (width == Width::Fixed)
        setFixedWidth(WIDTH);
    ui::applyPopupShadow(this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 14);
    column->setSpacing(12);

    auto *header = new QWidget(this);
    header->setFixedHeight(HeaderHeight);
    const PopupHeader parts = PopupHeader::fill(header);
    m_titleDisplay = parts.title;
    m_close = parts.close;
    column->addWidget(header);

    // On a short screen the value control scrolls rather than spill out
    // of the popup.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("contentScroller"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    ui::TouchScroll::enable(scroll);
    auto *body = new QWidget;
    m_content = new QVBoxLayout(body);
    m_content->setContentsMargins(16, 0, 16, 0);
    m_content->setSpacing(10);
    scroll->setWidget(body);
    // setWidget gives the body a background of its own; the card shows through.
    body->setAutoFillBackground(false);
    // Lets the area shrink below its content, so that the height limit makes it scroll instead of
    // squeezing the header or the buttons.
    scroll->setMinimumHeight(0);
    column->addWidget(scroll, 1);
    m_scroll = scroll;

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 0, 16, 0);
    buttons->setSpacing(12);
    if (withBlank == Blank::Shown) {
        m_blank = new QPushButton(QStringLiteral("Effacer"), this);
        m_blank->setObjectName(QStringLiteral("blankButton"));
        m_blank->setMinimumHeight(60);
        buttons->addWidget(m_blank, 1);
        // The lambda makes the virtual call at click time, when the object is complete, so the
        // subclass's override runs although the connection is made in the base constructor.
        connect(m_blank, &QPushButton::clicked, this, [this] { blank(); });
    }
    m_confirm = new QPushButton(QStringLiteral("Valider"), this);
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    m_confirm->setMinimumHeight(60);
    buttons->addWidget(m_confirm, 1);
    column->addLayout(buttons);

    connect(m_confirm, &QPushButton::clicked, this, [this] { confirm(); });
    connect(m_close, &QToolButton::clicked, this, [] { ZunoPopupManager::removePopup(); });
}

int SelectorPopup::heightLimit(int windowHeight) const
{
    // A window 1000 high with a density ratio of 1 gives 800. The bounds keep the result at 1 or
    // more and within the largest size Qt accepts for a widget.
    return int(qBound(1.0, windowHeight * 0.8 * ui::ScreenDensity::ratio(), double(QWIDGETSIZE_MAX)));
}

void SelectorPopup::place(QWidget *parent, const QString &title)
{
    m_title = title;
    m_titleDisplay->setText(title);
    // As tall as the control wants, before the height limit.
    const QSize body = m_scroll->widget()->sizeHint();
    // A scroll area's own size hint is capped, so the body's height is imposed as a minimum while
    // adjustSize() measures. It goes back to 0 afterwards, or the popup could not shrink to its
    // limit.
    m_scroll->setMinimumHeight(body.height());
    if (m_width == Width::Free)
        m_scroll->setMinimumWidth(body.width());
    adjustSize();
    m_scroll->setMinimumHeight(0);
    if (m_width == Width::Fixed)
        resize(WIDTH, height());
    ZunoPopupManager::addPopUp(this, parent, true);
    // With a limit of 800, a popup 900 high is cut to 800 and one 500 high stays as it is. Without
    // a layer no limit is applied.
    if (ui::PopupLayer *layer = ui::PopupLayer::of(parent)) {
        const int limit = heightLimit(layer->window()->height());
        setMaximumHeight(limit);
        resize(width(), qMin(height(), limit));
    }
    // Comes after the last resize, so that the centring works on the final size.
    ZunoPopupManager::centerPopup();
}

bool SelectorPopup::leave()
{
    if (m_left)
        return false;
    // Set before the removal, so a second click that arrives while the popup is going away gets
    // false.
    m_left = true;
    ZunoPopupManager::removePopup();
    return true;
}

void SelectorPopup::paintEvent(QPaintEvent *)
{
    PopupHeader::paintCard(this, HeaderHeight);
}
