/*
 * Builds the profile popup's node tree in code and leaves refs to the parts that change.
 * BuildLayout works down the body by fixed offsets, from the player's identity through level,
 * statistics and settings to the two links, then lays four panels over the card. The helpers above
 * it build the repeated pieces and return the node, component or panel that the caller wires up.
 * The refs stored in the popup, LevelSystem, RankSystem and SettingsController are how later code
 * reaches these nodes. The choosers' cells are made later too, through callbacks left with their
 * controllers.
 */
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Kit/LocalizedNodes.h"
#include "game/Interfaces/Kit/NameField.h"
#include "game/Interfaces/Kit/UITextTarget.h"
#include "game/Interfaces/Loading/CloseGTUButton.h"
#include "game/Interfaces/Loading/ClosePPButton.h"
#include "game/Interfaces/Loading/OpenGTUButton.h"
#include "game/Interfaces/Loading/OpenPPButton.h"
#include "game/Interfaces/Profile/BaseChangeElement.h"
#include "game/Interfaces/Profile/ChangeFlagController.h"
#include "game/Interfaces/Profile/ChangePictureController.h"
#include "game/Interfaces/Profile/ChangePseudoButton.h"
#include "game/Interfaces/Profile/ChangeUnitButton.h"
#include "game/Interfaces/Profile/CloseFlagButton.h"
#include "game/Interfaces/Profile/ClosePictureButton.h"
#include "game/Interfaces/Profile/DeleteAnalyticsButton.h"
#include "game/Interfaces/Profile/FlagElementButton.h"
#include "game/Interfaces/Profile/LevelSystem.h"
#include "game/Interfaces/Profile/OpenFlagButton.h"
#include "game/Interfaces/Profile/OpenPictureButton.h"
#include "game/Interfaces/Profile/PictureElementButton.h"
#include "game/Interfaces/Profile/ProfilPopup.h"
#include "game/Interfaces/Profile/RankSystem.h"
#include "game/Interfaces/Profile/SettingsController.h"
#include "game/Interfaces/Profile/VibrationButton.h"
#include "game/Tools/LocalizationCreationDate.h"
#include "game/Tools/LocalizationDynamic.h"
#include "game/Tools/LocalizationSpecificWord.h"
#include "game/Tools/LocalizationUnit.h"

#include <algorithm>
#include <functional>
#include <type_traits>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::GameObject;
using Engine::UI::TextAlignment;

constexpr float POPUP_HEIGHT = 1744.0f;
// The setting rows, the gauge, the delete button and the chooser grids take this width directly;
// the statistics cards and the links are sized by hand to fill the same 840.
constexpr float BODY_WIDTH = 840.0f;

// Wraps the node's text in a Ref, the form in which the popup, the level system and UITextTarget
// keep it.
Engine::Ref<Engine::UI::Text> TextRef(GameObject& node)
{
    return LayoutKit::TextOf(node).SelfRef<Engine::UI::Text>();
}

// A small card of the statistics: what it counts above, the value below.
GameObject& StatCard(LayoutKit& kit, GameObject& body, const std::string& key, const std::string& icon,
                     glm::vec2 offset, float width)
{
    GameObject& card = kit.Card(body, "Stat", {0.5f, 1.0f}, offset, {width, 128.0f});
    kit.Icon(card, icon, Style::ACCENT, {0.0f, 1.0f}, {40.0f, -36.0f}, 40.0f);
    // Offsets point at a box's centre, so half the box width is added to the wanted left edge. For
    // a 264 card the box is 168 wide and centred at 156, running from 72, right of the icon, to
    // 240, which leaves a margin of 24.
    kit.TextNode(card, "Label", key, Style::CAPTION.Sized(28.0f), Style::INK_SOFT, {0.0f, 1.0f},
                 {72.0f + (width - 96.0f) * 0.5f, -36.0f}, {width - 96.0f, 48.0f}, TextAlignment::Left);
    return card;
}

// rightRoom keeps the value clear of a control at the card's right. With a width of 552 and 120 of
// room the box is 384 wide and runs from 24 to 408.
GameObject& StatValue(LayoutKit& kit, GameObject& card, float width, float rightRoom = 0.0f)
{
    GameObject& node = kit.TextNode(card, "Value", "", Style::NUMBER.Sized(40.0f), Style::INK, {0.0f, 0.0f},
                                    {24.0f + (width - 48.0f - rightRoom) * 0.5f, 40.0f},
                                    {width - 48.0f - rightRoom, 64.0f}, TextAlignment::Left);
    auto& text = LayoutKit::TextOf(node);
    // A long number stays on one line and shrinks from 40 down to 24 at the smallest, instead of
    // wrapping out of the low card.
    text.m_Wrap = false;
    text.m_AutoSize = true;
    text.m_FontSizeMin = 24.0f;
    text.m_FontSizeMax = 40.0f;
    return node;
}

// A row of the settings: its icon and label at the left; the control goes at its right.
GameObject& SettingRow(LayoutKit& kit, GameObject& body, const std::string& key, const std::string& icon,
                       float y)
{
    GameObject& row = kit.PlacedNode(body, "SettingRow", {0.5f, 1.0f}, {0.0f, y}, {BODY_WIDTH, 96.0f});
    kit.Badge(row, icon, {0.0f, 0.5f}, {40.0f, 0.0f}, 80.0f, 44.0f);
    // The label runs from 96 to 384 in the 840 wide row, which sets how far left a control may
    // reach.
    kit.TextNode(row, "Label", key, Style::BODY_MEDIUM.Sized(36.0f), Style::INK, {0.0f, 0.5f}, {240.0f, 0.0f},
                 {288.0f, 96.0f}, TextAlignment::Left);
    return row;
}

// Assembles a slider from plain nodes: a track that takes the touch, a thin groove with its fill,
// and a knob moving in an area of its own.
Engine::UI::Slider& VolumeSlider(LayoutKit& kit, GameObject& row)
{
    constexpr float WIDTH = 440.0f;
    // The centre lies 228 in from the row's right edge, so the track spans 392 to 832 and starts 8
    // after the label's box. A wider track would run under the label.
    GameObject& track = kit.PlacedNode(row, "Slider", {1.0f, 0.5f}, {-WIDTH * 0.5f - 8.0f, 0.0f},
                                       {WIDTH, Style::TOUCH_TARGET});
    // Fully transparent, so nothing shows: it gives the slider a surface of full touch height,
    // where the visible groove is only 24 high.
    LayoutKit::Panel(track, Style::SURFACE.WithAlpha(0.0f));
    auto& slider = track.AddComponent<Engine::UI::Slider>();
    GameObject& groove = kit.PlacedNode(track, "Groove", {0.5f, 0.5f}, {0.0f, 0.0f}, {WIDTH - 72.0f, 24.0f});
    LayoutKit::Panel(groove, Style::TRACK, 12.0f, false, false);
    GameObject& fill = LayoutKit::Stretch(kit.Node(groove, "Fill"));
    LayoutKit::Panel(fill, Style::PROGRESS, 12.0f, false, false);
    // The inset of 36 is half the knob's 72, and the groove is shorter than the track by the same
    // amount at each end. The knob's centre therefore travels just the groove's 368, and the knob
    // stays inside the track at both ends. Change the knob's size and both figures must follow.
    GameObject& area = LayoutKit::Stretch(kit.Node(track, "HandleArea"), {36.0f, 0.0f}, {36.0f, 0.0f});
    GameObject& handle = kit.PlacedNode(area, "Handle", {0.0f, 0.5f}, {0.0f, 0.0f}, {72.0f, 72.0f});
    auto& knob = LayoutKit::Panel(handle, Style::SURFACE, 36.0f, true, false);
    knob.m_OutlineWidth = 6.0f;
    knob.m_OutlineColor = Style::ACCENT;
    slider.m_FillRect = LayoutKit::Rect(fill).SelfRef<Engine::UI::RectTransform>();
    slider.m_HandleRect = LayoutKit::Rect(handle).SelfRef<Engine::UI::RectTransform>();
    // SettingsController multiplies the value by ten to find its click steps, so another range
    // would change how often a drag clicks.
    slider.SetRange(0.0f, 1.0f);
    return slider;
}

// A chooser over the whole card: its title, its close button and a grid of choices.
template <typename CloseT>
GTUANDPPPopup::SubPanel Chooser(LayoutKit& kit, ProfilPopup& popup, GameObject& card, const char* name,
                                const std::string& titleKey, GameObject*& grid, int columns, float cell,
                                std::function<void(int)>& resize)
{
    // The profile stays in sight, dimmed and out of reach, under a sheet as tall as its choices.
    GameObject& root = LayoutKit::Stretch(kit.Node(card, name));
    LayoutKit::Panel(root, Style::INK.WithAlpha(0.5f), Style::RADIUS);
    GameObject& sheet = kit.Node(root, "Sheet");
    auto& sheetRect = LayoutKit::Rect(sheet);
    // Anchored to the card's top edge across its full width, with the pivot on that edge too: a
    // new height then moves only the sheet's lower end, and a width delta of 0 keeps it as wide as
    // the card.
    sheetRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    sheetRect.m_Pivot = {0.5f, 1.0f};
    LayoutKit::Panel(sheet, Style::PANEL, Style::RADIUS, true);
    kit.TextNode(sheet, "Title", titleKey, Style::POPUP_TITLE.Sized(56.0f), Style::INK, {0.5f, 1.0f},
                 {0.0f, -96.0f}, {700.0f, 112.0f});
    kit.RoundButton<CloseT>(sheet, popup, "mdi-close", {1.0f, 1.0f}, {-80.0f, -80.0f}, Style::CLOSE_BUTTON);
    constexpr float GRID_TOP = 240.0f;
    constexpr float GAP = 32.0f;
    // Half the grid's height is added to GRID_TOP so that its top edge lands 240 below the sheet's
    // top. The cells hang from that edge, so the fixed 640 does not limit the number of rows.
    grid = &kit.PlacedNode(sheet, "Grid", {0.5f, 1.0f}, {0.0f, -GRID_TOP - 320.0f}, {BODY_WIDTH, 640.0f});
    // This callback outlives the function, so it holds a Ref and not the local reference, and does
    // nothing once the sheet is gone. The caller's std::function is filled here and must not be
    // copied before Chooser returns.
    resize = [rect = sheetRect.SelfRef<Engine::UI::RectTransform>(), columns, cell](int count)
    {
        // Rounds up to whole rows: 9 choices in 4 columns give (9 + 3) / 4 = 3. An empty chooser
        // still counts as one row.
        const int rows = std::max(1, (count + columns - 1) / columns);
        if (auto* sheetRect = rect.Get())
        {
            // Three rows of 176 cells make 240 + 3 * 208 + 40 = 904.
            sheetRect->m_SizeDelta = {0.0f, GRID_TOP + static_cast<float>(rows) * (cell + GAP) + 40.0f};
        }
    };
    // Gives the sheet the height of one row until the number of choices is known.
    resize(0);
    GTUANDPPPopup::SubPanel panel;
    panel.m_Root = root.SelfRef();
    root.SetActive(false);
    return panel;
}

// The element template of a chooser: a card with a big picture and a ring round the chosen one.
template <typename ButtonT>
BaseChangeElement& ChoiceElement(LayoutKit& kit, GameObject& grid, int index, int columns, float cell,
                                 float spriteSize)
{
    // Cells fill row by row: with 4 columns, index 5 falls in column 1 of row 1.
    const int column = index % columns;
    const int row = index / columns;
    // Centres the columns on the grid's middle. Four columns of 176 cells stand at -312, -104, 104
    // and 312; two columns of 240 cells at -136 and 136. The 32 here has to equal Chooser's GAP,
    // or the sheet's height no longer fits its rows.
    const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * (cell + 32.0f);
    GameObject& node =
        kit.PlacedNode(grid, "Choice", {0.5f, 1.0f},
                       {x, -cell * 0.5f - static_cast<float>(row) * (cell + 32.0f)}, {cell, cell});
    auto& element = node.AddComponent<BaseChangeElement>();
    // Negative insets push the ring 12 beyond the cell on each side. Two neighbouring rings take
    // 24 of the 32 between cells, so they don't meet.
    GameObject& selector = LayoutKit::Stretch(kit.Node(node, "Selector"), {-12.0f, -12.0f}, {-12.0f, -12.0f});
    // The fill is transparent and only the outline shows. The radius grows by the same 12 as the
    // node, which keeps the ring a circle round the round button.
    auto& ring =
        LayoutKit::Panel(selector, Style::SURFACE.WithAlpha(0.0f), cell * 0.5f + 12.0f, false, false);
    ring.m_OutlineWidth = 8.0f;
    ring.m_OutlineColor = Style::ACCENT;
    // A throwaway owner: the chooser enables and disables its elements itself.
    BaseInterface unregistered;
    auto& button = kit.Button<ButtonT>(node, unregistered, Style::SURFACE, cell * 0.5f);
    GameObject& picture =
        kit.PlacedNode(node, "Picture", {0.5f, 0.5f}, {0.0f, 0.0f}, {spriteSize, spriteSize});
    auto& image = picture.AddComponent<Engine::UI::Image>();
    // The picture lies over the button, so it must not catch the touch meant for it.
    image.m_RaycastTarget = false;
    element.m_Image = image.SelfRef<Engine::UI::Image>();
    element.m_Selector = selector.SelfRef();
    // Taken as the base button type, so that one BaseChangeElement serves pictures and flags
    // alike. The template keyword is required because the button's type depends on ButtonT.
    element.m_ChangeElementButton = button.template SelfRef<BaseChangeElementButton>();
    return element;
}
} // namespace

void ProfilPopup::BuildLayout(LayoutKit& kit)
{
    LayoutKit::PopupParts parts;
    // The kit fills parts as it makes the popup: the rows go into m_Body, while the panels that
    // cover everything go into m_Card.
    auto& popup = kit.Popup<ProfilPopup>(Data::PopupType::Profil, "Profil_Title", POPUP_HEIGHT, true, parts);
    GameObject& body = *parts.m_Body;

    // Who: picture, name, language.
    GameObject& picture = kit.PlacedNode(body, "Picture", {0.0f, 1.0f}, {100.0f, -100.0f}, {200.0f, 200.0f});
    kit.Button<OpenPictureButton>(picture, popup, Style::SURFACE_SOFT, 100.0f);
    GameObject& face = kit.PlacedNode(picture, "Face", {0.5f, 0.5f}, {0.0f, 0.0f}, {128.0f, 128.0f});
    auto& faceImage = face.AddComponent<Engine::UI::Image>();
    faceImage.m_Color = Style::ACCENT;
    faceImage.m_RaycastTarget = false;
    popup.m_PictureImage = faceImage.SelfRef<Engine::UI::Image>();
    kit.Badge(picture, "mdi-pencil", {1.0f, 0.0f}, {-24.0f, 24.0f}, 64.0f, 36.0f, Style::ACCENT,
              Style::INK_ON_DARK);

    NameField::Look nameLook;
    nameLook.m_Size = {464.0f, Style::TOUCH_TARGET};
    nameLook.m_Radius = 28.0f;
    nameLook.m_Text = Style::BODY_BOLD.Sized(40.0f);
    nameLook.m_Placeholder = Style::BODY.Sized(36.0f);
    nameLook.m_TextBox = {416.0f, 96.0f};
    nameLook.m_CharacterLimit = 20;
    // The field spans 216 to 680, between the picture, which ends at 200, and the round edit
    // button centred at 744.
    popup.m_PlayerName =
        NameField::Build(kit, body, {0.0f, 1.0f}, {448.0f, -64.0f}, "Profil_NamePlaceholder", nameLook)
            .SelfRef<Engine::UI::InputField>();

    auto& pseudo =
        kit.RoundButton<ChangePseudoButton>(body, popup, "mdi-pencil", {0.0f, 1.0f}, {744.0f, -64.0f},
                                            Style::TOUCH_TARGET, Style::ACCENT, Style::INK_ON_DARK);
    GameObject& pseudoNode = pseudo.GetGameObject();
    // RoundButton returns the button and not its icon, so the pencil is fetched as the node's last
    // child. This has to come before the check icon is added below, since back() would then find
    // the check.
    popup.m_IconChangeName = pseudoNode.GetTransform().GetChildren().back()->GetGameObject().SelfRef();
    popup.m_IconValidatedName =
        kit.Icon(pseudoNode, "mdi-check", Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 0.0f}, 56.0f).SelfRef();

    // Same centre and width as the name field above, so the two line up at both sides.
    GameObject& flag = kit.PlacedNode(body, "Language", {0.0f, 1.0f}, {448.0f, -188.0f}, {464.0f, 88.0f});
    kit.Button<OpenFlagButton>(flag, popup, Style::SURFACE, 44.0f);
    // The pill is drawn 88 high; the touch area sets the height that answers a press separately,
    // as it does for the other low buttons below.
    kit.TouchArea(flag, {464.0f, Style::TOUCH_TARGET});
    GameObject& flagNode = kit.PlacedNode(flag, "Flag", {0.0f, 0.5f}, {56.0f, 0.0f}, {56.0f, 56.0f});
    auto& flagImage = flagNode.AddComponent<Engine::UI::Image>();
    flagImage.m_RaycastTarget = false;
    popup.m_FlagImage = flagImage.SelfRef<Engine::UI::Image>();
    // The box runs from 116 to 396, between the flag, which ends at 84, and the chevron, which
    // begins at 396. A longer language name has no spare room to grow into.
    kit.TextNode(flag, "Label", "Profil_LanguageName", Style::BODY_MEDIUM.Sized(34.0f), Style::INK,
                 {0.0f, 0.5f}, {256.0f, 0.0f}, {280.0f, 80.0f}, TextAlignment::Left);
    kit.Icon(flag, "mdi-chevron-right", Style::ACCENT, {1.0f, 0.5f}, {-44.0f, 0.0f}, 48.0f);

    // Level, grade and rank.
    auto& level = body.AddComponent<LevelSystem>();
    level.m_LocalizationLevel =
        LocalizedNodes::Dynamic(kit, body, "Level", "Profil_Level", Style::HEADING.Sized(48.0f), Style::INK,
                                {0.0f, 1.0f}, {200.0f, -272.0f}, {400.0f, 72.0f}, TextAlignment::Left)
            .SelfRef<Tools::LocalizationDynamic>();
    // Hangs from the right edge and spans 440 to 840, while the level text ends at 400, so the two
    // cannot overlap on their shared line.
    level.m_ExperienceText =
        TextRef(kit.TextNode(body, "Experience", "", Style::NUMBER.Sized(34.0f), Style::INK_SOFT,
                             {1.0f, 1.0f}, {-200.0f, -272.0f}, {400.0f, 64.0f}, TextAlignment::Right));
    GameObject& gauge = kit.PlacedNode(body, "Gauge", {0.5f, 1.0f}, {0.0f, -332.0f}, {BODY_WIDTH, 28.0f});
    LayoutKit::Panel(gauge, Style::TRACK, 14.0f, false, false);
    GameObject& fill = LayoutKit::Stretch(kit.Node(gauge, "Fill"));
    // With the pivot on the left edge, scaling or narrowing the fill leaves its left end in place
    // and the gauge grows rightwards.
    LayoutKit::Rect(fill).m_Pivot = {0.0f, 0.5f};
    LayoutKit::Panel(fill, Style::PROGRESS, 14.0f, false, false);
    level.m_GaugeFill = fill.SelfRef();
    auto& rank = body.AddComponent<RankSystem>();
    // Localization keys, lowest title first, because RankSystem picks them by index.
    rank.m_Grades = {"Grade_Novice", "Grade_Apprentice", "Grade_Seasoned", "Grade_Expert", "Grade_Master"};
    rank.m_Ranks = {"Rank_Harbour", "Rank_Coastal", "Rank_Offshore", "Rank_Ocean", "Rank_Legend"};
    // A grade lasts 3 levels and a rank 5 * 3 = 15. Level 16 is thus the first of Rank_Coastal,
    // and from level 73 on the titles stay at Grade_Master and Rank_Legend. Adding or removing a
    // grade shifts the level at which each later rank begins.
    rank.m_LevelOffset = 3.0f;
    rank.m_LocalizationSpecificGrade =
        LocalizedNodes::Word(kit, body, "Grade", Style::BODY_BOLD.Sized(36.0f), Style::ACCENT, {0.0f, 1.0f},
                             {200.0f, -392.0f}, {400.0f, 64.0f}, TextAlignment::Left)
            .SelfRef<Tools::LocalizationSpecificWord>();
    rank.m_LocalizationSpecificRank =
        LocalizedNodes::Word(kit, body, "Rank", Style::BODY_MEDIUM.Sized(36.0f), Style::INK, {1.0f, 1.0f},
                             {-220.0f, -392.0f}, {440.0f, 64.0f}, TextAlignment::Right)
            .SelfRef<Tools::LocalizationSpecificWord>();
    popup.m_LevelSystem = level.SelfRef<LevelSystem>();
    popup.m_RankSystem = rank.SelfRef<RankSystem>();

    // The career.
    constexpr float STAT = 264.0f;
    // Three cards of 264 centred at -288, 0 and 288 leave gaps of 24 and fill the 840 from edge to
    // edge.
    GameObject& since = StatCard(kit, body, "Profil_Since", "mdi-calendar", {-288.0f, -508.0f}, STAT);
    GameObject& sinceValue = StatValue(kit, since, STAT);
    // The localization components write to a UITextTarget and not to the text itself, so the
    // target is made and pointed at the text before it is handed over.
    auto& sinceTarget = sinceValue.AddComponent<UITextTarget>();
    sinceTarget.m_Text = TextRef(sinceValue);
    auto& creation = sinceValue.AddComponent<Tools::LocalizationCreationDate>();
    creation.SetLocalizedText(sinceTarget.SelfRef<UITextTarget>());
    creation.SetCreationDateKey("Profil_DateFormat");
    popup.m_LocalizationCreationDate = creation.SelfRef<Tools::LocalizationCreationDate>();
    GameObject& hours = StatCard(kit, body, "Profil_Hours", "mdi-timer-sand", {0.0f, -508.0f}, STAT);
    popup.m_TotalHoursText = TextRef(StatValue(kit, hours, STAT));
    GameObject& voyages = StatCard(kit, body, "Profil_Voyages", "mdi-anchor", {288.0f, -508.0f}, STAT);
    popup.m_JourneyCountText = TextRef(StatValue(kit, voyages, STAT));
    GameObject& wins = StatCard(kit, body, "Profil_WinRate", "mdi-trophy", {-288.0f, -648.0f}, STAT);
    popup.m_WinRateText = TextRef(StatValue(kit, wins, STAT));
    // Two small cards and the gap between them: 2 * 264 + 24. Centred at 144, the card starts
    // under the middle card's left edge and ends under the last one's right edge.
    constexpr float WIDE = 552.0f;
    GameObject& distance =
        StatCard(kit, body, "Profil_Distance", "mdi-map-marker-radius", {144.0f, -648.0f}, WIDE);
    // Both units get a holder stretched over the same card, each with a value of its own.
    // LocalizationUnit receives the two holders along with the two texts, so a unit can be
    // switched as a whole.
    GameObject& miles = LayoutKit::Stretch(kit.Node(distance, "Miles"));
    GameObject& kilometres = LayoutKit::Stretch(kit.Node(distance, "Kilometres"));
    auto valueOf = [&](GameObject& holder, const char* key)
    {
        // The 120 on the right is left for the swap button, which belongs to the card and not to
        // either holder.
        GameObject& node = StatValue(kit, holder, WIDE, 120.0f);
        auto& target = node.AddComponent<UITextTarget>();
        target.m_Text = TextRef(node);
        auto& dynamic = node.AddComponent<Tools::LocalizationDynamic>();
        dynamic.SetElementText(target.SelfRef<UITextTarget>());
        dynamic.SetKey(key);
        return dynamic.SelfRef<Tools::LocalizationDynamic>();
    };
    auto& unit = distance.AddComponent<Tools::LocalizationUnit>();
    // C++ doesn't fix which valueOf call runs first. It makes no difference, as each fills its own
    // holder and both holders already exist.
    unit.SetElements(valueOf(miles, "Distance_Miles"), valueOf(kilometres, "Distance_Kilometers"),
                     miles.SelfRef(), kilometres.SelfRef());
    popup.m_LocalizationDistanceUnit = unit.SelfRef<Tools::LocalizationUnit>();
    // Drawn at 0.8 of the touch target to suit the card, hence the separate touch area.
    auto& unitButton = kit.RoundButton<ChangeUnitButton>(distance, popup, "mdi-swap-horizontal", {1.0f, 0.5f},
                                                         {-72.0f, 0.0f}, Style::TOUCH_TARGET * 0.8f,
                                                         Style::SURFACE_SOFT, Style::ACCENT);
    kit.TouchArea(unitButton.GetGameObject());

    // The settings.
    kit.TextNode(body, "Settings", "Settings_Title", Style::HEADING.Sized(44.0f), Style::INK, {0.0f, 1.0f},
                 {200.0f, -768.0f}, {400.0f, 72.0f}, TextAlignment::Left);
    auto& settings = body.AddComponent<SettingsController>();
    // The rows from here to the delete button stand 120 apart, from -856 to -1336, which leaves 24
    // between the 96 high rows. A new row means moving all that follow.
    settings.m_MasterVolumeSlider =
        VolumeSlider(kit, SettingRow(kit, body, "Settings_MasterVolume", "mdi-volume-high", -856.0f))
            .SelfRef<Engine::UI::Slider>();
    settings.m_MusicVolumeSlider =
        VolumeSlider(kit, SettingRow(kit, body, "Settings_MusicVolume", "mdi-music-note", -976.0f))
            .SelfRef<Engine::UI::Slider>();
    GameObject& vibrationRow = SettingRow(kit, body, "Settings_Vibration", "mdi-vibrate", -1096.0f);
    GameObject& vibrationNode =
        kit.PlacedNode(vibrationRow, "VibrationButton", {1.0f, 0.5f}, {-112.0f, 0.0f}, {208.0f, 88.0f});
    auto& vibration = kit.Button<VibrationButton>(vibrationNode, popup, Style::SURFACE_SOFT, 44.0f, false);
    kit.TouchArea(vibrationNode, {208.0f, Style::TOUCH_TARGET});
    GameObject& onVisual = LayoutKit::Stretch(kit.Node(vibrationNode, "On"));
    LayoutKit::Panel(onVisual, Style::SELECTED, 44.0f, false, false);
    kit.TextNode(onVisual, "Label", "Settings_VibrationOn", Style::BODY_BOLD.Sized(36.0f), Style::INK_ON_DARK,
                 {0.5f, 0.5f}, {0.0f, 0.0f}, {192.0f, 80.0f});
    // Off has no panel of its own, so the button's soft surface serves as its background. On
    // covers that surface with a panel of the same size and radius.
    GameObject& offVisual = LayoutKit::Stretch(kit.Node(vibrationNode, "Off"));
    kit.TextNode(offVisual, "Label", "Settings_VibrationOff", Style::BODY_BOLD.Sized(36.0f), Style::INK_SOFT,
                 {0.5f, 0.5f}, {0.0f, 0.0f}, {192.0f, 80.0f});
    vibration.m_OnVisual = onVisual.SelfRef();
    vibration.m_OffVisual = offVisual.SelfRef();
    // SettingsController draws the saved state through this ref, while presses reach it by the
    // button's static event.
    settings.m_VibrationButton = vibration.SelfRef<VibrationButton>();
    popup.m_SettingsController = settings.SelfRef<SettingsController>();

    GameObject& consentRow = SettingRow(kit, body, "Settings_Analytics", "mdi-chart-bar", -1216.0f);
    auto& consent = kit.Switch(consentRow, {1.0f, 0.5f}, {-88.0f, 0.0f});
    kit.TouchArea(consent.GetGameObject(), {160.0f, Style::TOUCH_TARGET});
    popup.m_EnableDisableAnalytics = consent.SelfRef<Engine::UI::Toggle>();
    GameObject& deleteNode =
        kit.PlacedNode(body, "DeleteAnalytics", {0.5f, 1.0f}, {0.0f, -1336.0f}, {BODY_WIDTH, 88.0f});
    auto& deleteFace = LayoutKit::Panel(deleteNode, Style::SURFACE, 44.0f);
    deleteFace.m_OutlineWidth = 4.0f;
    deleteFace.m_OutlineColor = Style::WARNING;
    kit.Button<DeleteAnalyticsButton>(deleteNode, popup, Style::SURFACE, 44.0f, false);
    kit.TouchArea(deleteNode, {BODY_WIDTH, Style::TOUCH_TARGET});
    kit.Icon(deleteNode, "mdi-delete", Style::WARNING, {0.0f, 0.5f}, {64.0f, 0.0f}, 48.0f);
    // The box is shifted right by 24, so it starts at 104, clear of the icon that ends at 88. The
    // ref is kept because the wording changes with the delete step.
    popup.m_DeleteAnalyticsLabel =
        LayoutKit::TextOf(kit.TextNode(deleteNode, "Label", "", Style::BODY_BOLD.Sized(34.0f), Style::WARNING,
                                       {0.5f, 0.5f}, {24.0f, 0.0f}, {680.0f, 80.0f}))
            .SelfRef<Engine::UI::Text>();

    // The texts.
    auto link = [&](auto tag, const char* key, const char* icon, float x)
    {
        using ButtonT = typename decltype(tag)::type;
        // Anchored to the body's bottom edge, unlike the rows above, which hang from its top: a
        // change in the body's height changes the gap between them. The two links, 408 wide at
        // -216 and 216, again fill the 840 with 24 between.
        GameObject& node = kit.PlacedNode(body, "Link", {0.5f, 0.0f}, {x, 60.0f}, {408.0f, 112.0f});
        kit.Button<ButtonT>(node, popup, Style::SURFACE, 56.0f);
        kit.TouchArea(node, {408.0f, Style::TOUCH_TARGET});
        kit.Icon(node, icon, Style::ACCENT, {0.0f, 0.5f}, {56.0f, 0.0f}, 48.0f);
        kit.TextNode(node, "Label", key, Style::BODY_BOLD.Sized(32.0f), Style::INK, {0.5f, 0.5f},
                     {28.0f, 0.0f}, {300.0f, 96.0f});
    };
    // type_identity carries the button's type into the generic lambda as an empty value; no button
    // is constructed for the argument.
    link(std::type_identity<OpenGTUButton>{}, "GTU_Terms", "mdi-file-document", -216.0f);
    link(std::type_identity<OpenPPButton>{}, "GTU_Privacy", "mdi-shield-outline", 216.0f);

    // The choosers and the two texts, each over the whole card.
    GameObject* pictureGrid = nullptr;
    // Columns and cell size go both to Chooser, for the sheet's height, and to ChoiceElement, for
    // the positions, so they are named once to keep the two in agreement.
    constexpr int PICTURE_COLUMNS = 4;
    constexpr float PICTURE_CELL = 176.0f;
    constexpr int FLAG_COLUMNS = 2;
    constexpr float FLAG_CELL = 240.0f;
    std::function<void(int)> resizePictures;
    popup.m_Picture =
        Chooser<ClosePictureButton>(kit, popup, *parts.m_Card, "PicturePanel", "Profil_ChoosePicture",
                                    pictureGrid, PICTURE_COLUMNS, PICTURE_CELL, resizePictures);
    auto& pictures = pictureGrid->AddComponent<ChangePictureController>();
    pictures.m_Content = pictureGrid->SelfRef();
    // Copied after Chooser has filled it, so the controller keeps a working callback once the
    // local is gone.
    pictures.m_OnElementsAdded = resizePictures;
    Engine::Scene& scene = kit.Scene();
    InterfaceManager& interfaces = kit.Interfaces();
    // Cells are made after BuildLayout may have returned, so the callback doesn't capture kit but
    // builds a short-lived LayoutKit for each one. The captured scene and interface manager are
    // references and must outlive the controller.
    pictures.m_CreateElement = [&scene, &interfaces](GameObject& grid, int index) -> BaseChangeElement&
    {
        LayoutKit choices(scene, interfaces);
        return ChoiceElement<PictureElementButton>(choices, grid, index, PICTURE_COLUMNS, PICTURE_CELL,
                                                   112.0f);
    };
    popup.m_ChangePictureController = pictures.SelfRef<ChangePictureController>();
    GameObject* flagGrid = nullptr;
    std::function<void(int)> resizeFlags;
    popup.m_Flag = Chooser<CloseFlagButton>(kit, popup, *parts.m_Card, "FlagPanel", "Profil_ChooseLanguage",
                                            flagGrid, FLAG_COLUMNS, FLAG_CELL, resizeFlags);
    auto& flags = flagGrid->AddComponent<ChangeFlagController>();
    flags.m_Content = flagGrid->SelfRef();
    flags.m_OnElementsAdded = resizeFlags;
    // The same wiring as for the pictures, with two columns of larger cells and the flag's button
    // type.
    flags.m_CreateElement = [&scene, &interfaces](GameObject& grid, int index) -> BaseChangeElement&
    {
        LayoutKit choices(scene, interfaces);
        return ChoiceElement<FlagElementButton>(choices, grid, index, FLAG_COLUMNS, FLAG_CELL, 160.0f);
    };
    popup.m_ChangeFlagController = flags.SelfRef<ChangeFlagController>();
    // The title keys are the ones on the two links, so a link and the panel it names read the
    // same.
    popup.m_GTU = GTUANDPPPopup::BuildTextPanel<CloseGTUButton>(kit, popup, *parts.m_Card, "TermsPanel",
                                                                "GTU_Terms", "GTU_TermsText");
    popup.m_PP = GTUANDPPPopup::BuildTextPanel<ClosePPButton>(kit, popup, *parts.m_Card, "PrivacyPanel",
                                                              "GTU_Privacy", "GTU_PrivacyText");
}

} // namespace Brelto::Tidewake::Interfaces
