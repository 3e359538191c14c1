/*
 * Stores a material's properties in separate maps by value type, keyed by name. Names are not
 * checked against the shader, and the same name may exist in several maps at once. Getters return
 * a fixed fallback for a missing name, which can differ from the shader's own default: an unset
 * _Exponent reads as 0 here but counts as 1 when shading. The Has methods tell the cases apart.
 */
#include "engine/Render/Material.h"

#include "engine/Render/Texture.h"

namespace Engine
{

Material::Material(ShaderType shader) : m_Shader(shader)
{
    // Applied only at construction; SetShader leaves both flags as they are.
    m_Transparent = shader == ShaderType::Particle;
    m_DoubleSided = shader == ShaderType::Particle;
}

std::shared_ptr<Material> Material::Create(ShaderType shader)
{
    return std::make_shared<Material>(shader);
}

std::shared_ptr<Material> Material::Clone() const
{
    // The property maps are copied, so later sets on the clone leave the original alone, but both
    // hold the same Texture objects.
    return std::make_shared<Material>(*this);
}

void Material::SetColor(const std::string& name, Color color)
{
    m_Colors[name] = color;
}

Color Material::GetColor(const std::string& name) const
{
    const auto it = m_Colors.find(name);
    return it != m_Colors.end() ? it->second : Color{};
}

void Material::SetFloat(const std::string& name, float value)
{
    m_Floats[name] = value;
}

float Material::GetFloat(const std::string& name) const
{
    const auto it = m_Floats.find(name);
    return it != m_Floats.end() ? it->second : 0.0f;
}

void Material::SetVector(const std::string& name, glm::vec4 value)
{
    m_Vectors[name] = value;
}

glm::vec4 Material::GetVector(const std::string& name) const
{
    const auto it = m_Vectors.find(name);
    return it != m_Vectors.end() ? it->second : glm::vec4(0.0f);
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture)
{
    // A null texture still creates an entry, though GetTexture returns null either way.
    m_Textures[name] = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const
{
    const auto it = m_Textures.find(name);
    return it != m_Textures.end() ? it->second : nullptr;
}

} // namespace Engine
