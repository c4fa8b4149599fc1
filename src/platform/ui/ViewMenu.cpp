/*
 * Covers the parent with a dimming layer and shows actions as buttons in a panel along the bottom
 * edge. open() filters the actions, rebuilds the buttons, takes the parent's size and only then
 * shows itself. A click on a button and a press beside the panel both end in close(), which emits
 * closed() only if the menu was showing.
 */
#include "ViewMenu.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace ui {

ViewMenu::ViewMenu(QWidget *parent) : QWidget(parent), m_panel(new QWidget(this))
{
    setObjectName(QStringLiteral("viewMenu"));
    m_panel->setObjectName(QStringLiteral("viewMenuPanel"));
    m_panel->setAutoFillBackground(true);
    auto *grid = new QGridLayout(m_panel);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(6);
    hide();
}

QList<QAction *> ViewMenu::items() const
{
    QList<QAction *> out;
    for (const auto &a : m_items)
        if (a)
            out.append(a);
    return out;
}

void ViewMenu::open(const QList<QAction *> &items)
{
    m_items.clear();
    for (QAction *a : items)
        if (a && a->isVisible())
            m_items.append(a);
    // With nothing to offer, a menu already open is closed rather than left with its old buttons.
    if (m_items.isEmpty()) {
        close();
        return;
    }
    rebuild();
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    // Needed besides setGeometry(), which brings no resize event when the size is unchanged,
    // though new buttons can change the panel's height.
    placePanel();
    show();
    raise();
}

void ViewMenu::close()
{
    if (!isVisible())
        return;
    hide();
    emit closed();
}

void ViewMenu::rebuild()
{
    auto *grid = static_cast<QGridLayout *>(m_panel->layout());
    // Later: the press that reopens the menu may come from one of them.
    while (QLayoutItem *item = grid->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        // takeAt() hands the layout item over to the caller; deleting it leaves the button itself
        // alone.
        delete item;
    }
    // A single item gets the full width. With three, the last has i = 2 and goes to row 1, column
    // 0.
    const int columns = m_items.size() > 1 ? 2 : 1;
    int i = 0;
    for (const auto &action : std::as_const(m_items)) {
        auto *button = new QPushButton(action->icon(), action->text(), m_panel);
        button->setObjectName(QStringLiteral("viewMenuItem"));
        button->setEnabled(action->isEnabled());
        button->setMinimumHeight(56);
        button->setIconSize(QSize(32, 32));
        // Captured as a QPointer because a slot on closed() may destroy the action before it is
        // triggered.
        QPointer<QAction> target = action;
        connect(button, &QPushButton::clicked, this, [this, target] {
            close();
            if (target)
                target->trigger();
        });
        grid->addWidget(button, i / columns, i % columns);
        ++i;
    }
}

void ViewMenu::placePanel()
{
    const int h = m_panel->layout()->sizeHint().height();
    m_panel->setGeometry(0, height() - h, width(), h);
}

void ViewMenu::resizeEvent(QResizeEvent *)
{
    placePanel();
}

void ViewMenu::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(20, 20, 30, 90));
}

void ViewMenu::mousePressEvent(QMouseEvent *event)
{
    if (!m_panel->geometry().contains(event->position().toPoint()))
        close();
    // Accepted in either case, so that the press doesn't go on to the parent underneath.
    event->accept();
}

} // namespace ui
