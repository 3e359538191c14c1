#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "game/Elements/ElementScriptableObject.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Brelto::Tidewake::Elements
{

// Loads element assets by name on first use and hands out the same object to every list and prerequisite
// that names it.
class ElementAssetCache
{
public:
    explicit ElementAssetCache(const Engine::AssetDatabase& assets) : m_Assets(assets) {}

    // Throws Engine::AssetError naming `from`'s file and `field` for a missing element, the element's own
    // file for a problem inside it, and the element for a prerequisite chain that loops.
    std::shared_ptr<const ElementScriptableObject>
    Get(const std::string& name, const Engine::AssetReader& from, const std::string& field);
    ElementScriptableObject::ElementResolver Resolver();

    const std::map<std::string, std::shared_ptr<const ElementScriptableObject>>& Loaded() const
    {
        return m_Loaded;
    }

private:
    const Engine::AssetDatabase& m_Assets;
    std::map<std::string, std::shared_ptr<const ElementScriptableObject>> m_Loaded;
    std::set<std::string> m_Loading;
};

} // namespace Brelto::Tidewake::Elements
