#pragma once

#include "model/Mission.h"

#include <QList>

class MissionPoolManager;

// The missions screen's model: the pool's missions (the same objects, in pool
// order) as they were when the screen was made.
class MissionsViewModel
{
public:
    // pool: the session's pool when null.
    explicit MissionsViewModel(MissionPoolManager *pool = nullptr);

    QList<MissionPtr> MissionsAR;
};
