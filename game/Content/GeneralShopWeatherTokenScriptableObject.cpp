/*
 * Loads a weather token pack through the shared pack fields and adds its tokens on purchase.
 */
#include "game/Content/GeneralShopWeatherTokenScriptableObject.h"

#include "game/Data/Currencies.h"

namespace Brelto::Tidewake::Interfaces
{

std::shared_ptr<GeneralShopWeatherTokenScriptableObject>
GeneralShopWeatherTokenScriptableObject::FromAsset(const Engine::AssetReader& reader)
{
    auto pack = std::make_shared<GeneralShopWeatherTokenScriptableObject>();
    pack->ReadPackFields(reader);
    return pack;
}

// Called by BuyElement inside its preference batch, together with the removal of the price.
void GeneralShopWeatherTokenScriptableObject::Grant() const
{
    Data::Currencies::AddWeatherTokenCurrency(m_Quantity, true);
}

} // namespace Brelto::Tidewake::Interfaces
