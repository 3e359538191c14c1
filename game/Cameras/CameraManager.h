#pragma once

#include "engine/Core/Ref.h"
#include "game/Cameras/BaseCameraData.h"
#include "game/Data/Enumerations.h"
#include "game/Patterns/SingletonComponent.h"

#include <vector>

namespace Brelto::Tidewake::Cameras
{

// Enables the camera rig of the current state and updates it once per frame, after the controls.
class CameraManager : public Patterns::SingletonComponent<CameraManager>
{
public:
    std::vector<Engine::Ref<BaseCameraData>> m_CameraData;

    // Loading and Null park the manager; another state selects its camera data unless already current.
    void Initialization(Data::StateType stateType);
    void SetCurrentCamera();
    // Enables the cameras of every data object of that state, disables the others, and returns the last
    // match (the first object when none matches; null without any).
    BaseCameraData* GetCameraData(Data::StateType cameraType);
    void UpdateCamera();

    Data::StateType StateType() const { return m_StateType; }
    BaseCameraData* CurrentCamera() const { return m_CurrentCamera.Get(); }

private:
    Data::StateType m_StateType = Data::StateType::Null;
    Engine::Ref<BaseCameraData> m_CurrentCamera;
};

} // namespace Brelto::Tidewake::Cameras
