#pragma once

#include "game/Cameras/WorldCameraData.h"
#include "game/Controls/ControlManager.h"

namespace Brelto::Tidewake::Cameras
{

// The satellite view of a voyage: the globe camera's rules on the satellite controls.
class SateliteCameraData : public WorldCameraData
{
public:
    SateliteCameraData() { m_StateType = Data::StateType::Satelite; }

    void Initialization() override
    {
        auto* controls = Controls::ControlManager::Instance();
        m_SateliteControlData = Engine::RefTo(controls != nullptr ? controls->CurrentControl() : nullptr);
        WorldCameraData::Initialization();
    }

private:
    Engine::Ref<Controls::BaseControlData> m_SateliteControlData;
};

} // namespace Brelto::Tidewake::Cameras
