/*
 * Turns key presses into the window's own key events and passes the defaults on to the navigator.
 * keyPressEvent() filters the hardware keys and dispatchKey() asks the listeners before acting.
 */
#include "MobileWindow.h"

#include "Navigator.h"
#include "PopupLayer.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace ui {

MobileWindow::MobileWindow(QWidget *parent) : QWidget(parent), m_navigator(new Navigator(this))
{
    setObjectName(QStringLiteral("mobileWindow"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_navigator);
    resize(DefaultSize);
    setMinimumSize(320, 480);
    PopupLayer::of(this);
}

MobileWindow::~MobileWindow() = default;

PopupLayer *MobileWindow::popupLayer() const
{
    return PopupLayer::of(const_cast<MobileWindow *>(this));
}

int MobileWindow::hardwareKey(int qtKey)
{
    return qtKey == Qt::Key_Escape ? int(Qt::Key_Back) : qtKey;
}

bool MobileWindow::dispatchKey(int key)
{
    // The event lives on the stack, so listeners may use it only during the signal.
    KeyDownEvent event(hardwareKey(key), this);
    emit keyDown(&event);
    if (event.isDefaultPrevented())
        return false;
    switch (event.key()) {
    case Qt::Key_Back:
        return m_navigator->backKeyDefault();
    case Qt::Key_Menu:
        if (m_navigator->isViewMenuOpen())
            m_navigator->closeViewMenu();
        else
            m_navigator->openViewMenu();
        // Counts as done even when the active view has no menu items and nothing opened.
        return true;
    default:
        return false;
    }
}

void MobileWindow::keyPressEvent(QKeyEvent *event)
{
    switch (hardwareKey(event->key())) {
    case Qt::Key_Back:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Search:
    case Qt::Key_Menu:
        dispatchKey(event->key());
        // Accepted whatever dispatchKey() returned, so a prevented key does not travel further.
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MobileWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A widget's first resize event can carry an invalid old size; that one is not reported.
    if (event->oldSize().isValid())
        emit screenResized(event->oldSize(), event->size());
}

} // namespace ui
