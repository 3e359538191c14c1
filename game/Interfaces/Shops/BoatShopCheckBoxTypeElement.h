#pragma once

#include "game/Data/Enumerations.h"
#include "game/Interfaces/Shops/BaseBoatShopCheckBoxElement.h"

namespace Brelto::Tidewake::Interfaces
{

// The check box of one hull type in the filter panel.
class BoatShopCheckBoxTypeElement : public BaseBoatShopCheckBoxElement
{
public:
    static inline Engine::Event<Data::BoatType, bool> OnToggleValueChanged;

    Data::BoatType m_BoatType = Data::BoatType::Monocoque;

    void ManageVisual(bool active) override;
};

} // namespace Brelto::Tidewake::Interfaces
