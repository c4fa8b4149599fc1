#pragma once

#include <QAction>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace ui {

// The view menu: the active view's menu items as large buttons in a panel at
// the bottom of the navigator. A tap on an item closes the menu and then
// triggers the item; a tap beside the panel closes it.
class ViewMenu : public QWidget
{
    Q_OBJECT
public:
    explicit ViewMenu(QWidget *parent);

    void open(const QList<QAction *> &items);
    void close();
    bool isOpen() const { return isVisible(); }
    QList<QAction *> items() const;

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void placePanel();

    QList<QPointer<QAction>> m_items;
    QWidget *m_panel;
};

} // namespace ui
