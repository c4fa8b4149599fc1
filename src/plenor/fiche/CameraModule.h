#pragma once

#include "platform/modules/OnDemand.h"

ON_DEMAND_DECLARE_ANCHOR(trelmo_camera_module)

class PictureSource;
class QObject;

// The camera's picture source, kept with Qt Multimedia in a library of its
// own that the first picture field loads (modules::OnDemand).
class CameraModule
{
public:
    ON_DEMAND_INTERFACE(trelmo_camera_module)

    virtual ~CameraModule() = default;
    virtual PictureSource *createSource(QObject *parent) = 0;
};
