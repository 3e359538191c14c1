/*
 * Loads a strength band from its asset; the sprite is read with a fallback value, the name without
 * one.
 */
#include "game/Gameplay/CurrentScriptableObject.h"

namespace Brelto::Tidewake::Gameplay
{

CurrentScriptableObject CurrentScriptableObject::Load(const Engine::AssetReader& reader)
{
    CurrentScriptableObject preset;
    preset.m_Name = reader.Get<std::string>("name");
    preset.m_CurrentSprite = reader.Get<std::string>("m_CurrentSprite", "");
    return preset;
}

} // namespace Brelto::Tidewake::Gameplay
