#include "MenuEntry.h"

#include <QSet>
#include <QXmlStreamWriter>

namespace {

QString orNull(const QString &s)
{
    return s.isNull() ? QStringLiteral("null") : s;
}

struct Walk
{
    const QList<MenuEntry::Item> &items;
    QSet<qsizetype> onPath; // items between the top level and the current one
    QList<MenuEntry> out;

    void add(int parent, int depth)
    {
        for (qsizetype i = 0; i < items.size(); ++i) {
            const MenuEntry::Item &item = items.at(i);
            if (item.menParent != parent || item.menButton == QLatin1String("4"))
                continue;
            // An item that is its own ancestor: the chain has looped back.
            if (onPath.contains(i))
                continue;
            onPath.insert(i);
            if (!item.menTitre.isEmpty()) {
                MenuEntry e;
                e.id = QStringLiteral("menuGeneral") + QString::number(item.menuId);
                e.mentitre = item.menTitre;
                e.mentype = orNull(item.menType);
                e.menprog = orNull(item.menProg);
                e.niv = depth;
                out.append(e);
            }
            add(item.menuId, depth + 1);
            onPath.remove(i);
        }
    }
};

} // namespace

QString MenuEntry::toXml() const
{
    QString text;
    QXmlStreamWriter w(&text);
    w.writeStartElement(QStringLiteral("menuitem"));
    w.writeAttribute(QStringLiteral("id"), id);
    w.writeAttribute(QStringLiteral("stype"), stype);
    w.writeAttribute(QStringLiteral("mentitre"), mentitre);
    w.writeAttribute(QStringLiteral("mentype"), mentype);
    w.writeAttribute(QStringLiteral("menprog"), menprog);
    w.writeAttribute(QStringLiteral("niv"), QString::number(niv));
    w.writeEndElement();
    return text;
}

QList<MenuEntry> MenuEntry::buildMenu(const QList<Item> &items)
{
    Walk walk{items, {}, {}};
    walk.add(0, 0);
    return walk.out;
}
