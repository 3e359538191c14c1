/*
 * Selects the camera rig for a state and runs it. A state change looks up the rig, switching
 * cameras on the way, keeps a reference to it and initializes it; after that each update goes to
 * that rig until the next selection.
 */
#include "game/Cameras/CameraManager.h"

#include "game/Game/StateSwitch.h"

namespace Brelto::Tidewake::Cameras
{

void CameraManager::Initialization(Data::StateType stateType)
{
    if (Game::StateSwitch::Apply(m_StateType, stateType))
    {
        SetCurrentCamera();
    }
}

void CameraManager::SetCurrentCamera()
{
    BaseCameraData* data = GetCameraData(m_StateType);
    m_CurrentCamera = Engine::RefTo(data);
    if (data != nullptr)
    {
        data->Initialization();
    }
}

BaseCameraData* CameraManager::GetCameraData(Data::StateType cameraType)
{
    BaseCameraData* found = nullptr;
    // The loop goes on after a match, because each remaining rig still has to have its cameras
    // switched on or off.
    for (const auto& reference : m_CameraData)
    {
        BaseCameraData* data = reference.Get();
        if (data == nullptr)
        {
            continue;
        }
        const bool matches = data->StateType() == cameraType;
        data->ManageCamera(matches);
        if (matches)
        {
            found = data;
        }
    }
    if (found == nullptr && !m_CameraData.empty())
    {
        found = m_CameraData.front().Get();
    }
    return found;
}

void CameraManager::UpdateCamera()
{
    if (m_StateType == Data::StateType::Null)
    {
        return;
    }
    if (BaseCameraData* data = m_CurrentCamera.Get())
    {
        data->UpdateCamera();
    }
}

} // namespace Brelto::Tidewake::Cameras
