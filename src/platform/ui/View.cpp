/*
 * Builds a screen's action bar row once, in the constructor, and refills its three boxes as
 * content is set. The three content setters share setContent(), which reparents widgets into the
 * row and then emits one signal for whoever shows it. The title label shares its box with the
 * title content and gives way to it. Setters for title, bar visibility and activity emit only on a
 * change.
 */
#include "View.h"

#include "FittedText.h"
#include "Navigator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace ui {

namespace {

// The lists hold QPointers, so a widget deleted elsewhere reads as null and is left out here.
QList<QWidget *> alive(const QList<QPointer<QWidget>> &list)
{
    QList<QWidget *> out;
    for (const auto &w : list)
        if (w)
            out.append(w);
    return out;
}

// The title: a title wider than its room goes on over a second line when the
// bar has the height for it, and only what still does not fit ends in an
// ellipsis rather than in a letter cut in half.
class TitleLabel : public QLabel
{
public:
    using QLabel::QLabel;
    void setFullText(const QString &text)
    {
        m_full = text;
        refit();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        refit();
    }
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            refit();
    }

private:
    // Fits from the full text, not from the text on show, so a title that was cut gets its words
    // back when the label grows.
    void refit() { QLabel::setText(FittedText::fit(m_full, font(), contentsRect().size())); }
    QString m_full;
};

} // namespace

View::View(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);

    m_bar = new QWidget(this);
    m_bar->setObjectName(QStringLiteral("actionBarContent"));
    // Hidden from the start, because as a child of the view the row would otherwise appear along
    // with it.
    m_bar->hide();
    auto *row = new QHBoxLayout(m_bar);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(4);
    m_navigationBox = new QHBoxLayout;
    m_navigationBox->setSpacing(2);
    m_titleBox = new QHBoxLayout;
    m_titleBox->setSpacing(4);
    m_actionBox = new QHBoxLayout;
    m_actionBox->setSpacing(2);
    row->addLayout(m_navigationBox);
    row->addLayout(m_titleBox, 1);
    row->addLayout(m_actionBox);

    m_titleLabel = new TitleLabel(m_bar);
    m_titleLabel->setObjectName(QStringLiteral("actionBarTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    m_titleLabel->setMinimumWidth(0);
    // With its width hint ignored, a long title takes only the room left over and can't push the
    // buttons out of the row.
    m_titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont f = m_titleLabel->font();
    f.setBold(true);
    // Needs a font set in points, as pointSizeF() is -1 for one set in pixels; 12 points become
    // 15.
    f.setPointSizeF(f.pointSizeF() * 1.25);
    m_titleLabel->setFont(f);
    m_titleBox->addWidget(m_titleLabel);
}

// m_bar is a QPointer, so if another parent has already destroyed the row it is null and the
// delete does nothing.
View::~View()
{
    // The row may sit in the action bar; it and its content are still ours.
    delete m_bar.data();
}

Navigator *View::navigator() const
{
    return Navigator::of(const_cast<View *>(this));
}

void View::setData(const QVariant &data)
{
    // Not compared with the old data, unlike the title: setting an equal value still emits.
    m_data = data;
    emit dataChanged();
}

void View::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    // setText() isn't virtual and would bypass the stored full text, so the call goes through the
    // label's real type, fixed in the constructor.
    static_cast<TitleLabel *>(m_titleLabel)->setFullText(title);
    emit titleChanged(title);
}

void View::setActionBarVisible(bool visible)
{
    if (visible == m_actionBarVisible)
        return;
    m_actionBarVisible = visible;
    emit actionBarContentChanged();
}

QList<QWidget *> View::navigationContent() const
{
    return alive(m_navigation);
}

QList<QWidget *> View::titleContent() const
{
    return alive(m_titleContent);
}

QList<QWidget *> View::actionContent() const
{
    return alive(m_action);
}

void View::setNavigationContent(const QList<QWidget *> &widgets)
{
    setContent(m_navigation, m_navigationBox, widgets);
}

void View::setTitleContent(const QList<QWidget *> &widgets)
{
    setContent(m_titleContent, m_titleBox, widgets);
    // Comes after setContent() because it reads the list just filled; an empty one brings the
    // title label back.
    updateTitleArea();
}

void View::setActionContent(const QList<QWidget *> &widgets)
{
    setContent(m_action, m_actionBox, widgets);
}

void View::setContent(QList<QPointer<QWidget>> &slot, QLayout *box, const QList<QWidget *> &widgets)
{
    // Widgets dropped from the bar stay ours, out of sight.
    for (const auto &w : std::as_const(slot)) {
        if (w && !widgets.contains(w.data())) {
            box->removeWidget(w);
            w->hide();
        }
    }
    slot.clear();
    for (QWidget *w : widgets) {
        // The title label already has its place in the title box, and updateTitleArea() alone
        // decides whether it shows.
        if (!w || w == m_titleLabel)
            continue;
        slot.append(w);
        if (w->parentWidget() != m_bar)
            w->setParent(m_bar);
        // Taken out and added again at the end, so the box follows the order of the new list even
        // for widgets it already held.
        box->removeWidget(w);
        box->addWidget(w);
        // A child that was never shown also counts as hidden; the attribute tells it from one
        // hidden by an explicit call, which stays so.
        if (!(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            w->show();
    }
    emit actionBarContentChanged();
}

void View::updateTitleArea()
{
    m_titleLabel->setVisible(titleContent().isEmpty());
}

void View::setViewMenuItems(const QList<QAction *> &items)
{
    m_menuItems = items;
    // An action without a parent becomes the view's and dies with it; one owned elsewhere keeps
    // its owner and must outlive its stay in this list of plain pointers.
    for (QAction *a : items)
        if (a && !a->parent())
            a->setParent(this);
    emit viewMenuItemsChanged();
}

QVariant View::createReturnObject()
{
    return {};
}

void View::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (active)
        emit activated();
    else
        emit deactivated();
}

} // namespace ui
