#pragma once

#include "platform/amf/Value.h"

#include <memory>

class Client_Fiche_Evenement;
class Serveur_Fiche_Structure;

// The delivery page of the sample customer form: a photo field (up to three
// photos) and the customer's signature, joined below the last photo and
// sent on its own as well. Its validation answer says which pictures came
// and their sizes, so that a person sees they arrived.
class SampleDelivery
{
public:
    static inline const QString PHOTO = QStringLiteral("21");
    static inline const QString SIGNATURE = QStringLiteral("22");
    static inline const QString OK = QStringLiteral("BOK");

    // Adds the page's title and fields at the end of the structure, with
    // their properties.
    static void addPage(const amf::Ptr<Serveur_Fiche_Structure> &structure, const amf::ArrayPtr &proprietes);

    // The answer to a validation (an event that ends with the OK click);
    // false for any other event.
    static bool answerValidation(const amf::Ptr<Client_Fiche_Evenement> &event, const QString &program,
                                 amf::Value *result);

    // "Picture_21_0.jpg 1000x750" for each picture received, in order.
    static QStringList received(const amf::Ptr<Client_Fiche_Evenement> &event);
};
