#pragma once

#include "platform/amf/Ptr.h"
#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace ui {

class Navigator;

// Whether the navigator keeps a view alive while another covers it ("never"
// destroyed) or destroys it and makes it again from its class and data when
// it is uncovered ("auto").
enum class DestructionPolicy { Auto, Never };

// What a popped view hands to the view that comes back under it: the view's
// createReturnObject() and the context it was pushed with.
struct ViewReturnObject
{
    QVariant object;
    QVariant context;
};

// A screen of the navigator. Data objects and contexts are QVariants, so any
// copyable type travels (records as QVariant::fromValue(amf::Ptr<T>));
// read them back with data().value<T>().
//
// The navigator sets data and context right after construction and before
// the first activation, so a view configures itself in its activated()
// handler, as it does each time it comes back to the top.
//
// The navigation, title and action content are widgets the view makes and
// owns; while the view is active the action bar shows them (a widget the view
// hid stays hidden).
class View : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool actionBarVisible READ actionBarVisible WRITE setActionBarVisible NOTIFY actionBarContentChanged)
public:
    explicit View(QWidget *parent = nullptr);
    ~View() override;

    // The navigator this view is in; null before it is pushed.
    Navigator *navigator() const;
    bool isActive() const { return m_active; }

    QVariant data() const { return m_data; }
    void setData(const QVariant &data);
    QVariant context() const { return m_context; }

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    DestructionPolicy destructionPolicy() const { return m_policy; }
    void setDestructionPolicy(DestructionPolicy policy) { m_policy = policy; }

    bool actionBarVisible() const { return m_actionBarVisible; }
    void setActionBarVisible(bool visible);

    QList<QWidget *> navigationContent() const;
    void setNavigationContent(const QList<QWidget *> &widgets);
    // Shown in place of the title text when not empty.
    QList<QWidget *> titleContent() const;
    void setTitleContent(const QList<QWidget *> &widgets);
    QList<QWidget *> actionContent() const;
    void setActionContent(const QList<QWidget *> &widgets);

    // The entries of the view menu (the Menu key, or Navigator::openViewMenu).
    QList<QAction *> viewMenuItems() const { return m_menuItems; }
    void setViewMenuItems(const QList<QAction *> &items);

    // What the navigator hands to the view below when this one is popped;
    // nothing by default.
    virtual QVariant createReturnObject();

signals:
    void activated();
    void deactivated();
    void dataChanged();
    void titleChanged(const QString &title);
    void actionBarContentChanged();
    void viewMenuItemsChanged();

private:
    friend class Navigator;
    friend class ActionBar;
    void setContext(const QVariant &context) { m_context = context; }
    void setActive(bool active);
    void setContent(QList<QPointer<QWidget>> &slot, QLayout *box, const QList<QWidget *> &widgets);
    void updateTitleArea();
    // The row the action bar shows while this view is active: navigation,
    // title and action content. It stays in one parent while it carries the
    // content, so hiding a button works wherever the row is.
    QWidget *barContent() const { return m_bar; }

    QVariant m_data;
    QVariant m_context;
    QString m_title;
    DestructionPolicy m_policy = DestructionPolicy::Auto;
    bool m_actionBarVisible = true;
    bool m_active = false;
    QList<QPointer<QWidget>> m_navigation;
    QList<QPointer<QWidget>> m_titleContent;
    QList<QPointer<QWidget>> m_action;
    QList<QAction *> m_menuItems;
    QPointer<QWidget> m_bar;
    QLayout *m_navigationBox = nullptr;
    QLayout *m_titleBox = nullptr;
    QLayout *m_actionBox = nullptr;
    QLabel *m_titleLabel = nullptr;
};

} // namespace ui
