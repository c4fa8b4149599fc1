#include "MenuEntry.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamWriter>

namespace {

QString orNull(const QString &s)
{
    return s.isNull() ? QStringLiteral("null") : s;
}

MenuEntry entryOf(const MenuEntry::Item &item, int depth)
{
    MenuEntry e;
    e.id = QStringLiteral("menuGeneral") + QString::number(item.menuId);
    e.mentitre = item.menTitre;
    e.mentype = orNull(item.menType);
    e.menprog = orNull(item.menProg);
    e.niv = depth;
    return e;
}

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
    // The children of each parent id, in the server's order.
    QHash<int, QList<qsizetype>> children;
    children.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        children[items.at(i).menParent].append(i);

    // Depth-first with a stack of its own, so that a deep chain cannot
    // exhaust the call stack. Each parent id is opened once: every item sits
    // under one parent id, so each is visited at most once, whatever ids
    // repeat or loop.
    struct Level
    {
        const QList<qsizetype> *items;
        qsizetype next;
        int depth;
    };
    QSet<int> opened;
    QList<Level> stack;
    QList<MenuEntry> out;
    const auto open = [&](int parent, int depth) {
        if (opened.contains(parent))
            return;
        opened.insert(parent);
        const auto it = children.constFind(parent);
        if (it != children.cend())
            stack.append({&it.value(), 0, depth});
    };
    open(0, 0);
    while (!stack.isEmpty()) {
        Level &level = stack.last();
        if (level.next == level.items->size()) {
            stack.removeLast();
            continue;
        }
        const Item &item = items.at(level.items->at(level.next++));
        const int depth = level.depth;
        if (item.menButton == QLatin1String("4"))
            continue; // left out with its subtree
        // An untitled item writes nothing; its children take its place.
        if (!item.menTitre.isEmpty())
            out.append(entryOf(item, depth));
        open(item.menuId, depth + 1); // may reallocate the stack: level is not used after
    }
    return out;
}
