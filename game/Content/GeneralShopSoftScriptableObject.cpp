/*
 * Loads a coin pack through the shared pack fields and adds its coins when BuyElement of the base
 * class has found enough diamonds.
 */
#include "game/Content/GeneralShopSoftScriptableObject.h"

#include "game/Data/Currencies.h"

namespace Brelto::Tidewake::Interfaces
{

std::shared_ptr<GeneralShopSoftScriptableObject>
GeneralShopSoftScriptableObject::FromAsset(const Engine::AssetReader& reader)
{
    auto pack = std::make_shared<GeneralShopSoftScriptableObject>();
    pack->ReadPackFields(reader);
    return pack;
}

void GeneralShopSoftScriptableObject::Grant() const
{
    Data::Currencies::AddSoftCurrency(m_Quantity);
}

} // namespace Brelto::Tidewake::Interfaces
