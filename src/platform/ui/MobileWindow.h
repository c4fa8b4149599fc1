#pragma once

#include "KeyDownEvent.h"

#include <QSize>
#include <QWidget>

namespace ui {

class Navigator;
class PopupLayer;

// The application's one window: phone-shaped on a desktop, holding the
// navigator, with the popup layer over it.
//
// Hardware keys: a key press no widget took (Back, which Escape stands for on
// a desktop, Left, Right, Search, Menu) is handed to dispatchKey(), which
// emits keyDown() and then, unless a listener prevented it, does the
// default: Back closes the view menu or leaves the current screen, Menu opens
// the view menu.
class MobileWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize DefaultSize{480, 800};

    explicit MobileWindow(QWidget *parent = nullptr);
    ~MobileWindow() override;

    Navigator *navigator() const { return m_navigator; }
    PopupLayer *popupLayer() const;

    // Qt::Key_Back, Qt::Key_Left, Qt::Key_Right, Qt::Key_Search, Qt::Key_Menu;
    // other keys only reach the listeners. Returns whether the default ran.
    bool dispatchKey(int key);

    // Escape becomes Back; every other key stays as it is.
    static int hardwareKey(int qtKey);

signals:
    void keyDown(ui::KeyDownEvent *event);
    void screenResized(QSize oldSize, QSize size);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Navigator *m_navigator;
};

} // namespace ui
