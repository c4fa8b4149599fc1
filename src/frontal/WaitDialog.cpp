#include "WaitDialog.h"

#include "platform/ui/PopupLayer.h"
#include "services/utilities/Ressources.h"
#include "services/utilities/RessourcesCSS.h"
#include "services/utilities/TrelmoLoading.h"
#include "services/utilities/ZunoPopupManager.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

class Card : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        RessourcesCSS *css = Ressources::css();
        p.setPen(QPen(QColor::fromRgb(css->colorOf(QStringLiteral("innerColorDarker"))), 1));
        p.setBrush(QColor::fromRgb(css->colorOf(QStringLiteral("card"), QStringLiteral("backgroundColor"))));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 18, 18);
    }
};

} // namespace

WaitDialog::WaitDialog(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("waitDialog"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_card = new Card(this);
    m_card->setObjectName(QStringLiteral("waitCard"));
    m_card->setFixedSize(120, 120);
    ui::applyPopupShadow(m_card);
    auto *inside = new QVBoxLayout(m_card);
    inside->setContentsMargins(20, 20, 20, 20);
    m_animation = new services::utilities::TrelmoLoading(m_card);
    inside->addWidget(m_animation, 0, Qt::AlignCenter);
    layout->addWidget(m_card, 0, Qt::AlignCenter);
    hide();
}

WaitDialog::~WaitDialog()
{
    if (m_window)
        m_window->removeEventFilter(this);
    if (m_usable)
        m_usable->removeEventFilter(this);
}

bool WaitDialog::isDisplayed() const
{
    return ZunoPopupManager::currentPopup() == this;
}

void WaitDialog::display(QWidget *parent)
{
    if (isDisplayed() || !parent)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = parent->window();
    m_window->installEventFilter(this);
    keepUsable(nullptr);
    setParent(m_window);
    fillWindow();
    ZunoPopupManager::addPopUp(this, parent, false);
    ZunoPopupManager::centerPopup();
}

void WaitDialog::dismiss()
{
    if (isDisplayed())
        ZunoPopupManager::removePopup();
}

void WaitDialog::keepUsable(QWidget *widget)
{
    if (m_usable)
        m_usable->removeEventFilter(this);
    m_usable = widget;
    if (widget)
        widget->installEventFilter(this);
    updateMask();
}

void WaitDialog::fillWindow()
{
    if (m_window)
        setGeometry(m_window->rect());
    updateMask();
}

void WaitDialog::updateMask()
{
    if (!m_usable || !m_window || !m_window->isAncestorOf(m_usable)) {
        clearMask();
        return;
    }
    // Taps outside the mask reach the widgets beneath.
    const QRect hole(m_usable->mapTo(m_window, QPoint(0, 0)), m_usable->size());
    setMask(QRegion(rect()).subtracted(QRegion(hole)));
}

bool WaitDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The whole popup area, whatever the window's size.
    if (watched == m_window && event->type() == QEvent::Resize)
        fillWindow();
    if (watched == m_usable
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show))
        updateMask();
    return QWidget::eventFilter(watched, event);
}

void WaitDialog::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(255, 255, 255, 90));
}
