/*
 * Completes a form's content from local records and refreshes those records from what the content
 * brings. saveAndLoadBuffer() treats the structure and the process set separately, so one may be
 * loaded while the other is saved. Each crosses between content and record through deepCopy(),
 * which keeps later changes on one side from reaching the other. The store names start with
 * identity(), so they follow the current session.
 */
#include "frontal/FicheBuffer.h"

#include "frontal/MobileSharedObject.h"
#include "frontal/RemoteObjectFactory.h"
#include "frontal/remotevalues/Serveur_Fiche_Content.h"
#include "frontal/remotevalues/Serveur_Fiche_Structure.h"
#include "frontal/remotevalues/Serveur_TRIMM.h"
#include "platform/amf/Codec.h"
#include "platform/store/LocalStore.h"
#include "platform/store/LocalStores.h"

namespace {

const QString STRUCTURE = QStringLiteral("structure");
const QString CRC_STRUCTURE = QStringLiteral("crcStructure");
const QString WIDTH = QStringLiteral("width");
const QString HEIGHT = QStringLiteral("height");
const QString TITRE = QStringLiteral("titre");
const QString VOLATIL = QStringLiteral("volatil");
const QString TRIMM = QStringLiteral("trimm");
const QString CRC_TRIMM = QStringLiteral("crcTrimm");

// A copy that shares nothing with the original: through the codec, with the
// record classes of the stores so that records come back as records.
amf::Value deepCopy(const amf::Value &value)
{
    amf::CodecOptions options;
    if (store::LocalStores *stores = MobileSharedObject::stores())
        options.registry = stores->registry();
    const auto copy = amf::decodeAmf3(amf::encodeAmf3(value, options), options);
    // A value that cannot be decoded comes back as null instead of stopping the caller.
    return copy ? *copy : amf::Value::null();
}

} // namespace

FicheBuffer *FicheBuffer::instance()
{
    static FicheBuffer buffer;
    return &buffer;
}

QString FicheBuffer::getStructureCrc(const QString &, const QString &) const
{
    return QStringLiteral("");
}

QString FicheBuffer::getTrimmCrc(const QString &) const
{
    return QStringLiteral("");
}

QString FicheBuffer::structureStoreName(const QString &program, const QString &model) const
{
    // With the identity "V14-ab-12-", program "P" and model "M", the name is
    // "V14-ab-12-struct_P_M".
    return identity() + QStringLiteral("struct_") + program + QLatin1Char('_') + model;
}

QString FicheBuffer::trimmStoreName(const QString &program) const
{
    return identity() + QStringLiteral("trimm_") + program;
}

void FicheBuffer::saveAndLoadBuffer(const QString &program, const QString &model,
                                    const amf::Ptr<Serveur_Fiche_Content> &content)
{
    if (!content)
        return;

    // The content has no structure: its size, title and volatile flag are overwritten from the
    // record too, since they belong to the structure loaded. When the factory gives none for the
    // record, the content gets a new structure, so it has one either way.
    if (!content->Structure()) {
        store::LocalStore *record = MobileSharedObject::getLocal(structureStoreName(program, model));
        auto structure = RemoteObjectFactory::serveur_fiche_structure(deepCopy(record->value(STRUCTURE)));
        content->setStructure(structure ? structure : RemoteObjectFactory::serveur_fiche_structure());
        content->width = record->value(WIDTH).toInt();
        content->height = record->value(HEIGHT).toInt();
        content->titre = record->value(TITRE).toString();
        // A volatile structure skips this branch, so a record saved earlier stays as it was.
        content->volatil = record->value(VOLATIL).toBool();
    } else if (!content->volatil) {
        const amf::Value copy = deepCopy(amf::Value(content->Structure()));
        store::LocalStore *record = MobileSharedObject::getLocal(structureStoreName(program, model));
        // Cleared first so that no key of an earlier save is left beside the new ones.
        record->clear();
        record->setValue(STRUCTURE, copy);
        record->setValue(CRC_STRUCTURE, content->crcStructure);
        record->setValue(WIDTH, int(content->width));
        record->setValue(HEIGHT, int(content->height));
        record->setValue(TITRE, content->titre);
        record->setValue(VOLATIL, content->volatil);
        record->flush();
    }

    // The process set is keyed by program alone, so all models of a program share one record and
    // the last one saved serves them all. The volatile flag plays no part here.
    if (!content->Trimm()) {
        store::LocalStore *record = MobileSharedObject::getLocal(trimmStoreName(program));
        auto trimm = RemoteObjectFactory::serveur_trimm(deepCopy(record->value(TRIMM)));
        content->setTrimm(trimm ? trimm : RemoteObjectFactory::serveur_trimm());
    } else {
        const amf::Value copy = deepCopy(amf::Value(content->Trimm()));
        store::LocalStore *record = MobileSharedObject::getLocal(trimmStoreName(program));
        record->clear();
        record->setValue(TRIMM, copy);
        record->setValue(CRC_TRIMM, content->crcTrimm);
        record->flush();
    }
}
