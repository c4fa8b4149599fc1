#pragma once

#include "model/Anomalie.h"
#include "model/MissionEnvironment.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

// A fixed clock, a device position and two configured scan events; every
// source goes back to its default afterwards.
class MissionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        now = QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0));
        MissionEnvironment::setClock([this] { return now; });
        MissionEnvironment::setPosition([this] { return std::make_pair(latitude, longitude); });
        MissionEnvironment::setAnomalies([this] { return events; });
    }

    MissionEnvironment::Saved savedEnvironment;
    QDateTime now;
    double latitude = 45.75;
    double longitude = 4.85;
    AnomaliePtr ok = std::make_shared<Anomalie>("CC", "Conforme", 0x00FF00);
    AnomaliePtr damaged = std::make_shared<Anomalie>("LD", "Endommagé", 0xFF0000);
    QList<AnomaliePtr> events{ok, damaged};
};
