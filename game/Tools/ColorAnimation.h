#pragma once

#include "engine/Core/Ref.h"
#include "engine/Math/Mathf.h"
#include "engine/UI/Graphic.h"
#include "game/Tools/BaseAnimation.h"

namespace Brelto::Tidewake::Tools
{

// Fades an image (or a text) between two colours; the eased value is clamped.
class ColorAnimation : public BaseAnimation
{
public:
    Engine::Ref<Engine::UI::Graphic> m_TargetImage;
    Engine::Color m_StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color m_EndColor{1.0f, 1.0f, 1.0f, 1.0f};

    void ManageAnimation(float lerpValue, float value) override;
};

} // namespace Brelto::Tidewake::Tools
