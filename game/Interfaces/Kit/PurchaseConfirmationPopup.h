#pragma once

#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterfacePopup.h"
#include "game/Interfaces/Kit/PurchaseConfirmation.h"

#include <functional>

namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The one question every dear purchase asks: its price and the balance left after, "Buy" or "Cancel".
// The back key and "Cancel" close it and nothing is bought; any other way it closes drops the purchase too.
class PurchaseConfirmationPopup : public BaseInterfacePopup
{
public:
    Engine::Ref<Engine::UI::Text> m_Text;

    static void BuildLayout(LayoutKit& kit);

    // Shows the price and keeps the purchase until "Buy".
    void Ask(PurchaseConfirmation::Currency currency, int price, std::function<void()> buy);
    // "Buy": the popup closes, then the purchase runs (its own checks, payment and feedback).
    void Accept();
    // "Cancel".
    void Decline();

    void Hide() override;
    void Relocalize() override;

    bool IsAsking() const { return static_cast<bool>(m_Buy); }
    // The question as shown, for a price in a currency with a balance held.
    static std::string Question(PurchaseConfirmation::Currency currency, int price, int balance);

private:
    std::function<void()> m_Buy;
    PurchaseConfirmation::Currency m_Currency = PurchaseConfirmation::Currency::Coins;
    int m_Price = 0;
};

} // namespace Brelto::Tidewake::Interfaces
