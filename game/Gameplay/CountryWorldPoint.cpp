/*
 * Sets up a world map harbour through the base class, keeps its boat count for later queries, and
 * switches the selection ring on or off.
 */
#include "game/Gameplay/CountryWorldPoint.h"

#include "engine/Core/GameObject.h"

namespace Brelto::Tidewake::Gameplay
{

void CountryWorldPoint::Initialization(const std::string& countryName, glm::vec3 position, bool show,
                                       bool isQG, int boatCount, const std::vector<glm::vec3>& bonusPoints,
                                       Cameras::WorldCameraData* camera)
{
    BaseCountryPoint::Initialization(countryName, position, show, isQG, boatCount, bonusPoints, camera);
    m_BoatCount = boatCount;
}

void CountryWorldPoint::SelectedPoint(bool isSelected)
{
    // The ring is optional: without one, selecting the harbour changes nothing here.
    if (auto* selected = m_SelectedRoot.Get())
    {
        selected->SetActive(isSelected);
    }
}

} // namespace Brelto::Tidewake::Gameplay
