/*
 * Registers one static object that makes camera picture sources, as the library's static objects
 * are constructed.
 */
#include "platform/modules/OnDemand.h"
#include "plenor/fiche/CameraModule.h"
#include "plenor/fiche/CameraPictureSource.h"

namespace {

class Camera final : public CameraModule
{
public:
    PictureSource *createSource(QObject *parent) override { return new CameraPictureSource(parent); }
};

// Stays above the registration, so it is constructed first and destroyed last.
Camera g_camera;
const modules::OnDemand::Registration<CameraModule> g_registration(&g_camera);

} // namespace

ON_DEMAND_ANCHOR(trelmo_camera_module)
