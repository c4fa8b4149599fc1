#pragma once

#include <QList>
#include <QString>

// One entry of the flat menu built at login: the attributes of a `menuitem`
// element, in pre-order of the server's menu tree. The menu, home and list
// screens read it; the list screen and the about and configuration screens
// are opened with one.
class MenuEntry
{
public:
    // One item of the server's menu as the walk needs it.
    struct Item
    {
        int menuId = 0;
        int menParent = 0;
        QString menTitre;
        QString menType; // null when absent
        QString menProg; // null when absent
        QString menButton;
    };

    QString id; // "menuGeneral" + the server's menu id
    QString stype = QStringLiteral("Progress");
    QString mentitre;
    QString mentype; // empty for a heading; "null" when the server sent none
    QString menprog; // "null" when the server sent none
    int niv = 0; // depth from 0

    // The element as XML text, attributes in their fixed order and escaped.
    QString toXml() const;

    // The pre-order walk from the top level: an item whose button is "4" is
    // left out with its subtree; an untitled item writes no entry but its
    // children take its place at their own depth; an item whose parents never
    // reach 0 is never written. Each item is visited at most once, in time
    // linear in the items: repeated ids and cycles give a finite menu.
    static QList<MenuEntry> buildMenu(const QList<Item> &items);

    friend bool operator==(const MenuEntry &, const MenuEntry &) = default;
};
