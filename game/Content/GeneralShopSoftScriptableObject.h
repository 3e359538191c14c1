/*
 * Declares the coin pack, which adds only its loader and its Grant to the shared pack purchase.
 */
#pragma once

#include "game/Content/GeneralShopPackScriptableObject.h"

#include <memory>

namespace Brelto::Tidewake::Interfaces
{

// A pack of coins, sold for diamonds.
class GeneralShopSoftScriptableObject : public GeneralShopPackScriptableObject
{
public:
    // ReadItem matches the asset's "class" field against this text.
    static constexpr const char* CLASS_NAME = "GeneralShopSoftScriptableObject";

    static std::shared_ptr<GeneralShopSoftScriptableObject> FromAsset(const Engine::AssetReader& reader);

protected:
    void Grant() const override;
};

} // namespace Brelto::Tidewake::Interfaces
