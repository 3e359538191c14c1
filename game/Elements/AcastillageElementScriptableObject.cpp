/*
 * Reads the sail type, the one field this element class adds to the common ones, from the asset.
 */
#include "game/Elements/AcastillageElementScriptableObject.h"

#include "game/Data/EnumerationNames.h"

namespace Brelto::Tidewake::Elements
{

void AcastillageElementScriptableObject::ReadTypeFields(const Engine::AssetReader& reader)
{
    m_SailType = Data::EnumerationNames::Read<Data::SailType>(reader, "m_SailType");
}

} // namespace Brelto::Tidewake::Elements
