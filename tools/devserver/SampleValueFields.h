#pragma once

#include "platform/amf/Ptr.h"
#include <QString>

#include <memory>

class Client_Composant_Evenement;
class Serveur_Fiche_Content;
class Serveur_Fiche_Structure;
class Serveur_Reponse;

// The pickup page of the sample customer form: one field of each value kind
// (a carrier combo box answered by the server, a pickup date and time, a
// priority radio group, an appointment check box, a marking colour, a list
// of options and a list of documents in tool mode).
class SampleValueFields
{
public:
    // Appends the page's components, properties and, for a customer
    // (recid not empty), its values.
    static void addTo(Serveur_Fiche_Structure &structure, Serveur_Fiche_Content &content, const QString &recid);

    // The events the page answers itself: the carrier's choice.
    static bool handles(const Client_Composant_Evenement &field);
    // The carrier as the server keeps it, with the carrier's usual pickup
    // time and marking colour.
    static amf::Ptr<Serveur_Reponse> answer(const Client_Composant_Evenement &field, const QString &model);
};
