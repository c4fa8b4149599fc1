/*
 * Adds a delivery page with photo and signature buttons to a form, and answers the form's
 * validation by listing the pictures that came with it. addPage() extends the structure and
 * property lists that the caller passes in. When the event comes back, answerValidation() checks
 * that it is a validation and uses received() to describe its pictures. Nothing is stored between
 * calls.
 */
#include "platform/amf/Ptr.h"
#include "SampleDelivery.h"

#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Client_Composant_Evenement.h"
#include "frontal/remotevalues/Client_Fiche_Evenement.h"
#include "frontal/remotevalues/Serveur_Command_Content.h"
#include "frontal/remotevalues/Serveur_Composant.h"
#include "frontal/remotevalues/Serveur_Fiche_Structure.h"
#include "frontal/remotevalues/Serveur_Propriete.h"
#include "frontal/remotevalues/Serveur_Reponse.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// The source for both halves of a form field: id and objet make the component, while id and the
// other texts make its properties.
struct Field
{
    QString id, objet, libelle, etendues, shortcuts;
};

} // namespace

// Appends to the caller's own lists, so the new fields come after those already there, and a
// second call would add them again. If either list or the structure is null nothing is added,
// which keeps components and properties paired.
void SampleDelivery::addPage(const amf::Ptr<Serveur_Fiche_Structure> &structure, const amf::ArrayPtr &proprietes)
{
    if (!structure || !structure->composants || !proprietes)
        return;
    const Field fields[] = {
        {QStringLiteral("T3"), QStringLiteral("Title"), QStringLiteral("Livraison"), QStringLiteral("groupe"), QString()},
        {PHOTO, QStringLiteral("Button"), QStringLiteral("Photos de la livraison"), QStringLiteral("capture"),
         QStringLiteral("nbmax:3")},
        {SIGNATURE, QStringLiteral("Button"), QStringLiteral("&Signature du client"), QStringLiteral("signature,O"),
         QStringLiteral("join:21,alwayssend")},
    };
    // The component and its property object share the same champ, which ties the two lists
    // together. A field added to only one of them would lack its counterpart.
    for (const Field &f : fields) {
        auto composant = RemoteObjectFactory::serveur_composant();
        composant->champ = f.id;
        composant->objet = f.objet;
        structure->composants->dense << amf::Value(composant);
        auto property = RemoteObjectFactory::serveur_propriete();
        property->champ = f.id;
        property->libelle = f.libelle;
        property->proprietesEtendues = f.etendues;
        // The title's style is set here for the object type, so a shortcuts text given to a Title
        // row in the table has no effect.
        property->shortcuts = f.objet == QLatin1String("Title") ? QStringLiteral("color:FFFFFF|background:4A3F8C") : f.shortcuts;
        property->visible = true;
        property->actif = true;
        proprietes->dense << amf::Value(property);
    }
}

// Gives one text for each field that carries bytes, in event order; fields without bytes are
// skipped. A picture of 640 by 480 with valeur "p1.jpg" becomes "p1.jpg 640x480".
QStringList SampleDelivery::received(const amf::Ptr<Client_Fiche_Evenement> &event)
{
    QStringList out;
    if (!event || !event->composants)
        return out;
    for (const amf::Value &item : event->composants->dense) {
        const auto field = item.as<Client_Composant_Evenement>();
        if (!field || field->byteArray.isEmpty())
            continue;
        // Only the header is read: the size, not the picture.
        QBuffer buffer;
        buffer.setData(field->byteArray);
        buffer.open(QIODevice::ReadOnly);
        // With the format fixed to JPEG, bytes that do not have a readable JPEG header give an
        // invalid size. Such a picture is still listed, as "illisible", so its arrival is not
        // hidden.
        QImageReader reader(&buffer, "jpeg");
        const QSize size = reader.size();
        // Falls back to the field's id when no value came with the bytes.
        const QString name = field->valeur.isEmpty() ? field->champ : field->valeur;
        out << (size.isValid() ? QStringLiteral("%1 %2x%3").arg(name).arg(size.width()).arg(size.height())
                               : name + QStringLiteral(" illisible"));
    }
    return out;
}

// Returns false without touching result when the event is not a validation, so the caller can go
// on to another answer. True means that result holds a complete response.
bool SampleDelivery::answerValidation(const amf::Ptr<Client_Fiche_Evenement> &event, const QString &program,
                                      amf::Value *result)
{
    // The empty test also protects last() below, which needs at least one element.
    if (!event || !event->composants || event->composants->dense.isEmpty())
        return false;
    // Only the last component tells what triggered the event: it must be the OK field with
    // evenement "C". The components before it are the ones that may carry pictures.
    const auto last = event->composants->dense.last().as<Client_Composant_Evenement>();
    if (!last || last->champ != OK || last->evenement != QLatin1String("C"))
        return false;

    const QStringList pictures = received(event);
    auto message = RemoteObjectFactory::serveur_command_content();
    message->type = QStringLiteral("message");
    message->sprog = program;
    message->mesType = QStringLiteral("I");
    message->mesTitre = QStringLiteral("Livraison");
    // The confirmation echoes what arrived, so a tester can check the upload from the client. Two
    // readable pictures give a text ending like "a 640x480, b 300x100."
    message->mesContenu = pictures.isEmpty()
        ? QStringLiteral("Fiche enregistr\u00e9e. Aucune photo ni signature re\u00e7ue.")
        : QStringLiteral("Fiche enregistr\u00e9e. Re\u00e7u : ") + pictures.join(QStringLiteral(", ")) + QLatin1Char('.');
    message->mesCallbackButtons = 0;
    auto reponse = RemoteObjectFactory::serveur_reponse();
    reponse->commandes = amf::makeList({amf::Value(message)});
    *result = amf::Value(reponse);
    return true;
}
