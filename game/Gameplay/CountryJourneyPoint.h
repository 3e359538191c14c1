#pragma once

#include "game/Gameplay/BaseCountryPoint.h"

namespace Brelto::Tidewake::Gameplay
{

// A waypoint of the voyage's route in the satellite view; its bonus route points follow it.
class CountryJourneyPoint : public BaseCountryPoint
{
public:
    float m_ScaleMin = 0.3f;

    void Initialization(const std::string& countryName, glm::vec3 position, bool show, bool isQG,
                        int boatCount, const std::vector<glm::vec3>& bonusPoints,
                        Cameras::WorldCameraData* camera) override;
    void ChangeScale(const Cameras::WorldCameraData& camera) override { ApplyScale(camera, m_ScaleMin); }
};

} // namespace Brelto::Tidewake::Gameplay
