/*
 * Builds the list content shared by the sorting tests: suivi wraps the model made by modele, which
 * turns plain Column descriptions into remote structure objects. The functions are inline because
 * several test sources include this header.
 */
#pragma once

#include "platform/amf/Ptr.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Serveur_Suivi_Content.h"
#include "frontal/remotevalues/Serveur_Suivi_Modele.h"
#include "frontal/remotevalues/Serveur_Suivi_Structure.h"

#include <memory>

namespace sortfixtures {

// The texts are UTF-8 and only pointed to. Since visible defaults to true, a description spells it
// out only for a hidden column.
struct Column
{
    const char *nom;
    const char *libelle;
    bool visible = true;
};

// Keeps the columns in the order given, which the tests rely on when they expect the offered
// columns in structure order.
inline amf::Ptr<Serveur_Suivi_Modele> modele(const QString &id, std::initializer_list<Column> columns)
{
    auto m = RemoteObjectFactory::serveur_suivi_modele();
    m->modeleId = id;
    QList<amf::Value> structure;
    for (const Column &c : columns) {
        auto s = RemoteObjectFactory::serveur_suivi_structure();
        s->nom = QString::fromUtf8(c.nom);
        s->libelle = QString::fromUtf8(c.libelle);
        s->visible = c.visible;
        structure.append(amf::Value(amf::ObjectPtr(s)));
    }
    m->structure = amf::makeList(structure);
    return m;
}

// A list of the program "clt_sv.w" whose model offers COL1, COL2, COL3 and
// COL10 (COL4 is hidden, COL5 has no caption, ID is no column).
inline amf::Ptr<Serveur_Suivi_Content> suivi(const QString &modelId = QStringLiteral("MOB"))
{
    // The programme and the model id together form the key of a stored choice, "clt_sv.w_MOB" by
    // default. Another modelId therefore gives a list with a separate choice.
    auto s = RemoteObjectFactory::serveur_suivi_content();
    s->programme = QStringLiteral("clt_sv.w");
    s->setModele(modele(modelId, {{"ID", "Identifiant"},
                                  {"COL1", "Nom"},
                                  {"COL2", "Ville"},
                                  {"COL3", "Code postal"},
                                  {"COL4", "Cach\u00e9", false},
                                  {"COL5", ""},
                                  {"COL10", "Chiffre d'affaires"}}));
    return s;
}

} // namespace sortfixtures
