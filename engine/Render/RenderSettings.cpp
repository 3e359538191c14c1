/*
 * Gives new settings a grey sky material of their own, and looks up the first active and enabled
 * settings of a scene; Find returns null when there are none.
 */
#include "engine/Render/RenderSettings.h"

#include "engine/Core/Scene.h"
#include "engine/Render/Material.h"

namespace Engine
{

RenderSettings::RenderSettings() : m_Skybox(Material::Create(ShaderType::Sky))
{
    m_Skybox->SetColor("_UpColor", Color{0.6f, 0.6f, 0.6f, 1.0f});
    m_Skybox->SetColor("_DownColor", Color{0.9f, 0.9f, 0.9f, 1.0f});
}

RenderSettings* RenderSettings::Find(const Scene& scene)
{
    for (RenderSettings* settings : scene.FindObjectsOfType<RenderSettings>())
    {
        if (settings->IsActiveAndEnabled())
        {
            return settings;
        }
    }
    return nullptr;
}

} // namespace Engine
