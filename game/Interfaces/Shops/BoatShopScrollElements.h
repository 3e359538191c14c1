#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"

#include <vector>

namespace Brelto::Tidewake::Interfaces
{

class BaseBoatShopElement;

// The filter panel's content and the filter being edited: the hull types and brands allowed and the size
// range. Every show starts from a filter that allows everything; Validate applies it to the boat row,
// Reset puts every control back and applies at once.
class BoatShopScrollElements : public Engine::Component
{
public:
    std::vector<Engine::Ref<BaseBoatShopElement>> m_BoatShopElements;

    void Initialization();
    void Stop();

    Data::BoatType BoatTypes() const { return m_BoatTypes; }
    Data::BoatBrand BoatBrands() const { return m_BoatBrands; }
    int MinSize() const { return m_MinSize; }
    int MaxSize() const { return m_MaxSize; }

private:
    void ApplyFilter() const;
    void ResetButton_OnButtonClicked();

    Data::BoatType m_BoatTypes = static_cast<Data::BoatType>(0);
    Data::BoatBrand m_BoatBrands = static_cast<Data::BoatBrand>(0);
    int m_MinSize = 0;
    int m_MaxSize = 0;
    std::vector<Engine::Subscription> m_Subscriptions;
};

} // namespace Brelto::Tidewake::Interfaces
