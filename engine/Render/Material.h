#pragma once

#include "engine/Math/Mathf.h"

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

namespace Engine
{

class Texture;

// The shading programs a material can use. Each reads the material properties named below by their
// uniform names; properties a material does not set take the defaults given.
//   Lit:      one directional light + ambient, flat-shaded unless _FlatShading is 0. _BaseColor (white) x
//             vertex colour x _MainTex (white); fog.
//   Unlit:    _BaseColor x vertex colour x _MainTex; fog.
//   Sky:      gradient over the view directions from _DownColor (straight down) to _UpColor (overhead),
//             an even mix at the horizon; _Exponent (1) shapes the blend. Orthographic cameras see it from
//             the bottom to the top of their view. Drawn behind everything by cameras that clear to the sky.
//             With _HorizonHeight (0) above 0 it is a hazy horizon instead: _HorizonColor at the horizon,
//             deepening to _UpColor at that height of the view direction (_Exponent shapes it), and to
//             _DownColor as far below (or as far as _HorizonDepth, when above 0).
//   Water:    lit; colour from _SecondColor (troughs) to _BaseColor (crests) by the local height over
//             _HeightRange (1); foam (_FoamColor, white) fades in between _FoamLimit.x and _FoamLimit.y of
//             that blend (no foam unless y > x); fog.
//   Route:    unlit; _FillColor where the texture coordinate u x 100 is at most _FillRate (100), else
//             _EmptyColor.
//   Particle: unlit vertex colour x _BaseColor, blended.
enum class ShaderType
{
    Lit,
    Unlit,
    Sky,
    Water,
    Route,
    Particle,
};

// Named shader properties of one look, shared by every renderer that holds it.
class Material
{
public:
    explicit Material(ShaderType shader = ShaderType::Lit);
    static std::shared_ptr<Material> Create(ShaderType shader = ShaderType::Lit);
    std::shared_ptr<Material> Clone() const;

    ShaderType GetShader() const { return m_Shader; }
    void SetShader(ShaderType shader) { m_Shader = shader; }

    void SetColor(const std::string& name, Color color);
    // The colour set under `name`; opaque black when none was set.
    Color GetColor(const std::string& name) const;
    bool HasColor(const std::string& name) const { return m_Colors.count(name) != 0; }
    void SetFloat(const std::string& name, float value);
    // 0 when none was set.
    float GetFloat(const std::string& name) const;
    bool HasFloat(const std::string& name) const { return m_Floats.count(name) != 0; }
    void SetVector(const std::string& name, glm::vec4 value);
    glm::vec4 GetVector(const std::string& name) const;
    bool HasVector(const std::string& name) const { return m_Vectors.count(name) != 0; }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;

    // The main texture (_MainTex) and its placement: uv x scale + offset.
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MAIN_TEXTURE, std::move(texture)); }
    std::shared_ptr<Texture> GetMainTexture() const { return GetTexture(MAIN_TEXTURE); }
    void SetMainTextureOffset(glm::vec2 offset) { m_MainTextureOffset = offset; }
    glm::vec2 GetMainTextureOffset() const { return m_MainTextureOffset; }
    void SetMainTextureScale(glm::vec2 scale) { m_MainTextureScale = scale; }
    glm::vec2 GetMainTextureScale() const { return m_MainTextureScale; }

    // Blended over what is behind it, drawn after the opaque objects, back to front.
    void SetTransparent(bool transparent) { m_Transparent = transparent; }
    bool IsTransparent() const { return m_Transparent; }
    // Both faces drawn and lit from either side (sails, flags).
    void SetDoubleSided(bool doubleSided) { m_DoubleSided = doubleSided; }
    bool IsDoubleSided() const { return m_DoubleSided; }
    // Seen through the scene's fog (the default), or drawn as it is: what stands in the sky beyond the fog
    // (clouds, the moon, the stars) would otherwise melt into it.
    void SetFogged(bool fogged) { m_Fogged = fogged; }
    bool IsFogged() const { return m_Fogged; }

    static constexpr const char* BASE_COLOR = "_BaseColor";
    static constexpr const char* MAIN_TEXTURE = "_MainTex";

    const std::map<std::string, Color>& GetColors() const { return m_Colors; }
    const std::map<std::string, float>& GetFloats() const { return m_Floats; }
    const std::map<std::string, glm::vec4>& GetVectors() const { return m_Vectors; }
    const std::map<std::string, std::shared_ptr<Texture>>& GetTextures() const { return m_Textures; }

private:
    ShaderType m_Shader;
    std::map<std::string, Color> m_Colors;
    std::map<std::string, float> m_Floats;
    std::map<std::string, glm::vec4> m_Vectors;
    std::map<std::string, std::shared_ptr<Texture>> m_Textures;
    glm::vec2 m_MainTextureOffset{0.0f};
    glm::vec2 m_MainTextureScale{1.0f};
    bool m_Transparent = false;
    bool m_DoubleSided = false;
    bool m_Fogged = true;
};

} // namespace Engine
