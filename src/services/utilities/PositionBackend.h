#pragma once

#include "platform/modules/OnDemand.h"
#include <QGeoPositionInfoSource>

#include <functional>

ON_DEMAND_DECLARE_ANCHOR(trelmo_positioning_module)

class QIODevice;

// What the position service asks of Qt Positioning, kept in a library of its
// own that the first position request loads (modules::OnDemand).
class PositionBackend
{
public:
    ON_DEMAND_INTERFACE(trelmo_positioning_module)

    struct Fix {
        bool valid = false; // the fix, its time stamp included
        bool coordinateValid = false;
        double latitude = 0;
        double longitude = 0;
        double horizontalAccuracy = 0; // NaN when the source gives none
    };
    using FixHandler = std::function<void(const Fix &fix)>;
    using ErrorHandler = std::function<void(QGeoPositionInfoSource::Error error)>;

    virtual ~PositionBackend() = default;

    // The device offers at least one position source.
    virtual bool hasSources() = 0;
    virtual QGeoPositionInfoSource *createDefaultSource(QObject *parent) = 0;
    // Replays an NMEA log at the pace of its time stamps; takes the log.
    virtual QGeoPositionInfoSource *createReplay(QIODevice *log, double rangeErrorM, QObject *parent) = 0;
    // Hands the source's positions and errors to `receiver` while both live.
    virtual void watch(QGeoPositionInfoSource *source, QObject *receiver, FixHandler onFix,
                       ErrorHandler onError) = 0;
};
