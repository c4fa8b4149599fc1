#pragma once

namespace ui {

// A hardware key (Back, Left, Right, Search, Menu) as the window hands it to
// its listeners before doing its own default (Back leaves the screen, Menu
// opens the view menu). A listener that handles the key itself calls
// preventDefault(); listeners that only react leave it.
class KeyDownEvent
{
public:
    explicit KeyDownEvent(int key) : m_key(key) { }

    int key() const { return m_key; }
    void preventDefault() { m_defaultPrevented = true; }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

private:
    int m_key;
    bool m_defaultPrevented = false;
};

} // namespace ui
