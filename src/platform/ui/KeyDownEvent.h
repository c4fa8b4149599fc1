#pragma once

class QWidget;

namespace ui {

// A hardware key (Back, Left, Right, Search, Menu) as the window hands it to
// its listeners before doing its own default (Back leaves the screen, Menu
// opens the view menu). A listener that handles the key itself calls
// preventDefault(); listeners that only react leave it.
class KeyDownEvent
{
public:
    explicit KeyDownEvent(int key, QWidget *window = nullptr) : m_key(key), m_window(window) { }

    int key() const { return m_key; }
    // The window that took the key; null for a key made by a screen.
    QWidget *window() const { return m_window; }
    void preventDefault() { m_defaultPrevented = true; }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

private:
    int m_key;
    QWidget *m_window;
    bool m_defaultPrevented = false;
};

} // namespace ui
