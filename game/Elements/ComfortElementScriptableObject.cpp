/*
 * Reads the accessory type, the one field this element class adds to the common ones, from the
 * asset.
 */
#include "game/Elements/ComfortElementScriptableObject.h"

#include "game/Data/EnumerationNames.h"

namespace Brelto::Tidewake::Elements
{

void ComfortElementScriptableObject::ReadTypeFields(const Engine::AssetReader& reader)
{
    m_AccessoryType = Data::EnumerationNames::Read<Data::AccessoryType>(reader, "m_AccessoryType");
}

} // namespace Brelto::Tidewake::Elements
