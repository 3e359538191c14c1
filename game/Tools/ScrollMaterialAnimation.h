#pragma once

#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"
#include "game/Tools/BaseAnimation.h"

#include <glm/glm.hpp>

namespace Brelto::Tidewake::Tools
{

// Scrolls the texture of an image (a water or cloud pattern) by exactly m_Offsets over one play; a
// reversed play scrolls it back by the same amount. The texture is back at (0, 0) after a reset or a stop.
class ScrollMaterialAnimation : public BaseAnimation
{
public:
    Engine::Ref<Engine::UI::Image> m_TargetMaterial;
    glm::vec2 m_Offsets{0.0f, 0.0f};

    void ResetValue() override;
    void Stop() override;
    void ManageAnimation(float lerpValue, float value) override;

private:
    float m_LastLerpValue = 0.0f;
};

} // namespace Brelto::Tidewake::Tools
