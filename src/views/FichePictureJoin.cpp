/*
 * Settles in the constructor what each picture field sends, then hands out the events field by
 * field. The constructor chooses between one common stack and option-driven joining and fills
 * m_decisions; a field without an entry there counts as Own. eventsOf turns a decision into
 * events, lending the field a joined stack where needed and restoring its own picture afterwards.
 */
#include "views/FichePictureJoin.h"

#include "plenor/fiche/IZunoComponent.h"
#include "plenor/fiche/IZunoPictureComponent.h"
#include "plenor/fiche/PictureJpeg.h"
#include "plenor/fiche/ZunoPictureButton.h"
#include "plenor/fiche/ZunoPictureOptions.h"
#include "services/utilities/ImageManager.h"

#include <QMap>

namespace {
IZunoPictureComponent *pictureOf(IZunoComponent *field)
{
    return dynamic_cast<IZunoPictureComponent *>(field);
}
} // namespace

// A single field with options switches the whole form to joining, including the fields that have
// none.
FichePictureJoin::FichePictureJoin(const QList<IZunoComponent *> &fields)
{
    for (IZunoComponent *field : fields) {
        if (IZunoPictureComponent *picture = pictureOf(field); picture && picture->hasPictureProperties())
            m_joined = true;
    }
    if (m_joined)
        prepareJoined(fields);
    else
        prepareSingle(fields);
}

void FichePictureJoin::prepareSingle(const QList<IZunoComponent *> &fields)
{
    ImageManager stack;
    for (IZunoComponent *field : fields) {
        IZunoPictureComponent *picture = pictureOf(field);
        if (!picture)
            continue;
        // Pictures on top of the stack, signatures below.
        const bool isPicture = dynamic_cast<ZunoPictureButton *>(field) != nullptr;
        stack.concatBitMap(picture->pictureBitMapData(), isPicture);
    }
    // With no picture at all no decision is stored, and each field answers for itself.
    if (stack.nbImage() == 0)
        return;
    const Decision single{Send::Stack, stack.imgBitMap(), PictureJpeg::encode(stack.imgBitMap())};
    for (IZunoComponent *field : fields) {
        // Signatures get no entry here, which leaves them at Own.
        if (dynamic_cast<ZunoPictureButton *>(field))
            m_decisions.insert(field, single);
    }
}

void FichePictureJoin::prepareJoined(const QList<IZunoComponent *> &fields)
{
    // Keyed by the id as a number; a QMap so that nothing hangs on hash order.
    QMap<int, ImageManager> table;
    for (IZunoComponent *field : fields) {
        IZunoPictureComponent *picture = pictureOf(field);
        // An empty field gets no entry, and the last pass reads a missing entry as Nothing.
        if (!picture || picture->pictureBitMapData().isNull())
            continue;
        ImageManager own;
        own.concatBitMap(picture->pictureBitMapData());
        table.insert(ZunoPictureOptions::idNumber(field->composantId()), own);
    }
    // If field 2 links to field 1 and both hold a picture, entry 1 grows to two images and entry 2
    // is removed: field 1 exports the stack and field 2 sends nothing. With alwaysSendUnit, entry
    // 2 stays and field 2 sends its picture as well.
    for (IZunoComponent *field : fields) {
        IZunoPictureComponent *picture = pictureOf(field);
        if (!picture || !picture->isLinked())
            continue;
        const int own = ZunoPictureOptions::idNumber(field->composantId());
        const auto target = table.find(picture->link());
        if (target != table.end()) {
            target->concatBitMap(picture->pictureBitMapData());
        } else if (!picture->notAttachedifEmpty()) {
            // Its target holds no picture: the field sends its own, so that
            // no picture is sent by nobody.
            continue;
        }
        if (!picture->alwaysSendUnit())
            table.remove(own);
    }
    for (IZunoComponent *field : fields) {
        if (!pictureOf(field))
            continue;
        const auto entry = table.constFind(ZunoPictureOptions::idNumber(field->composantId()));
        // A single image needs no decision: the field's own picture is already what has to go.
        if (entry == table.constEnd())
            m_decisions.insert(field, {Send::Nothing, {}, {}});
        else if (entry->nbImage() > 1)
            m_decisions.insert(field, {Send::Export, entry->imgBitMap(), {}});
    }
}

FichePictureJoin::Events FichePictureJoin::eventsOf(IZunoComponent *field) const
{
    IZunoPictureComponent *picture = pictureOf(field);
    if (!picture)
        return {};
    // value() gives a default Decision, hence Own, for a field that has no entry.
    const Decision decision = m_decisions.value(field);
    switch (decision.send) {
    case Send::Stack:
        return ZunoPictureButton::eventsOf(field->composantId(), {decision.image}, decision.jpeg);
    case Send::Nothing:
        return {};
    case Send::Export:
    case Send::Own:
        break;
    }
    // The stack replaces the field's picture just while its events are made; restoreOwnPicture
    // below must follow, or the next validation would join the stack again.
    if (decision.send == Send::Export)
        picture->setPictureBitMapData(decision.image);
    Events events;
    if (field->isModified())
        events = picture->getServerEventCollection();
    picture->restoreOwnPicture();
    return events;
}

FichePictureJoin::Events FichePictureJoin::collect(const QList<IZunoComponent *> &fields)
{
    const FichePictureJoin join(fields);
    Events events;
    for (IZunoComponent *field : fields)
        events += join.eventsOf(field);
    return events;
}
