/*
 * Implements PositionBackend with Qt Positioning and registers its one instance from a static
 * object, so loading the library is enough to offer it. Sources are created here and then passed
 * to watch(), which turns Qt's position signals into plain Fix values.
 */
#include "platform/modules/OnDemand.h"
#include "services/utilities/PositionBackend.h"

#include <QGeoPositionInfo>
#include <QIODevice>
#include <QNmeaPositionInfoSource>

namespace {

class Positioning final : public PositionBackend
{
public:
    bool hasSources() override { return !QGeoPositionInfoSource::availableSources().isEmpty(); }

    QGeoPositionInfoSource *createDefaultSource(QObject *parent) override
    {
        return QGeoPositionInfoSource::createDefaultSource(parent);
    }

    QGeoPositionInfoSource *createReplay(QIODevice *log, double rangeErrorM, QObject *parent) override
    {
        auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
        // The source now owns the log and deletes it with itself.
        log->setParent(source);
        source->setDevice(log);
        // Lets the source work out a horizontal accuracy from the log's dilution values.
        source->setUserEquivalentRangeError(rangeErrorM);
        return source;
    }

    void watch(QGeoPositionInfoSource *source, QObject *receiver, FixHandler onFix, ErrorHandler onError) override
    {
        // With the receiver as context, the connection ends when either object is destroyed.
        QObject::connect(source, &QGeoPositionInfoSource::positionUpdated, receiver,
                         [onFix = std::move(onFix)](const QGeoPositionInfo &info) {
                             Fix fix;
                             fix.valid = info.isValid();
                             fix.coordinateValid = info.coordinate().isValid();
                             fix.latitude = info.coordinate().latitude();
                             fix.longitude = info.coordinate().longitude();
                             fix.horizontalAccuracy = info.attribute(QGeoPositionInfo::HorizontalAccuracy);
                             onFix(fix);
                         });
        // Connecting an empty handler would throw at the first error.
        if (onError)
            QObject::connect(source, &QGeoPositionInfoSource::errorOccurred, receiver, std::move(onError));
    }
};

Positioning g_positioning;
const modules::OnDemand::Registration<PositionBackend> g_registration(&g_positioning);

} // namespace

ON_DEMAND_ANCHOR(trelmo_positioning_module)
