#include "game/Gameplay/CountryJourneyPoint.h"

namespace Brelto::Tidewake::Gameplay
{

void CountryJourneyPoint::Initialization(const std::string& countryName, glm::vec3 position, bool show,
                                         bool isQG, int /*boatCount*/,
                                         const std::vector<glm::vec3>& bonusPoints,
                                         Cameras::WorldCameraData* camera)
{
    BaseCountryPoint::Initialization(countryName, position, show, isQG, 0, {}, camera);
    m_AllPoints.insert(m_AllPoints.end(), bonusPoints.begin(), bonusPoints.end());
}

} // namespace Brelto::Tidewake::Gameplay
