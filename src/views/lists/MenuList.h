#pragma once

#include "frontal/MenuEntry.h"

#include <QListView>

class MenuItemRenderer;

// The server menu as one indented list (`menList`). A tap on any row, a
// heading included, raises itemClick with the row's entry and index.
class MenuList : public QListView
{
    Q_OBJECT
public:
    explicit MenuList(QWidget *parent = nullptr);
    ~MenuList() override;

    MenuItemRenderer *renderer() const { return m_renderer; }

signals:
    void itemClick(const MenuEntry &entry, int index);

private:
    MenuItemRenderer *m_renderer;
};
