/*
 * Builds the information popup: picture, name and description on top, two tiles for performance
 * and comfort, then a stack of statistic rows. Texts that depend on the element are created empty
 * and handed to the popup as references, which its Initialization fills. The rows are all created
 * at the same place and only spread out when the popup stacks them, so the order in which they are
 * built here is their order on screen.
 */
#include "game/Interfaces/Kit/InformationPopup.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Profile/InformationStatistic.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::GameObject;
using Engine::UI::TextAlignment;

constexpr float WIDTH = 880.0f;
// The step from one row to the next, including the 12 left free between them.
constexpr float ROW_HEIGHT = 92.0f;
// Centre of the first row, measured from the body's top edge and negative because y grows upwards.
// The bare card height subtracts it and then half a row: 640 - 46 puts the top of the first row
// 594 below the body's top.
constexpr float FIRST_ROW_Y = -640.0f;

// A tile with a caption over a large figure: the element's performance or comfort.
Engine::UI::Text& ValueTile(LayoutKit& kit, GameObject& body, const std::string& key, const std::string& icon,
                            Engine::Color tone, float x)
{
    // With centres at -226 and 226 and a width of 428, the two tiles leave 24 between them and end
    // at 440 either side, level with the 880 wide rows.
    GameObject& tile = kit.PlacedNode(body, key, {0.5f, 1.0f}, {x, -488.0f}, {428.0f, 136.0f});
    LayoutKit::Panel(tile, tone.WithAlpha(0.12f), Style::RADIUS_SMALL, false, false);
    kit.Icon(tile, icon, tone, {0.0f, 0.5f}, {56.0f, 0.0f}, 56.0f);
    // The offset places the text's centre, so 100 + 150 makes a 300 wide text start 100 from the
    // tile's left edge, clear of the icon, which ends at 84.
    kit.TextNode(tile, "Caption", key, Style::CAPTION.Sized(28.0f), Style::INK_SOFT, {0.0f, 0.5f},
                 {100.0f + 150.0f, 28.0f}, {300.0f, 44.0f}, TextAlignment::Left);
    GameObject& value = kit.TextNode(tile, "Value", "", Style::NUMBER.Sized(48.0f), tone, {0.0f, 0.5f},
                                     {100.0f + 150.0f, -22.0f}, {300.0f, 60.0f}, TextAlignment::Left);
    return LayoutKit::TextOf(value);
}

// A statistic row: icon, label, and its value at the right end. Returns the row's statistic.
InformationStatistic& StatisticRow(LayoutKit& kit, GameObject& body, InformationPopup& popup,
                                   const std::string& labelKey, const std::string& formatKey,
                                   const std::string& icon, Engine::UI::Text** label = nullptr)
{
    // Drawn 80 high in a step of 92, which makes the gap between stacked rows.
    GameObject& row =
        kit.PlacedNode(body, "Statistic", {0.5f, 1.0f}, {0.0f, FIRST_ROW_Y}, {WIDTH, ROW_HEIGHT - 12.0f});
    LayoutKit::Panel(row, Style::FIELD, Style::RADIUS_SMALL, false, false);
    kit.Icon(row, icon, Style::ACCENT, {0.0f, 0.5f}, {52.0f, 0.0f}, 48.0f);
    // The label runs from 96 to 616 and the value below from 632 to 852, so the two never overlap
    // in a row of 880.
    GameObject& name =
        kit.TextNode(row, "Label", labelKey, Style::BODY_MEDIUM.Sized(34.0f), Style::INK, {0.0f, 0.5f},
                     {96.0f + 260.0f, 0.0f}, {520.0f, 64.0f}, TextAlignment::Left);
    auto& nameText = LayoutKit::TextOf(name);
    // A long translation shrinks from 34 down to 24 on one line instead of wrapping out of the
    // row.
    nameText.m_AutoSize = true;
    nameText.m_Wrap = false;
    nameText.m_FontSizeMin = 24.0f;
    nameText.m_FontSizeMax = 34.0f;
    // Given back only on request, for a row whose label the popup rewrites for each element.
    if (label != nullptr)
    {
        *label = &nameText;
    }
    GameObject& value = kit.TextNode(row, "Value", "", Style::NUMBER.Sized(36.0f), Style::INK, {1.0f, 0.5f},
                                     {-28.0f - 110.0f, 0.0f}, {220.0f, 64.0f}, TextAlignment::Right);
    auto& statistic = row.AddComponent<InformationStatistic>();
    // The statistic's root is the same object that goes into m_Rows, and its active flag decides
    // whether StackRows gives it a place.
    statistic.m_Root = row.SelfRef();
    statistic.m_TextValue = LayoutKit::TextOf(value).SelfRef<Engine::UI::Text>();
    statistic.m_FormatKey = formatKey;
    popup.m_Rows.push_back(row.SelfRef());
    return statistic;
}
} // namespace

void InformationPopup::BuildLayout(LayoutKit& kit)
{
    LayoutKit::PopupParts parts;
    auto& popup =
        kit.Popup<InformationPopup>(Data::PopupType::Information, "Information_Title", 1560.0f, true, parts);
    GameObject& body = *parts.m_Body;
    popup.m_PositiveMaterial = Style::SUCCESS;
    popup.m_NegativeMaterial = Style::WARNING;
    // Must be the height the rows were built with, or stacking would open gaps or overlap them; it
    // replaces the popup's default of 96.
    popup.m_RowHeight = ROW_HEIGHT;
    popup.m_Card = parts.m_Card->SelfRef();
    // The title band, the body down to the top of the first row, and the bottom margin.
    popup.m_CardHeightWithoutRows =
        Style::POPUP_TITLE_BAND - FIRST_ROW_Y - ROW_HEIGHT * 0.5f + Style::MARGIN + 16.0f;

    GameObject& badge = kit.Badge(body, "", {0.5f, 1.0f}, {0.0f, -104.0f}, 184.0f, 112.0f);
    // The picture is taken as the badge's last child, so this relies on the kit creating the image
    // last and on nothing being added to the badge before this point.
    popup.m_Image = badge.GetTransform()
                        .GetChildren()
                        .back()
                        ->GetGameObject()
                        .GetComponent<Engine::UI::Image>()
                        ->SelfRef<Engine::UI::Image>();
    GameObject& title = kit.TextNode(body, "ElementTitle", "", Style::HEADING.Sized(52.0f), Style::INK,
                                     {0.5f, 1.0f}, {0.0f, -250.0f}, {WIDTH, 72.0f});
    auto& titleText = LayoutKit::TextOf(title);
    titleText.m_AutoSize = true;
    titleText.m_Wrap = false;
    titleText.m_FontSizeMin = 34.0f;
    titleText.m_FontSizeMax = 52.0f;
    popup.m_LocalizationTitle = titleText.SelfRef<Engine::UI::Text>();
    // Has room for several lines: 112 high, and wrapping is not turned off as it is for the title.
    // The font shrinks to 24 when the text is longer.
    GameObject& description = kit.TextNode(body, "Description", "", Style::BODY.Sized(34.0f), Style::INK_SOFT,
                                           {0.5f, 1.0f}, {0.0f, -346.0f}, {WIDTH, 112.0f});
    auto& descriptionText = LayoutKit::TextOf(description);
    descriptionText.m_AutoSize = true;
    descriptionText.m_FontSizeMin = 24.0f;
    descriptionText.m_FontSizeMax = 34.0f;
    popup.m_LocalizationDescription = descriptionText.SelfRef<Engine::UI::Text>();

    popup.m_Performance =
        ValueTile(kit, body, "Information_Performance", "mdi-speedometer", Style::PERFORMANCE, -226.0f)
            .SelfRef<Engine::UI::Text>();
    popup.m_Comfort = ValueTile(kit, body, "Information_Comfort", "mdi-sofa", Style::COMFORT, 226.0f)
                          .SelfRef<Engine::UI::Text>();

    // The rows in the order they stack.
    struct Row
    {
        // A pointer to member, so each table entry can name the popup field its new row is stored
        // in.
        Engine::Ref<InformationStatistic> InformationPopup::*m_Field;
        const char* m_Label;
        const char* m_Format;
        const char* m_Icon;
    };
    // Reordering these entries reorders the rows on screen.
    for (const Row& row : {
             Row{&InformationPopup::m_StatisticSpeed, "Information_Speed", "Information_Knots",
                 "mdi-fast-forward"},
             Row{&InformationPopup::m_StatisticFuelConsumption, "Information_FuelConsumption",
                 "Information_LitresPerHour", "mdi-gas-station"},
             Row{&InformationPopup::m_StatisticDurability, "Information_Durability", "Information_Years",
                 "mdi-timer-sand"},
             Row{&InformationPopup::m_StatisticWindResistance, "Information_WindResistance",
                 "Information_Knots", "mdi-weather-windy"},
             Row{&InformationPopup::m_StatisticOptimalWind, "Information_OptimalWind", "Information_Knots",
                 "mdi-weather-windy-variant"},
             Row{&InformationPopup::m_StatisticWaterCurrentResistance, "Information_CurrentResistance",
                 "Information_Knots", "mdi-water"},
         })
    {
        popup.*row.m_Field = StatisticRow(kit, body, popup, row.m_Label, row.m_Format, row.m_Icon)
                                 .SelfRef<InformationStatistic>();
    }
    Engine::UI::Text* impacted = nullptr;
    // Built last, so it stacks under the others. Its label starts empty because it names the
    // affected element, known only when the popup is filled.
    auto& impactedRow =
        StatisticRow(kit, body, popup, "", "Information_Years", "mdi-link-variant", &impacted);
    popup.m_StatisticImpactedDurability = impactedRow.SelfRef<InformationStatistic>();
    // The impacted root is the row itself, so hiding it also takes the row out of the stack and
    // shortens the card.
    popup.m_ImpactedElementRoot = impactedRow.m_Root;
    // StatisticRow has set the pointer by now, since it was given an address to write to.
    popup.m_ImpactedElement = impacted->SelfRef<Engine::UI::Text>();
}

} // namespace Brelto::Tidewake::Interfaces
