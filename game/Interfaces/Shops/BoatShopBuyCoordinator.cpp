/*
 * Shows what a boat costs, whether it is owned and why a purchase failed. ManagePrices stores the
 * two prices that ManagePriceColors later compares with the balances, so it has to run first when
 * the boat changes. The lock state swaps the price block and the owned mark, while the empty state
 * switches their common root off.
 */
#include "game/Interfaces/Shops/BoatShopBuyCoordinator.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Text.h"
#include "game/Data/Currencies.h"
#include "game/Game/LibraryManager.h"
#include "game/Tools/LocalizationManager.h"
#include "game/Tools/ScaleAnimation.h"

namespace Brelto::Tidewake::Interfaces
{

void BoatShopBuyCoordinator::ManagePrices(int softPrice, int hardPrice)
{
    // Stored even when a text is not set, because the colours are worked out from these fields.
    // The colours themselves are left to ManagePriceColors.
    m_SoftPrice = softPrice;
    m_HardPrice = hardPrice;
    if (Engine::UI::Text* text = m_SoftText.Get())
    {
        text->m_Text = Tools::LocalizationManager::FormatBigNumber(softPrice) + SPRITE_ASSET_COIN;
    }
    if (Engine::UI::Text* text = m_HardText.Get())
    {
        text->m_Text = Tools::LocalizationManager::FormatBigNumber(hardPrice) + SPRITE_ASSET_DIAMOND;
    }
    // A refusal concerned the prices shown before, so new prices clear it.
    ShowMessage("");
}

void BoatShopBuyCoordinator::ManagePriceColors()
{
    const auto* library = Game::LibraryManager::Instance();
    if (library == nullptr)
    {
        // The materials come from the library; without it the texts keep the look they have.
        return;
    }
    if (Engine::UI::Text* text = m_SoftText.Get())
    {
        // An exact balance pays: 500 coins for a price of 500 gives the coin look, 499 the
        // no-currency look.
        text->m_FontMaterial = Data::Currencies::GetSoftCurrency() >= m_SoftPrice
                                   ? library->m_SoftCurrencyFontMaterial
                                   : library->m_NoCurrencyFontMaterial;
    }
    if (Engine::UI::Text* text = m_HardText.Get())
    {
        text->m_FontMaterial = Data::Currencies::GetHardCurrency() >= m_HardPrice
                                   ? library->m_HardCurrencyFontMaterial
                                   : library->m_NoCurrencyFontMaterial;
    }
}

void BoatShopBuyCoordinator::ManageVisual(bool withAnimation, bool isLock)
{
    // The field starts locked, so a first boat that is not owned changes nothing here and relies
    // on the layout having started with the price block shown and the mark hidden.
    if (isLock == m_IsLock)
    {
        return;
    }
    m_IsLock = isLock;
    // Played forward, the buy animation removes the price block and the owned one brings the mark in.
    for (Tools::ScaleAnimation* animation : {m_BuyScaleAnimation.Get(), m_UnlockedScaleAnimation.Get()})
    {
        if (animation != nullptr)
        {
            animation->Initialization(withAnimation, isLock);
        }
    }
}

void BoatShopBuyCoordinator::ManageEmpty(bool isEmpty)
{
    m_IsEmpty = isEmpty;
    if (Engine::GameObject* prices = m_PriceRoot.Get())
    {
        prices->SetActive(!isEmpty);
    }
    if (Engine::GameObject* empty = m_EmptyRoot.Get())
    {
        empty->SetActive(isEmpty);
    }
    ShowMessage("");
}

// An empty message also hides the chip behind the text, which is how the other methods clear it.
void BoatShopBuyCoordinator::ShowMessage(const std::string& message)
{
    if (Engine::UI::Text* text = m_MessageText.Get())
    {
        text->m_Text = message;
    }
    if (Engine::GameObject* root = m_MessageRoot.Get())
    {
        root->SetActive(!message.empty());
    }
}

} // namespace Brelto::Tidewake::Interfaces
