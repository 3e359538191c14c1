#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <string>

namespace Engine
{
class GameObject;
}

namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Tools
{
class ScaleAnimation;
}

namespace Brelto::Tidewake::Interfaces
{

// The boat shop's price block: the coin and diamond prices of the boat shown, each in the currency's look
// when the balance pays it and greyed out otherwise; the block gives way to the owned mark once the boat is
// owned, and both give way to an empty result when a filter leaves no boat.
class BoatShopBuyCoordinator : public Engine::Component
{
public:
    static constexpr const char* SPRITE_ASSET_COIN = " <sprite name=\"Coin\">";
    static constexpr const char* SPRITE_ASSET_DIAMOND = " <sprite name=\"Diamond\">";

    Engine::Ref<Tools::ScaleAnimation> m_BuyScaleAnimation;
    Engine::Ref<Tools::ScaleAnimation> m_UnlockedScaleAnimation;
    Engine::Ref<Engine::UI::Text> m_SoftText;
    Engine::Ref<Engine::UI::Text> m_HardText;
    // Holds the price block and the owned mark.
    Engine::Ref<Engine::GameObject> m_PriceRoot;
    // Shown instead of both when a filter leaves no boat.
    Engine::Ref<Engine::GameObject> m_EmptyRoot;
    // Why the last purchase was refused; empty after a successful one or a new boat.
    Engine::Ref<Engine::UI::Text> m_MessageText;
    // Holds the message; shown only while there is one.
    Engine::Ref<Engine::GameObject> m_MessageRoot;

    void ManagePrices(int softPrice, int hardPrice);
    // Each price in the look of its currency when the balance pays it, in the no-currency look otherwise.
    void ManagePriceColors();
    // Nothing when the lock state is the one shown; otherwise the price block and the owned mark swap.
    void ManageVisual(bool withAnimation, bool isLock);
    // The empty result of a filter that leaves no boat (or the prices again).
    void ManageEmpty(bool isEmpty);
    void ShowMessage(const std::string& message);

    bool IsLock() const { return m_IsLock; }
    bool IsEmpty() const { return m_IsEmpty; }
    int SoftPrice() const { return m_SoftPrice; }
    int HardPrice() const { return m_HardPrice; }

private:
    bool m_IsLock = true;
    bool m_IsEmpty = false;
    int m_SoftPrice = 0;
    int m_HardPrice = 0;
};

} // namespace Brelto::Tidewake::Interfaces
