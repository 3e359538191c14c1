/*
 * Holds the behaviour shared by all item slots: it keeps the item, draws its picture and title,
 * and passes a press of the slot's button on as the class-wide tap event. Initializtion starts a
 * slot and Stop ends it.
 */
#include "game/Interfaces/Shops/GeneralShopElement.h"

#include "engine/Services/Localization.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "engine/UI/Utf8.h"
#include "game/Content/GeneralShopSubElementScriptableObject.h"
#include "game/Interfaces/Shops/GeneralShopButton.h"

#include <algorithm>
#include <cstdio>

namespace Brelto::Tidewake::Interfaces
{

std::string GeneralShopElement::SpriteName(const std::string& visual)
{
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and pass
    // as ASCII. An empty name also returns unchanged.
    if (std::all_of(visual.begin(), visual.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    {
        return visual;
    }
    std::string name = "emoji";
    for (const char32_t codePoint : Engine::UI::Utf8::Decode(visual))
    {
        char hex[16];
        // Each code point is added in lower-case hex, so U+2600 followed by U+FE0F gives
        // "emoji-2600-fe0f".
        std::snprintf(hex, sizeof(hex), "-%x", static_cast<unsigned>(codePoint));
        name += hex;
    }
    return name;
}

void GeneralShopElement::Initializtion(std::shared_ptr<const GeneralShopSubElementScriptableObject> item)
{
    m_GeneralShopElementData = std::move(item);
    // The item must be stored first, as drawing reads it. The call is virtual, so derived slots
    // draw their own parts too.
    ManageVisual();
    if (GeneralShopButton* button = m_GeneralShopButton.Get())
    {
        button->EnableButton();
        m_ButtonSubscription = button->OnButtonClicked.Subscribe(
            [this] { OnButtonClicked.Invoke(m_GeneralShopElementData.get()); }, this);
    }
}

void GeneralShopElement::ManageVisual()
{
    const GeneralShopSubElementScriptableObject* item = m_GeneralShopElementData.get();
    if (item == nullptr)
    {
        return;
    }
    if (Engine::UI::Image* image = m_Image.Get())
    {
        image->m_Sprite = SpriteName(item->m_Visual);
    }
    if (Engine::UI::Text* title = m_TitleText.Get())
    {
        title->m_Text = Engine::Localization::Instance().GetString(item->m_LocalizationTitleKey);
    }
}

void GeneralShopElement::Stop()
{
    // The item is kept, so only taps end here.
    m_ButtonSubscription.Reset();
    if (GeneralShopButton* button = m_GeneralShopButton.Get())
    {
        button->DisableButton();
    }
}

} // namespace Brelto::Tidewake::Interfaces
