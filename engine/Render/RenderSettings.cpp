#include "engine/Render/RenderSettings.h"

#include "engine/Core/Scene.h"
#include "engine/Render/Material.h"

namespace Engine
{

RenderSettings::RenderSettings() : m_Skybox(Material::Create(ShaderType::Sky))
{
    m_Skybox->SetColor("_UpColor", Color::FromHex(0x5FC3E4));
    m_Skybox->SetColor("_DownColor", Color::FromHex(0xF4EBD6));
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
