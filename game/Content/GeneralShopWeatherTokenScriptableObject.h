#pragma once

#include "game/Content/GeneralShopPackScriptableObject.h"

#include <memory>

namespace Brelto::Tidewake::Interfaces
{

// A pack of weather tokens, added even beyond the usual maximum, sold for diamonds.
class GeneralShopWeatherTokenScriptableObject : public GeneralShopPackScriptableObject
{
public:
    static constexpr const char* CLASS_NAME = "GeneralShopWeatherTokenScriptableObject";

    static std::shared_ptr<GeneralShopWeatherTokenScriptableObject>
    FromAsset(const Engine::AssetReader& reader);

protected:
    void Grant() const override;
};

} // namespace Brelto::Tidewake::Interfaces
