/*
 * Extends the badge marker for the voyage's route: it adds the bonus points to the marker's point
 * list, scales with the zoom without limits, and can move the badge off the route, leaving a dot
 * on the harbour. PlaceBadgeAside needs Initialization to have made the dot.
 */
#include "game/Gameplay/CountryJourneyPoint.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "game/Cameras/WorldCameraData.h"
#include "game/Interfaces/Kit/Style.h"

#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

void CountryJourneyPoint::Initialization(const std::string& countryName, glm::vec3 position, bool show,
                                         bool isQG, int /*boatCount*/,
                                         const std::vector<glm::vec3>& bonusPoints,
                                         Cameras::WorldCameraData* camera)
{
    BaseCountryPoint::Initialization(countryName, position, show, isQG, 0, {}, camera);
    // The harbour's own position stays first; the order matters because CountryLine joins these
    // points in sequence.
    m_AllPoints.insert(m_AllPoints.end(), bonusPoints.begin(), bonusPoints.end());
    // Made once, even when the marker is initialized again.
    if (show && !m_Anchor.Get())
    {
        m_Anchor = AddBadge(*this, "Anchor", BadgeTexture(Interfaces::Style::MAP_HARBOUR, ""), ANCHOR_SIZE);
    }
}

void CountryJourneyPoint::ChangeScale(const Cameras::WorldCameraData& camera)
{
    GetTransform().m_LocalScale = glm::vec3(ScaleForZoom(camera._Zoom()));
}

void CountryJourneyPoint::PlaceBadgeAside(glm::vec2 away)
{
    const float length = std::hypot(away.x, away.y);
    const glm::vec2 direction = length > 1e-6f ? away / length : glm::vec2(0.0f);
    // The badge's rim just clears the dot; the dot is drawn over it, nearer the screen.
    for (const auto& [visual, size] :
         {std::pair{m_GPSPoint.Get(), GPS_POINT_SIZE}, {m_GPSQG.Get(), GPS_QG_SIZE}})
    {
        if (visual != nullptr)
        {
            // For an ordinary harbour the shift is 0.5 * 0.14 + 0.3 * 0.035 = 0.0805, for the home
            // port 0.0905.
            visual->GetTransform().m_LocalPosition =
                glm::vec3(direction * (0.5f * size + 0.3f * ANCHOR_SIZE), 0.0f);
        }
    }
    if (Engine::GameObject* anchor = m_Anchor.Get())
    {
        anchor->GetTransform().m_LocalPosition = glm::vec3(0.0f, 0.0f, -0.002f);
        anchor->SetActive(length > 1e-6f);
    }
}

} // namespace Brelto::Tidewake::Gameplay
