#pragma once

#include "platform/ui/Picture.h"

#include <QMetaType>
#include <QString>

// One home tile, as the tile service described it. Set once when the tile is
// built and never changed; the session keeps the tiles of a login until
// logout.
struct CarouselEntry
{
    ui::Picture srcimage; // none when the service gave no image
    QString prog; // list program of a "suivi" tile, and the right it needs
    QString label;
    QString type; // decides what a tap opens
    QString mod; // list model of a "suivi" tile

    friend bool operator==(const CarouselEntry &, const CarouselEntry &) = default;
};

Q_DECLARE_METATYPE(CarouselEntry)
