/*
 * Makes server objects by hand and assembles them into a form. content() gives a form content
 * whose lists and structure exist, add() appends one field at a time to those lists, and reponse()
 * wraps the finished content with any commands. A content built some other way needs its structure
 * and its three lists before it goes to add(), which follows them without a check.
 */
#pragma once

// Builds the server's form objects for the form tests.

#include "platform/amf/Ptr.h"
#include "TrelmoMobiliteConstants.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Composant.h"
#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Fiche_Structure.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "frontal/remotevalues/Serveur_Reponse.h"
#include "frontal/remotevaluesSaaS/Serveur_Fiche_Content_SaaS.h"
#include "frontal/remotevaluesV14/Serveur_Fiche_Content_V14.h"

#include <QString>
#include <memory>

namespace samples {

inline amf::Ptr<Serveur_Composant> composant(const QString &champ, const QString &objet,
                                                    const QString &type = QStringLiteral("System.String"),
                                                    bool serveur = false)
{
    auto c = RemoteObjectFactory::serveur_composant();
    c->champ = champ;
    c->objet = objet;
    c->type = type;
    c->serveur = serveur;
    return c;
}

// Visible and active unless told otherwise, so a test names only the flag it turns off.
inline amf::Ptr<Serveur_Propriete> propriete(const QString &champ, const QString &libelle = QString(),
                                                    const QString &etendues = QString(), bool visible = true,
                                                    bool actif = true)
{
    auto p = RemoteObjectFactory::serveur_propriete();
    p->champ = champ;
    p->libelle = libelle;
    p->proprietesEtendues = etendues;
    p->visible = visible;
    p->actif = actif;
    return p;
}

inline amf::Ptr<Serveur_Fiche_Donnee> donnee(const QString &champ, const QString &valeur)
{
    auto d = RemoteObjectFactory::serveur_fiche_donnee();
    d->champ = champ;
    d->valeur = valeur;
    return d;
}

inline amf::Ptr<Serveur_Command_Content> command(const QString &type, const QString &sprog = QString())
{
    auto c = RemoteObjectFactory::serveur_command_content();
    c->type = type;
    c->sprog = sprog;
    return c;
}

// A content of the build's edition with its lists made.
inline amf::Ptr<Serveur_Fiche_Content> content(const QString &titre = QStringLiteral("Fiche"))
{
    amf::Ptr<Serveur_Fiche_Content> c;
    // The edition is asked at run time and both branches end in the same base pointer, so one test
    // body builds its form for either edition.
    if (TrelmoMobiliteConstants::isV14Family())
        c = amf::make<Serveur_Fiche_Content_V14>();
    else
        c = amf::make<Serveur_Fiche_Content_SaaS>();
    c->titre = titre;
    c->modele = QStringLiteral("MOB");
    c->proprietes = amf::makeList();
    c->donnees = amf::makeList();
    // The component list hangs on the structure, not on the content. add() reaches it through
    // Structure(), so both have to be in place when this function returns.
    auto structure = RemoteObjectFactory::serveur_fiche_structure();
    structure->composants = amf::makeList();
    c->setStructure(structure);
    return c;
}

// One field: its component, its properties and, when given, its value.
inline void add(const amf::Ptr<Serveur_Fiche_Content> &c, const amf::Ptr<Serveur_Composant> &comp,
                const amf::Ptr<Serveur_Propriete> &prop, const QString &value = QString())
{
    // Either part may be null and is then skipped, which lets a test build a component without
    // properties, or properties without a component.
    if (comp)
        c->Structure()->composants->dense << amf::Value(comp);
    if (prop)
        c->proprietes->dense << amf::Value(prop);
    // Null and empty differ here: the default QString() adds no value, while QStringLiteral("")
    // adds one with empty text. The value takes its champ from the component, so without a
    // component it is dropped.
    if (!value.isNull() && comp)
        c->donnees->dense << amf::Value(donnee(comp->champ, value));
}

inline amf::Ptr<Serveur_Reponse> reponse(const amf::Ptr<Serveur_Fiche_Content> &c,
                                                QList<amf::Ptr<Serveur_Command_Content>> commands = {})
{
    auto r = RemoteObjectFactory::serveur_reponse();
    r->setFicheContent(c);
    // Without commands the member stays as the factory left it, instead of becoming an empty list.
    if (!commands.isEmpty()) {
        r->commandes = amf::makeList();
        for (const auto &command : commands)
            r->commandes->dense << amf::Value(command);
    }
    return r;
}

} // namespace samples
