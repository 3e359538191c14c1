/*
 * Loads each element once, going back through the resolver to load its prerequisite before it is
 * finished. Completed elements are kept in m_Loaded, and names still being built in m_Loading.
 */
#include "game/Elements/ElementAssetCache.h"

namespace Brelto::Tidewake::Elements
{

std::shared_ptr<const ElementScriptableObject>
ElementAssetCache::Get(const std::string& name, const Engine::AssetReader& from, const std::string& field)
{
    if (auto it = m_Loaded.find(name); it != m_Loaded.end())
    {
        return it->second;
    }
    const Engine::DataAsset& asset =
        m_Assets.RequireData(ElementScriptableObject::ASSET_TYPE, name, from.File(), field);
    // A name already being loaded means a loop: if A needs B and B needs A, the second request for
    // A throws here, and the outer calls then clear B and A.
    if (!m_Loading.insert(name).second)
    {
        throw Engine::AssetError(asset.m_File.string(), "m_ElementImprovementData.m_UnlockableElement",
                                 "the prerequisites of \"" + name + "\" lead back to it");
    }
    std::shared_ptr<const ElementScriptableObject> element;
    try
    {
        element = ElementScriptableObject::FromAsset(Engine::AssetReader(asset), Resolver());
    }
    catch (...)
    {
        // Otherwise a later request for this name would be mistaken for a loop.
        m_Loading.erase(name);
        throw;
    }
    m_Loading.erase(name);
    m_Loaded.emplace(name, element);
    return element;
}

ElementScriptableObject::ElementResolver ElementAssetCache::Resolver()
{
    return [this](const std::string& name, const Engine::AssetReader& from, const std::string& field)
    {
        return Get(name, from, field);
    };
}

} // namespace Brelto::Tidewake::Elements
