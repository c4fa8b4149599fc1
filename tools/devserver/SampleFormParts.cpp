/*
 * Gives the sample forms a common way to recognise requests and to build answers. isProgram and
 * isOkClick read what the client sent, while the other functions make the objects sent back. An
 * answer starts with reponseWithContent, whose lists addField then fills; the structure is the
 * caller's to make.
 */
#include "SampleFormParts.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"
#include "frontal/remotevalues/Serveur_Composant.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Fiche_Donnee.h"
#include "frontal/remotevalues/Serveur_Fiche_Structure.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "frontal/remotevalues/Serveur_Reponse.h"

namespace sampleform {

bool isProgram(const QString &program, const QString &wanted)
{
    // Only the wanted name is shortened, at its first dot: for "clt_maj.w", "CLT_MAJ" matches but
    // "clt_maj.p" doesn't.
    return program.compare(wanted, Qt::CaseInsensitive) == 0
        || program.compare(wanted.section(QLatin1Char('.'), 0, 0), Qt::CaseInsensitive) == 0;
}

bool isOkClick(const amf::Ptr<Client_Fiche_Evenement> &event)
{
    if (!event || !event->composants || event->composants->dense.isEmpty())
        return false;
    // Only the last entry decides, so field changes may come before the click in the same event.
    // The emptiness test above must stay first, as last() needs an entry.
    const auto last = event->composants->dense.last().as<Client_Composant_Evenement>();
    return last && last->champ == QLatin1String("BOK") && last->evenement == QLatin1String("C");
}

// Both lists are made here because callers append to them without a test.
amf::Ptr<Serveur_Reponse> reponseWithContent()
{
    auto reponse = RemoteObjectFactory::serveur_reponse();
    reponse->setFicheContent(amf::make<Serveur_Fiche_Content>());
    auto content = reponse->FicheContent();
    content->proprietes = amf::makeList();
    content->donnees = amf::makeList();
    return reponse;
}

amf::Ptr<Serveur_Fiche_Donnee> value(const QString &champ, const QString &valeur)
{
    auto d = RemoteObjectFactory::serveur_fiche_donnee();
    d->champ = champ;
    d->valeur = valeur;
    return d;
}

FieldParts addField(Serveur_Fiche_Structure &structure, Serveur_Fiche_Content &content, const char *id,
                    const char *objet, const char *type, const char *libelle, const char *etendues)
{
    auto composant = RemoteObjectFactory::serveur_composant();
    composant->champ = QString::fromUtf8(id);
    composant->objet = QString::fromUtf8(objet);
    composant->type = QString::fromUtf8(type);
    structure.composants->dense << amf::Value(composant);
    auto property = RemoteObjectFactory::serveur_propriete();
    // The shared champ is what ties the property to its component, as they go into separate lists.
    property->champ = composant->champ;
    property->libelle = QString::fromUtf8(libelle);
    property->proprietesEtendues = QString::fromUtf8(etendues);
    property->visible = true;
    property->actif = true;
    if (composant->objet == QLatin1String("Label"))
        property->valeur = property->libelle;
    content.proprietes->dense << amf::Value(property);
    return {composant, property};
}

} // namespace sampleform
