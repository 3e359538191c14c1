/*
 * Fills the engine type from the asset, the value that GetElementTypeID then returns as the
 * element's type.
 */
#include "game/Elements/EngineElementScriptableObject.h"

#include "game/Data/EnumerationNames.h"

namespace Brelto::Tidewake::Elements
{

void EngineElementScriptableObject::ReadTypeFields(const Engine::AssetReader& reader)
{
    m_EngineType = Data::EnumerationNames::Read<Data::EngineType>(reader, "m_EngineType");
}

} // namespace Brelto::Tidewake::Elements
