/*
 * Fills the structure's own type, which GetElementTypeID returns, and the structure type it
 * impacts, both read from the asset through the same enumeration.
 */
#include "game/Elements/StructureElementScriptableObject.h"

#include "game/Data/EnumerationNames.h"

namespace Brelto::Tidewake::Elements
{

void StructureElementScriptableObject::ReadTypeFields(const Engine::AssetReader& reader)
{
    m_StructureType = Data::EnumerationNames::Read<Data::StructureType>(reader, "m_StructureType");
    m_ImpactedStructureType =
        Data::EnumerationNames::Read<Data::StructureType>(reader, "m_ImpactedStructureType");
}

} // namespace Brelto::Tidewake::Elements
