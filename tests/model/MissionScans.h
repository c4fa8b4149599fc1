#pragma once

#include "model/Colis.h"
#include "model/Mission.h"

#include <QString>
#include <QStringList>

namespace missiontest {

// Each parcel's event, date, comment and position, to tell whether a
// mission's scans changed.
inline QStringList scansOf(const Mission &m)
{
    QStringList out;
    for (const ColisPtr &c : m.ColisList())
        out.append(QStringList{c->AnomalieEvt() ? c->AnomalieEvt()->Code : QString(), c->DateFlashage, c->Commentaire,
                               QString::number(c->GPSLatitude), QString::number(c->GPSLongitude)}
                       .join('|'));
    return out;
}

} // namespace missiontest
