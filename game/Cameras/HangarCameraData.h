#pragma once

#include "game/Cameras/BaseCameraData.h"

namespace Brelto::Tidewake::Cameras
{

// A fixed camera in front of the boat row: the row moves, not the camera.
class HangarCameraData : public BaseCameraData
{
public:
    HangarCameraData() : BaseCameraData(Data::StateType::Hangar) {}

    void Initialization() override
    {
        SetPosition();
        SetRotation();
    }
};

} // namespace Brelto::Tidewake::Cameras
