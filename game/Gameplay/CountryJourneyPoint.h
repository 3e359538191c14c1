#pragma once

#include "game/Gameplay/BaseCountryPoint.h"

namespace Brelto::Tidewake::Gameplay
{

// A waypoint of the voyage's route in the satellite view; its bonus route points follow it. Its visuals
// keep one size on screen at every zoom, so that a short route seen close up is not hidden under them. A
// harbour at either end of the route is marked by a small dot, its badge standing beside it, off the route.
class CountryJourneyPoint : public BaseCountryPoint
{
public:
    // Local scale per unit of zoom (the view's half-height): a harbour badge then stands about 4 % of the
    // view's height, the dot 1 %.
    static constexpr float SCALE_PER_ZOOM = 0.127f;
    static constexpr float ANCHOR_SIZE = 0.035f;

    Engine::Ref<Engine::GameObject> m_Anchor;

    void Initialization(const std::string& countryName, glm::vec3 position, bool show, bool isQG,
                        int boatCount, const std::vector<glm::vec3>& bonusPoints,
                        Cameras::WorldCameraData* camera) override;
    void ChangeScale(const Cameras::WorldCameraData& camera) override;
    // Sets the badge beside the harbour's dot towards `away`, a direction on screen (x right, y up) in
    // which the route does not run; a zero direction puts the badge back over the harbour.
    void PlaceBadgeAside(glm::vec2 away);

    static float ScaleForZoom(float zoom) { return zoom * SCALE_PER_ZOOM; }
};

} // namespace Brelto::Tidewake::Gameplay
