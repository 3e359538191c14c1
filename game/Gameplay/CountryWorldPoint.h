#pragma once

#include "game/Gameplay/BaseCountryPoint.h"

namespace Brelto::Tidewake::Gameplay
{

// A harbour of the world map: its badge carries the number of the player's boats moored there, and a ring
// shows when the harbour is selected.
class CountryWorldPoint : public BaseCountryPoint
{
public:
    float m_ScaleMin = 0.3f;
    Engine::Ref<Engine::GameObject> m_SelectedRoot;

    void Initialization(const std::string& countryName, glm::vec3 position, bool show, bool isQG,
                        int boatCount, const std::vector<glm::vec3>& bonusPoints,
                        Cameras::WorldCameraData* camera) override;
    void ChangeScale(const Cameras::WorldCameraData& camera) override { ApplyScale(camera, m_ScaleMin); }
    void SelectedPoint(bool isSelected);
    int BoatCount() const { return m_BoatCount; }

private:
    int m_BoatCount = 0;
};

} // namespace Brelto::Tidewake::Gameplay
