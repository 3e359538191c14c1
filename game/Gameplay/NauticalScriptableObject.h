#pragma once

#include "engine/Assets/AssetDatabase.h"

#include <string>

namespace Brelto::Tidewake::Gameplay
{

// A wind-force band: the icon shown for the winds of that band.
class NauticalScriptableObject
{
public:
    static constexpr const char* ASSET_TYPE = "nautical";

    static NauticalScriptableObject Load(const Engine::AssetReader& reader);

    const std::string& Name() const { return m_Name; }
    const std::string& NauticalSprite() const { return m_NauticalSprite; }

    std::string m_Name;
    std::string m_NauticalSprite;
};

} // namespace Brelto::Tidewake::Gameplay
