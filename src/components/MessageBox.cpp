/*
 * Builds the message box widget, puts it on the popup layer, and turns a button press into one
 * messageBoxEvent(). The constructor creates all four buttons up front; applyType() only chooses
 * which of them stand in the row. The setters that change type, icon or text end in fitHeight(),
 * which sizes the box to its content within m_maxHeight. Button clicks go through answer() and a
 * caller's dispose() bypasses it, but both set m_done and finish in takeOff().
 */
#include "MessageBox.h"

#include "platform/ui/PopupLayer.h"
#include "platform/ui/TouchScroll.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/RessourcesCSS.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The Ignored width policy keeps the caption's length out of the layout, so the stretch factors
// alone share the row. At a box width of 420, the margins leave 376; less the spacing of 10, "OK"
// and "Annuler" get 183 each.
QPushButton *makeButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(52);
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

} // namespace

MessageBox::MessageBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("messageBox"));
    setFixedWidth(WIDTH);
    // paintEvent() draws a rounded card, so the corners outside it must stay see-through.
    setAttribute(Qt::WA_TranslucentBackground);

    ui::applyPopupShadow(this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(22, 20, 22, 18);
    column->setSpacing(12);

    auto *header = new QHBoxLayout;
    header->setSpacing(14);
    m_iconDisplay = new QLabel(this);
    m_iconDisplay->setObjectName(QStringLiteral("iconDisplay"));
    m_iconDisplay->setFixedSize(48, 48);
    // A hidden label takes no room in the header, so the title starts at the left margin until
    // setIcon() brings a picture.
    m_iconDisplay->hide();
    m_titleDisplay = new QLabel(this);
    m_titleDisplay->setObjectName(QStringLiteral("titleDisplay"));
    m_titleDisplay->setTextFormat(Qt::PlainText);
    m_titleDisplay->setWordWrap(true);
    QFont titleFont = m_titleDisplay->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_titleDisplay->setFont(titleFont);
    header->addWidget(m_iconDisplay, 0, Qt::AlignTop);
    header->addWidget(m_titleDisplay, 1);
    column->addLayout(header);

    m_messageDisplay = new QLabel(this);
    m_messageDisplay->setObjectName(QStringLiteral("messageDisplay"));
    m_messageDisplay->setTextFormat(Qt::PlainText);
    m_messageDisplay->setWordWrap(true);
    m_messageDisplay->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont messageFont = m_messageDisplay->font();
    messageFont.setPointSizeF(messageFont.pointSizeF() * 1.08);
    m_messageDisplay->setFont(messageFont);
    // A text taller than the window scrolls, so the buttons stay in reach.
    m_messageScroll = new QScrollArea(this);
    m_messageScroll->setObjectName(QStringLiteral("messageScroll"));
    m_messageScroll->setFrameShape(QFrame::NoFrame);
    m_messageScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label follows the viewport's width and wraps there, so with the horizontal bar off a
    // long text can only overflow downwards.
    m_messageScroll->setWidgetResizable(true);
    m_messageScroll->viewport()->setAutoFillBackground(false);
    m_messageScroll->setWidget(m_messageDisplay);
    m_messageDisplay->setAutoFillBackground(false);
    ui::TouchScroll::enable(m_messageScroll);
    column->addWidget(m_messageScroll);

    // The second picture of the layout: a rule over the buttons.
    m_divider = new QWidget(this);
    m_divider->setObjectName(QStringLiteral("divider"));
    m_divider->setFixedHeight(1);
    m_divider->setAutoFillBackground(true);
    QPalette dp = m_divider->palette();
    dp.setColor(QPalette::Window, QColor::fromRgb(Ressources::css()->colorOf(QStringLiteral("innerColorDarker"))));
    m_divider->setPalette(dp);
    column->addWidget(m_divider);

    m_buttonRow = new QWidget(this);
    // The buttons are children of this row widget, so hiding the row for MB_PENDING takes them all
    // off together.
    m_buttons = new QHBoxLayout(m_buttonRow);
    m_buttons->setContentsMargins(0, 0, 0, 0);
    m_buttons->setSpacing(10);
    m_okayBtn = makeButton(QStringLiteral("OK"), "okayBtn", m_buttonRow);
    m_yesBtn = makeButton(QStringLiteral("Oui"), "yesBtn", m_buttonRow);
    m_noBtn = makeButton(QStringLiteral("Non"), "noBtn", m_buttonRow);
    m_cancelBtn = makeButton(QStringLiteral("Annuler"), "cancelBtn", m_buttonRow);
    column->addWidget(m_buttonRow);

    connect(m_okayBtn, &QPushButton::clicked, this, [this] { answer(MessageBoxEvent::MESSAGEBOX_OK); });
    connect(m_cancelBtn, &QPushButton::clicked, this, [this] { answer(MessageBoxEvent::MESSAGEBOX_CANCEL); });
    connect(m_yesBtn, &QPushButton::clicked, this, [this] { answer(MessageBoxEvent::MESSAGEBOX_YES); });
    connect(m_noBtn, &QPushButton::clicked, this, [this] { answer(MessageBoxEvent::MESSAGEBOX_NO); });

    RessourcesCSS *css = Ressources::css();
    QPalette text = palette();
    text.setColor(QPalette::WindowText, QColor::fromRgb(css->colorOf(QStringLiteral("card"))));
    m_messageDisplay->setPalette(text);
    // The same palette copy serves both labels: the message keeps the "card" text colour set
    // above, the title gets the border colour.
    text.setColor(QPalette::WindowText, QColor::fromRgb(css->borderColor()));
    m_titleDisplay->setPalette(text);

    m_titleDisplay->setText(m_title);
    m_messageDisplay->setText(m_message);
    // Comes last because it ends in fitHeight(), which needs the layout, the labels, the divider
    // and the buttons to exist.
    applyType();
}

MessageBox::~MessageBox()
{
    // Child widgets are deleted by the QWidget destructor, after this body, so the scroll area
    // still exists here and the enable() of the constructor can be undone.
    ui::TouchScroll::release(m_messageScroll);
}

MessageBox *MessageBox::show(QWidget *parent, const QString &type, const ui::Picture &icon, const QString &title,
                             const QString &message)
{
    // Created without a parent. An unknown type is refused by setType(), which leaves the MB_OK
    // that the box starts with.
    auto *box = new MessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setType(type);
    box->setIcon(icon);
    box->setTitle(title);
    box->setMessage(message);

    QWidget *over = parent ? parent : QApplication::activeWindow();
    ui::PopupLayer *layer = ui::PopupLayer::of(over);
    if (!layer) {
        // Deletion waits for the event loop, so the caller still gets a valid pointer to connect
        // to, but must not keep it.
        box->deleteLater();
        return box;
    }
    // The width is settled before fitHeight(), since the wrapping of the text depends on it. In a
    // window of 360 by 640 the box is 344 wide and at most 624 high.
    box->setFixedWidth(qMin(WIDTH, layer->window()->width() - 16));
    box->m_maxHeight = qMax(1, layer->window()->height() - 16);
    box->fitHeight();
    layer->addPopup(box, over, true);
    layer->centerPopup(box);
    layer->bringToFront(box);
    // The first shown button takes the focus: OK, or Yes for MB_YESNO. No is not in the list
    // because it only shows together with Yes; a MB_PENDING box focuses none.
    for (QPushButton *b : {box->m_okayBtn, box->m_yesBtn, box->m_cancelBtn}) {
        if (!b->isHidden()) {
            b->setFocus(Qt::PopupFocusReason);
            break;
        }
    }
    return box;
}

void MessageBox::setType(const QString &type)
{
    if (type == m_type)
        return;
    if (type == MB_OK || type == MB_OKCANCEL || type == MB_YESNO || type == MB_PENDING)
        m_type = type;
    applyType();
}

void MessageBox::applyType()
{
    const bool ok = m_type == MB_OK;
    const bool okCancel = m_type == MB_OKCANCEL;
    const bool yesNo = m_type == MB_YESNO;
    const bool pending = m_type == MB_PENDING;

    // Deleting a layout item does not delete its widget: the buttons live on in m_buttonRow and
    // can be added again for another type.
    while (m_buttons->count() > 0)
        delete m_buttons->takeAt(0);
    // Left to right; the stretch factors give the shares of the row.
    if (ok) {
        m_buttons->addWidget(m_okayBtn, 1);
    } else if (okCancel) {
        m_buttons->addWidget(m_okayBtn, 1);
        m_buttons->addWidget(m_cancelBtn, 1);
    } else if (yesNo) {
        m_buttons->addWidget(m_yesBtn, 1);
        m_buttons->addWidget(m_noBtn, 1);
    }
    m_okayBtn->setVisible(ok || okCancel);
    m_cancelBtn->setVisible(okCancel);
    m_yesBtn->setVisible(yesNo);
    m_noBtn->setVisible(yesNo);
    m_buttonRow->setVisible(!pending);
    m_divider->setVisible(!pending);
    fitHeight();
}

void MessageBox::setIcon(const ui::Picture &icon)
{
    m_icon = icon;
    m_iconDisplay->setPixmap(icon.pixmap(QSize(48, 48)));
    m_iconDisplay->setVisible(!icon.isNull());
    fitHeight();
}

void MessageBox::setTitle(const QString &title)
{
    m_title = title.isNull() ? QString(QLatin1String("")) : title;
    m_titleDisplay->setText(m_title);
    fitHeight();
}

// An empty message hides the scroll area, so the layout gives it no room, and fitHeight() does not
// try to shrink it.
void MessageBox::setMessage(const QString &message)
{
    m_message = message.isNull() ? QString(QLatin1String("")) : message;
    m_messageDisplay->setText(m_message);
    m_messageScroll->setVisible(!m_message.isEmpty());
    fitHeight();
}

// Measures the wrapped text, gives the scroll area exactly that height, then asks the layout for
// the height of the whole box. It must run again after each change of width or content, as nothing
// here follows such changes by itself.
void MessageBox::fitHeight()
{
    QLayout *l = layout();
    const QMargins m = l->contentsMargins();
    const int textWidth = qMax(1, width() - m.left() - m.right());
    const int textHeight = m_messageDisplay->heightForWidth(textWidth);
    m_messageScroll->setFixedHeight(qMax(0, textHeight));
    // Drops the size hints cached by the layout, so that the new fixed height counts in the
    // measure that follows.
    l->invalidate();
    l->activate();
    const auto natural = [&] {
        const int h = l->hasHeightForWidth() ? l->totalHeightForWidth(width()) : l->totalSizeHint().height();
        // The height for a width can come out below what the children need at least, so the larger
        // one wins.
        return qMax(h, l->totalMinimumSize().height());
    };
    int h = natural();
    if (h > m_maxHeight && !m_messageScroll->isHidden()) {
        // Give the text what is left once the rest of the box is in.
        m_messageScroll->setFixedHeight(qMax(40, textHeight - (h - m_maxHeight)));
        l->invalidate();
        l->activate();
        h = natural();
    }
    resize(width(), h);
}

void MessageBox::answer(const QString &eventType)
{
    if (m_done)
        return;
    // Set before the signal, so that a click or key handled while listeners run gives no second
    // answer. The box must outlive the signal, because takeOff() still works on it.
    m_done = true;
    emit messageBoxEvent(MessageBoxEvent(eventType));
    takeOff();
}

void MessageBox::dispose()
{
    // Marks the box as answered first, so a click that comes before its deletion emits nothing.
    m_done = true;
    takeOff();
}

void MessageBox::takeOff()
{
    // The layer deletes a box made by show() once it is off.
    ui::PopupLayer *layer = parentWidget() ? ui::PopupLayer::of(this) : nullptr;
    if (layer && layer->contains(this)) {
        layer->removePopup(this);
        return;
    }
    hide();
    // hide() does not act on WA_DeleteOnClose as close() does, hence the explicit deletion. A box
    // built directly without that attribute is only hidden and stays with its owner.
    if (testAttribute(Qt::WA_DeleteOnClose))
        deleteLater();
}

void MessageBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A key held down since before the box showed does not answer it.
    if (enter && !event->isAutoRepeat() && m_type == MB_OK && !m_done) {
        event->accept();
        // Goes through click() so that listeners on the button's own signal hear it too, and the
        // answer takes the same path as a press.
        m_okayBtn->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MessageBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    RessourcesCSS *css = Ressources::css();
    // A pen of width 1 is centred on its line; the inset of half a pixel keeps the whole border
    // inside the widget.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor::fromRgb(css->colorOf(QStringLiteral("innerColorDarker"))), 1));
    p.setBrush(QColor::fromRgb(css->colorOf(QStringLiteral("card"), QStringLiteral("backgroundColor"))));
    p.drawRoundedRect(card, 16, 16);
    // A band of the theme's colour along the top edge.
    QPainterPath band;
    band.addRoundedRect(card, 16, 16);
    QPainterPath top;
    top.addRect(QRectF(card.left(), card.top(), card.width(), 5));
    // Intersecting with the card's outline makes the 5-pixel band follow the rounded corners. It
    // is filled last, over the border.
    p.fillPath(band.intersected(top), QColor::fromRgb(css->borderColor()));
}
