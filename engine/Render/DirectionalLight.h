#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Mathf.h"

namespace Engine
{

// Sunlight shining along its object's forward axis. The first active one in the scene lights it.
class DirectionalLight : public Component
{
public:
    Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    float m_Intensity = 1.0f;

    void SetIntensity(float intensity) { m_Intensity = intensity; }
    float GetIntensity() const { return m_Intensity; }
};

} // namespace Engine
