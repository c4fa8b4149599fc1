#pragma once

#include "platform/amf/Ptr.h"

#include <QString>

class Client_Fiche_Evenement;
class Serveur_Composant;
class Serveur_Fiche_Content;
class Serveur_Fiche_Donnee;
class Serveur_Fiche_Structure;
class Serveur_Propriete;
class Serveur_Reponse;

// The pieces every sample form is made of.
namespace sampleform {

// An answer of the edition with a form content of its own, its lists made.
amf::Ptr<Serveur_Reponse> reponseWithContent();

// The form's program asked for, with its ".w" or without, any case.
bool isProgram(const QString &program, const QString &wanted);

// The event is a click on the form's OK button ("BOK"), its last field.
bool isOkClick(const amf::Ptr<Client_Fiche_Evenement> &event);

// A field's value as the server sends it.
amf::Ptr<Serveur_Fiche_Donnee> value(const QString &champ, const QString &valeur);

struct FieldParts
{
    amf::Ptr<Serveur_Composant> composant;
    amf::Ptr<Serveur_Propriete> property;
};

// A visible, active field added to the structure and the content; a label
// shows its caption as its value.
FieldParts addField(Serveur_Fiche_Structure &structure, Serveur_Fiche_Content &content, const char *id,
                    const char *objet, const char *type, const char *libelle, const char *etendues);

} // namespace sampleform
