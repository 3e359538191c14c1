#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Mathf.h"

#include <memory>

namespace Engine
{

class Material;
class Scene;

enum class FogMode
{
    Linear,
    Exponential,
    ExponentialSquared,
};

// Scene-wide look: the sky, the fog and the ambient light. One per scene (the first found is used); a scene
// without one has no sky gradient, no fog and a soft grey ambient.
class RenderSettings : public Component
{
public:
    RenderSettings();

    // A Sky material (ShaderType::Sky) with _UpColor and _DownColor; may be replaced or edited.
    std::shared_ptr<Material> m_Skybox;
    bool m_Fog = false;
    FogMode m_FogMode = FogMode::Linear;
    Color m_FogColor{0.75f, 0.85f, 0.9f, 1.0f};
    // Exponential modes.
    float m_FogDensity = 0.01f;
    // Linear mode: no fog nearer than the start, only fog beyond the end (distances from the camera).
    float m_FogStartDistance = 0.0f;
    float m_FogEndDistance = 300.0f;
    Color m_AmbientLight{0.4f, 0.4f, 0.45f, 1.0f};

    static RenderSettings* Find(const Scene& scene);
};

} // namespace Engine
