/*
 * Copies the pool's list once, at construction; without any pool the list stays empty.
 */
#include "MissionsViewModel.h"

#include "TrelmoMobiliteContext.h"
#include "model/MissionPoolManager.h"

MissionsViewModel::MissionsViewModel(MissionPoolManager *pool)
{
    if (!pool)
        pool = TrelmoMobiliteContext::instance()->MissionsPool;
    if (pool)
        MissionsAR = pool->MissionsPool;
}
