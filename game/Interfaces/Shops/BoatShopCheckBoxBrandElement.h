#pragma once

#include "game/Data/Enumerations.h"
#include "game/Interfaces/Shops/BaseBoatShopCheckBoxElement.h"

namespace Brelto::Tidewake::Interfaces
{

// The check box of one brand in the filter panel.
class BoatShopCheckBoxBrandElement : public BaseBoatShopCheckBoxElement
{
public:
    static inline Engine::Event<Data::BoatBrand, bool> OnToggleValueChanged;

    Data::BoatBrand m_BoatBrand = Data::BoatBrand::Outremer;

    void ManageVisual(bool active) override;
};

} // namespace Brelto::Tidewake::Interfaces
