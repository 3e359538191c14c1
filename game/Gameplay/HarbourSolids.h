#pragma once

#include "engine/Core/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace Brelto::Tidewake::Gameplay
{

// The solid parts of a harbour model (quays, houses, breakwater, lighthouse, hills) as boxes in the model's
// own coordinates, so the voyage camera can keep out of them wherever the harbour has moved.
class HarbourSolids : public Engine::Component
{
public:
    struct Box
    {
        glm::vec3 m_Min{0.0f};
        glm::vec3 m_Max{0.0f};
    };

    std::vector<Box> m_Boxes;

    // The share (0 to 1) of the world segment from `from` to `to` before it comes within `margin` of a box;
    // boxes that already hold `from` are passed over, as nothing can be done about them.
    float ClearShare(glm::vec3 from, glm::vec3 to, float margin) const;
    // Whether the world point lies within `margin` of a box.
    bool Contains(glm::vec3 point, float margin) const;
};

} // namespace Brelto::Tidewake::Gameplay
