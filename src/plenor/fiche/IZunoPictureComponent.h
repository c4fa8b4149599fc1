#pragma once

#include "platform/amf/Ptr.h"
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <memory>

class Client_Composant_Evenement;

// What the form needs of a field that carries a picture (picture, signature)
// to join pictures and collect their events at validation. Such a field also
// implements IZunoComponent.
class IZunoPictureComponent
{
public:
    virtual ~IZunoPictureComponent() = default;

    // Options parsed from the field's shortcuts: key in lower case, value a
    // text, or true for a key without value ("nbmax", "join", "notifempty",
    // "alwayssend").
    virtual QVariantMap pictureProperties() const = 0;
    // The JPEG bytes the field will send; empty when none.
    virtual QByteArray pictureByteArray() const = 0;
    // Read: the field's own picture. Write: the picture to send in place of
    // it, prepared by the form when it joins pictures; a null image sends no
    // picture bytes.
    virtual QImage pictureBitMapData() const = 0;
    virtual void setPictureBitMapData(const QImage &picture) = 0;
    // Forgets what the form wrote with setPictureBitMapData: the field sends
    // its own picture again. The form calls it once it has collected the
    // events of a validation, so that the next validation joins the fields'
    // own pictures again, whatever happened to this one.
    virtual void restoreOwnPicture() = 0;
    // The join number: option "join" as a number, else the field id as one.
    virtual int link() const = 0;
    virtual bool isLinked() const = 0;
    // Option "alwayssend": a joined field still sends its own picture.
    virtual bool alwaysSendUnit() const = 0;
    // Option "notifempty": joined only to a target that holds a picture.
    virtual bool notAttachedifEmpty() const = 0;
    virtual bool hasPictureProperties() const = 0;
    virtual int nbMaxImage() const = 0;
    virtual bool hasMaxProperty() const = 0;
    // The file name sent; a default built from the id when unset or empty.
    virtual QString filename() const = 0;
    virtual void setFilename(const QString &name) = 0;
    // Every event the field sends at validation.
    virtual QList<amf::Ptr<Client_Composant_Evenement>> getServerEventCollection() = 0;
    // Among the extended properties split at ",", some position is exactly
    // "O" and the first such position is not the first one.
    virtual bool isObligatoire() const = 0;
};
