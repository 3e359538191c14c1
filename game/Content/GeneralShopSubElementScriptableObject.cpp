/*
 * Fills the fields common to shop items; loaders of derived classes call it before reading their
 * own.
 */
#include "game/Content/GeneralShopSubElementScriptableObject.h"

namespace Brelto::Tidewake::Interfaces
{

void GeneralShopSubElementScriptableObject::ReadItemFields(const Engine::AssetReader& reader)
{
    // Only the name has no fallback; the other texts may be absent.
    m_Name = reader.Get<std::string>("name");
    m_Visual = reader.Get<std::string>("m_Visual", "");
    m_LocalizationTitleKey = reader.Get<std::string>("m_LocalizationTitleKey", "");
    m_LocalizationDescriptionKey = reader.Get<std::string>("m_LocalizationDescriptionKey", "");
}

} // namespace Brelto::Tidewake::Interfaces
