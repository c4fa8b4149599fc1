#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The JPEG encoding of every picture and signature a form sends.
class PictureJpeg
{
public:
    static constexpr int QUALITY = 80;
    static inline const QString UNAVAILABLE =
        QStringLiteral("Les photos et signatures ne peuvent pas \u00eatre envoy\u00e9es : le format JPEG n'est pas disponible.");

    // The image plugin that writes and reads JPEG is there; looked up once.
    static bool available();
    // Makes available() answer as given (tests of a machine without the
    // plugin); returns what it answered before.
    static bool setAvailable(bool available);
    // Logs a warning when the plugin is missing; the application calls it
    // at start-up.
    static bool checkAtStartup();

    // Empty for a null image or without the plugin.
    static QByteArray encode(const QImage &image);

    PictureJpeg() = delete;
};
