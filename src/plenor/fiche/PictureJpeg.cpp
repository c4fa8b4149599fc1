/*
 * Encodes pictures as JPEG bytes behind one flag that tells whether Qt can both write and read the
 * format; encode() consults that flag, so an override through setAvailable() reaches it too.
 */
#include "plenor/fiche/PictureJpeg.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtDebug>

namespace {
bool &present()
{
    // Initialised on the first call, so a setAvailable() that comes first still runs the lookup
    // before it overwrites the answer.
    static bool value = QImageWriter::supportedImageFormats().contains("jpeg")
        && QImageReader::supportedImageFormats().contains("jpeg");
    return value;
}
} // namespace

bool PictureJpeg::available()
{
    return present();
}

bool PictureJpeg::setAvailable(bool available)
{
    const bool before = present();
    present() = available;
    return before;
}

bool PictureJpeg::checkAtStartup()
{
    if (!available())
        qWarning("No JPEG image plugin: picture and signature fields cannot send their pictures.");
    return available();
}

QByteArray PictureJpeg::encode(const QImage &image)
{
    if (image.isNull() || !available())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(QUALITY);
    if (!writer.write(image))
        return {};
    return bytes;
}
