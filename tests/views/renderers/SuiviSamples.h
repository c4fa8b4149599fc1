/*
 * Builds list answers in memory without a server, from single columns up to a whole content object
 * and its rows. The column results go into content(), which wraps them in a model and attaches
 * that to the content. Rows are built apart from it: rowArray() lays the cells out by position and
 * row() hands that array to SuiviRow. A test must therefore give its values in the same order as
 * its columns.
 */
#pragma once

// Builders of list answers for the list tests: columns, models and rows as
// the server sends them.

#include "platform/amf/Ptr.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/Serveur_Suivi_Structure.h"
#include "views/models/SuiviRow.h"

#include <QStringList>

namespace suivisamples {

inline amf::Ptr<Serveur_Suivi_Structure> column(const QString &nom, const QString &type = QString(),
                                                       const QString &format = QString(), int width = 100,
                                                       const QString &libelle = QString(), bool visible = true)
{
    auto c = RemoteObjectFactory::serveur_suivi_structure();
    c->nom = nom;
    c->type = type;
    c->format = format;
    c->width = width;
    // Only a null libelle falls back to nom. An empty but non-null text is kept, so a test can ask
    // for a column without a heading.
    c->libelle = libelle.isNull() ? nom : libelle;
    c->visible = visible;
    return c;
}

inline amf::Ptr<Serveur_Suivi_Content>
content(const QList<amf::Ptr<Serveur_Suivi_Structure>> &columns, const QString &type = QStringLiteral("suivi"),
        const QString &programme = QStringLiteral("otv_n.w"), int height = 377)
{
    auto c = RemoteObjectFactory::serveur_suivi_content();
    c->type = type;
    c->programme = programme;
    auto m = RemoteObjectFactory::serveur_suivi_modele();
    m->modeleId = QStringLiteral("MOB");
    m->height = height;
    QList<amf::Value> items;
    for (const auto &col : columns)
        items.append(amf::Value(amf::ObjectPtr(col)));
    m->structure = amf::makeList(items);
    c->setModele(m);
    return c;
}

// A null text in values stands for an absent cell.
struct Trailing
{
    QString recid = QStringLiteral("1");
    QString cle = QStringLiteral("K1");
    QString trt = QString();
};

inline amf::ArrayPtr rowArray(const QStringList &values, const Trailing &t = {})
{
    QList<amf::Value> cells;
    for (const QString &v : values)
        cells.append(v.isNull() ? amf::Value::null() : amf::Value(v));
    // Nine cells always follow the values, and their positions count from the end of the values.
    // With two values the row has 11 cells: recid at index 4, cle at 6 and trt at 9. Null texts
    // here become null cells, which keeps the later ones in place.
    const QList<QString> trailing{QStringLiteral("E"), QStringLiteral("R1"), t.recid, QString(), t.cle,
                                  QString(), QString(), t.trt, QString()};
    for (const QString &v : trailing)
        cells.append(v.isNull() ? amf::Value::null() : amf::Value(v));
    return amf::makeArray(cells);
}

inline SuiviRow row(const QStringList &values, const Trailing &t = {})
{
    return SuiviRow(rowArray(values, t));
}

} // namespace suivisamples
