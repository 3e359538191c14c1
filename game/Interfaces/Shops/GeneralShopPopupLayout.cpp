/*
 * Builds the popup's screen from kit pieces and keeps references to the parts that the popup
 * rewrites or switches later. The picture, quantity and description hang from the top edge of the
 * body, while the price, message and bottom row are placed from its lower edge. Texts created with
 * an empty key are filled by the popup once an item is set.
 */
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Shops/GeneralShopBuyButton.h"
#include "game/Interfaces/Shops/GeneralShopPopup.h"

namespace Brelto::Tidewake::Interfaces
{

void GeneralShopPopup::BuildLayout(LayoutKit& kit)
{
    using Engine::GameObject;
    LayoutKit::PopupParts parts;
    auto& popup = kit.Popup<GeneralShopPopup>(Data::PopupType::GeneralShop, "", 1200.0f, true, parts);
    // The frame's title shows the item's name.
    for (Engine::Transform* child : parts.m_Card->GetTransform().GetChildren())
    {
        // The title belongs to the frame, so it is found by its node name. If no child has that
        // name the reference stays unset, and the popup skips the title when it writes its texts.
        if (child->GetGameObject().GetName() == "Title")
        {
            popup.m_LocalizationTitle = LayoutKit::TextRefOf(child->GetGameObject());
        }
    }
    GameObject& body = *parts.m_Body;
    GameObject& disc = kit.PlacedNode(body, "Picture", {0.5f, 1.0f}, {0.0f, -112.0f}, {208.0f, 208.0f});
    // The radius of 104 is half of the node's 208, which makes the panel a circle. Change both
    // together.
    LayoutKit::Panel(disc, Style::SURFACE, 104.0f, true, false);
    GameObject& picture = kit.Icon(disc, "", Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 0.0f}, 136.0f);
    popup.m_Image = picture.GetComponent<Engine::UI::Image>()->SelfRef<Engine::UI::Image>();
    popup.m_QuantityText =
        LayoutKit::TextRefOf(kit.TextNode(body, "Quantity", "", Style::NUMBER.Sized(60.0f), Style::INK,
                                          {0.5f, 1.0f}, {0.0f, -276.0f}, {800.0f, 88.0f}));
    popup.m_LocalizationDescription =
        LayoutKit::TextRefOf(kit.TextNode(body, "Description", "", Style::BODY.Sized(36.0f), Style::INK,
                                          {0.5f, 1.0f}, {0.0f, -420.0f}, {800.0f, 176.0f}));

    // The locked panel, the buy button and the granted card share this place, 80 above the bottom
    // edge. ManageVisual decides which of them is active.
    GameObject& lock = kit.PlacedNode(body, "Locked", {0.5f, 0.0f}, {0.0f, 80.0f}, {840.0f, 144.0f});
    LayoutKit::Panel(lock, Style::TRACK, Style::RADIUS_SMALL, false, false);
    kit.Icon(lock, "mdi-lock", Style::INK_SOFT, {0.0f, 0.5f}, {64.0f, 0.0f}, 56.0f);
    // The position is that of the text's centre: 116 is the left edge, clear of the icon that ends
    // at 64 + 28 = 92, and 320 is half of the width of 640.
    popup.m_LockText = LayoutKit::TextRefOf(kit.TextNode(lock, "Text", "", Style::BODY_MEDIUM.Sized(32.0f),
                                                         Style::INK, {0.0f, 0.5f}, {116.0f + 320.0f, 0.0f},
                                                         {640.0f, 104.0f}, Engine::UI::TextAlignment::Left));
    popup.m_LockVisual = lock.SelfRef();
    popup.m_PriceText =
        LayoutKit::TextRefOf(kit.TextNode(body, "Price", "", Style::NUMBER.Sized(48.0f), Style::INK,
                                          {0.5f, 0.0f}, {0.0f, 340.0f}, {800.0f, 72.0f}));
    popup.m_MessageText =
        LayoutKit::TextRefOf(kit.TextNode(body, "Message", "", Style::BODY_BOLD.Sized(34.0f), Style::WARNING,
                                          {0.5f, 0.0f}, {0.0f, 232.0f}, {840.0f, 104.0f}));

    auto& buy = kit.PillButton<GeneralShopBuyButton>(body, popup, "", {0.5f, 0.0f}, {0.0f, 80.0f});
    popup.m_BuyVisual = buy.GetGameObject().SelfRef();
    // Relies on the label being the last child of the pill button. A child added after it would
    // receive the label's text reference instead.
    popup.m_BuyLabel =
        LayoutKit::TextRefOf(buy.GetGameObject().GetTransform().GetChildren().back()->GetGameObject());
    GameObject& granted = kit.Card(body, "Granted", {0.5f, 0.0f}, {0.0f, 80.0f}, Style::PILL_BUTTON,
                                   Style::INK_ON_DARK, Style::PILL_BUTTON.y * 0.5f);
    kit.Icon(granted, "mdi-check-circle", Style::ACCENT, {0.0f, 0.5f}, {96.0f, 0.0f}, 72.0f);
    // This text has a fixed key, so no reference to it is kept; the popup only shows or hides the
    // card around it.
    kit.TextNode(granted, "Text", "GeneralShop_AlreadyYours", Style::BUTTON, Style::INK, {0.5f, 0.5f},
                 {40.0f, 0.0f}, {640.0f, 96.0f});
    popup.m_NoBuyVisual = granted.SelfRef();
}

} // namespace Brelto::Tidewake::Interfaces
