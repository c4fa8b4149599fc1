/*
 * Lends the active view's content widget to the bar and gives it back. setView() first releases
 * the former view, then reparents the new view's content into the bar's layout and follows that
 * view's signals to show or hide itself. release() undoes this, and the destructor relies on it
 * too. The colours are derived from the application palette and derived again when that changes.
 */
#include "ActionBar.h"

#include "View.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace ui {

ActionBar::ActionBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("actionBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setMinimumHeight(56);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateColours();
}

ActionBar::~ActionBar()
{
    // The content is a child of the bar while shown, so it must go back to its view or it would be
    // deleted here.
    release();
}

QSize ActionBar::sizeHint() const
{
    // The vertical policy is Fixed, so this height is binding: a content hint of 40 gives 56, one
    // of 72 gives 72.
    return {QWidget::sizeHint().width(), qMax(56, QWidget::sizeHint().height())};
}

void ActionBar::release()
{
    if (m_content && m_view) {
        layout()->removeWidget(m_content);
        m_content->hide();
        m_content->setParent(m_view);
    }
    if (m_view)
        disconnect(m_view, nullptr, this, nullptr);
    m_content = nullptr;
    m_view = nullptr;
}

void ActionBar::setView(View *view)
{
    if (view == m_view)
        return;
    release();
    m_view = view;
    if (!view) {
        hide();
        return;
    }
    m_content = view->barContent();
    if (m_content) {
        m_content->setParent(this);
        layout()->addWidget(m_content);
        m_content->show();
    }
    auto follow = [this] {
        if (m_view)
            setVisible(m_view->actionBarVisible());
    };
    connect(view, &View::actionBarContentChanged, this, follow);
    connect(view, &QObject::destroyed, this, [this] {
        m_content = nullptr;
        m_view = nullptr;
    });
    follow();
}

void ActionBar::updateColours()
{
    if (m_updatingPalette)
        return;
    m_updatingPalette = true;
    const QPalette app = QApplication::palette();
    QPalette p = app;
    const QColor bar = app.color(QPalette::Highlight);
    const QColor text = app.color(QPalette::HighlightedText);
    p.setColor(QPalette::Window, bar);
    p.setColor(QPalette::Button, bar);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    // Text stays the application's: it is drawn on Base, the white of an
    // input standing in the bar.
    setPalette(p);
    m_updatingPalette = false;
}

void ActionBar::changeEvent(QEvent *event)
{
    // Reacts to the application's palette only; setPalette() on the bar itself sends a plain
    // PaletteChange.
    if (event->type() == QEvent::ApplicationPaletteChange)
        updateColours();
    QWidget::changeEvent(event);
}

void ActionBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // A soft shadow under the bar, over the screen below.
    p.fillRect(QRect(0, height() - 1, width(), 1), palette().color(QPalette::Window).darker(130));
}

} // namespace ui
