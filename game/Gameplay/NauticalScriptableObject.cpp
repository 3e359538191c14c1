/*
 * Builds a wind band from its asset record, reading the name without a default and the sprite with
 * an empty one.
 */
#include "game/Gameplay/NauticalScriptableObject.h"

namespace Brelto::Tidewake::Gameplay
{

NauticalScriptableObject NauticalScriptableObject::Load(const Engine::AssetReader& reader)
{
    NauticalScriptableObject preset;
    preset.m_Name = reader.Get<std::string>("name");
    preset.m_NauticalSprite = reader.Get<std::string>("m_NauticalSprite", "");
    return preset;
}

} // namespace Brelto::Tidewake::Gameplay
