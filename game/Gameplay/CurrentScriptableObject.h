#pragma once

#include "engine/Assets/AssetDatabase.h"

#include <string>

namespace Brelto::Tidewake::Gameplay
{

// A sea-current strength band: the icon shown for the currents of that band.
class CurrentScriptableObject
{
public:
    static constexpr const char* ASSET_TYPE = "currents";

    static CurrentScriptableObject Load(const Engine::AssetReader& reader);

    const std::string& Name() const { return m_Name; }
    const std::string& CurrentSprite() const { return m_CurrentSprite; }

    std::string m_Name;
    std::string m_CurrentSprite;
};

} // namespace Brelto::Tidewake::Gameplay
