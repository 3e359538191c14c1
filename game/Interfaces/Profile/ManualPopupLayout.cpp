/*
 * Builds the manual popup from a table of pages: a masked viewport holds a wide content node with
 * the pages side by side, and a bar below carries the arrows and dots. The page browser gets
 * references to these nodes at the end and the popup gets the browser, which ManualPopup then
 * drives.
 */
#include "engine/UI/RectMask.h"
#include "game/Interfaces/Kit/ChangeElementsButton.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Kit/PageBrowser.h"
#include "game/Interfaces/Profile/ManualPopup.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::GameObject;

// Serves as page size, viewport width and browser step at once, so that one step brings exactly
// the next page into the viewport.
constexpr float PAGE_WIDTH = 840.0f;
constexpr float PAGE_HEIGHT = 900.0f;

// m_Key is a prefix: "Manual_Wind" leads to the keys "Manual_Wind_Title" and "Manual_Wind_Text",
// and both must exist for each page.
struct Page
{
    const char* m_Icon;
    const char* m_Key;
};
// The order here is the reading order, and a new entry needs no other change in the layout.
constexpr Page PAGES[] = {
    {"mdi-weather-windy", "Manual_Sails"},
    {"mdi-compass-outline", "Manual_Wind"},
    {"mdi-weather-pouring", "Manual_Weather"},
    {"mdi-gas-station", "Manual_Engines"},
    {"mdi-wrench", "Manual_Wear"},
    {"mdi-anchor", "Manual_Rescue"},
};
} // namespace

void ManualPopup::BuildLayout(LayoutKit& kit)
{
    LayoutKit::PopupParts parts;
    auto& popup = kit.Popup<ManualPopup>(Data::PopupType::Manual, "Manual_Title", 1320.0f, true, parts);
    GameObject& body = *parts.m_Body;
    GameObject& viewport =
        kit.PlacedNode(body, "Pages", {0.5f, 1.0f}, {0.0f, -PAGE_HEIGHT * 0.5f}, {PAGE_WIDTH, PAGE_HEIGHT});
    // Clips the neighbouring pages, which lie outside the viewport.
    viewport.AddComponent<Engine::UI::RectMask>();
    GameObject& content =
        kit.PlacedNode(viewport, "Content", {0.5f, 0.5f}, {0.0f, 0.0f}, {PAGE_WIDTH, PAGE_HEIGHT});
    int index = 0;
    for (const Page& page : PAGES)
    {
        // Pages sit at x = 0, 840, 1680 and so on, up to 4200 for the sixth.
        GameObject& node =
            kit.PlacedNode(content, "Page", {0.5f, 0.5f}, {PAGE_WIDTH * static_cast<float>(index++), 0.0f},
                           {PAGE_WIDTH, PAGE_HEIGHT});
        kit.Badge(node, page.m_Icon, {0.5f, 1.0f}, {0.0f, -140.0f}, 240.0f, 150.0f);
        kit.TextNode(node, "Title", std::string(page.m_Key) + "_Title", Style::HEADING, Style::INK,
                     {0.5f, 1.0f}, {0.0f, -336.0f}, {PAGE_WIDTH, 96.0f});
        auto& text = LayoutKit::TextOf(kit.TextNode(node, "Text", std::string(page.m_Key) + "_Text",
                                                    Style::BODY.Sized(38.0f), Style::INK, {0.5f, 1.0f},
                                                    {0.0f, -624.0f}, {PAGE_WIDTH - 32.0f, 448.0f}));
        // Translations differ in length, so the text may shrink from 38 to 28 to fit its box.
        text.m_AutoSize = true;
        text.m_FontSizeMin = 28.0f;
        text.m_FontSizeMax = 38.0f;
    }
    GameObject& browse = kit.PlacedNode(body, "Browse", {0.5f, 0.0f}, {0.0f, 96.0f}, {PAGE_WIDTH, 144.0f});
    auto& left = kit.RoundButton<ChangeElementsButton>(browse, popup, "mdi-chevron-left", {0.0f, 0.5f},
                                                       {72.0f, 0.0f}, Style::TOUCH_TARGET);
    // Only the left arrow sets the flag that its event carries to PageBrowser::Move.
    left.m_IsLeft = true;
    auto& right = kit.RoundButton<ChangeElementsButton>(browse, popup, "mdi-chevron-right", {1.0f, 0.5f},
                                                        {-72.0f, 0.0f}, Style::TOUCH_TARGET);
    GameObject& dots = kit.PlacedNode(browse, "Dots", {0.5f, 0.5f}, {0.0f, 0.0f}, {480.0f, 48.0f});
    auto& browser = body.AddComponent<PageBrowser>();
    browser.m_LeftButton = left.GetGameObject().SelfRef();
    browser.m_RightButton = right.GetGameObject().SelfRef();
    browser.m_DotsRoot = dots.SelfRef();
    browser.m_Content = content.SelfRef();
    browser.m_PositionXOffset = PAGE_WIDTH;
    popup.m_PageBrowser = browser.SelfRef<PageBrowser>();
    // Taken from the table, so Show resets the browser with the right number of pages.
    popup.m_PageCount = static_cast<int>(std::size(PAGES));
}

} // namespace Brelto::Tidewake::Interfaces
