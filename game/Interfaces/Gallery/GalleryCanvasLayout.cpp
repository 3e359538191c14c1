/*
 * Lays out the gallery's four sample pages from fixed coordinates. BuildLayout makes the canvas,
 * wraps its root in a Sheet and hands that to one of the Build functions, then activates the root.
 * Sheet turns the kit's boxes, labels and switches into larger pieces such as pills, cards and
 * sliders, and the Build functions place those. Nodes are added from back to front: the background
 * comes first, and the popup page builds the whole list page before covering it. Coordinates are
 * relative to the parent's top-left corner, with top growing downwards.
 */
#include "engine/Core/Transform.h"
#include "engine/Services/Localization.h"
#include "engine/UI/InputField.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Toggle.h"
#include "game/Interfaces/Gallery/GalleryCanvas.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Tools/ButtonDownAnimation.h"
#include "game/Tools/LocalizationManager.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::Color;
using Engine::GameObject;
using Engine::UI::TextAlignment;
using namespace Style;

std::string Formatted(const std::string& key, const std::string& value)
{
    return Engine::Localization::Instance().GetString(key, {value});
}

std::string Number(long long value)
{
    return Tools::LocalizationManager::FormatBigNumber(value);
}

// The gallery's pages are placed by top-left corners, as read off the designers' mock-ups.
class Sheet
{
public:
    // Keeps references only, so a Sheet must not outlive the kit or the root; BuildLayout uses it
    // as a local.
    Sheet(LayoutKit& kit, GameObject& root) : m_Kit(kit), m_Root(root) {}

    GameObject& Root() { return m_Root; }
    // A null parent stands for the page root, which is how the Build functions place top-level
    // pieces.
    GameObject& Parent(GameObject* parent) { return parent != nullptr ? *parent : m_Root; }

    Engine::UI::Image& Panel(GameObject* parent, const std::string& name, float x, float top, float width,
                             float height, Color color, float radius, bool shadow)
    {
        return LayoutKit::Panel(m_Kit.BoxNode(Parent(parent), name, x, top, width, height), color, radius,
                                shadow);
    }

    // A text bound to `key`, or showing `text` when no key is given.
    Engine::UI::Text& Label(GameObject* parent, const std::string& name, float x, float top, float width,
                            float height, const std::string& key, TextLook look, Color color,
                            TextAlignment alignment = TextAlignment::Left, const std::string& text = {})
    {
        auto& label = LayoutKit::Label(m_Kit.BoxNode(Parent(parent), name, x, top, width, height), key, look,
                                       color, alignment);
        // A text passed along with a key is ignored: the key decides what is shown.
        if (key.empty())
        {
            label.m_Text = text;
        }
        return label;
    }

    // For words the caller has already resolved, such as numbers, formatted strings and route
    // names.
    Engine::UI::Text& Shown(GameObject* parent, const std::string& name, float x, float top, float width,
                            float height, const std::string& text, TextLook look, Color color,
                            TextAlignment alignment = TextAlignment::Left)
    {
        return Label(parent, name, x, top, width, height, "", look, color, alignment, text);
    }

    Engine::UI::Image& Icon(GameObject* parent, const std::string& name, float x, float top, float size,
                            const std::string& sprite, Color color = SURFACE)
    {
        GameObject& node = m_Kit.BoxNode(Parent(parent), name, x, top, size, size);
        auto& icon = node.AddComponent<Engine::UI::Image>();
        icon.m_Sprite = sprite;
        icon.m_Color = color;
        // Icons often lie on buttons, so they let touches through to the graphic behind them.
        icon.m_RaycastTarget = false;
        return icon;
    }

    // Has to be the first piece of a page, as whatever is added later is drawn over it.
    void Background()
    {
        auto& sea = LayoutKit::Panel(LayoutKit::Stretch(m_Kit.Node(m_Root, "Background")), SURFACE_SOFT);
        sea.m_UseGradient = true;
        sea.m_GradientColor = PANEL;
    }

    // The band starts MARGIN above the root, so its children add MARGIN back: middle lies
    // STATUS_BAR + 80 below the root's top. Each piece is then centred on that line by subtracting
    // half its height, as the avatar does with 56 of 112 and the pills with 44 of 88.
    void Header()
    {
        auto& band =
            Panel(nullptr, "Header", 0.0f, -MARGIN, CANVAS_WIDTH, 304.0f, BACKGROUND, RADIUS_LARGE, true);
        band.m_UseGradient = true;
        band.m_GradientColor = BACKGROUND_LOW;
        GameObject* header = &band.GetGameObject();
        const float middle = MARGIN + STATUS_BAR + 80.0f;
        auto& avatar = Panel(header, "Avatar", MARGIN, middle - 56.0f, 112.0f, 112.0f, SURFACE, 56.0f, false);
        avatar.m_OutlineWidth = 6.0f;
        avatar.m_OutlineColor = HIGHLIGHT;
        Icon(&avatar.GetGameObject(), "Face", 20.0f, 20.0f, 72.0f, "mdi-account", ACCENT);
        Shown(header, "Level", 184.0f, middle - 52.0f, 300.0f, 56.0f, Formatted("GalleryLevel", "12"),
              HEADING.Sized(40.0f), INK_ON_DARK);
        Panel(header, "LevelTrack", 184.0f, middle + 14.0f, 200.0f, 16.0f, SURFACE.WithAlpha(0.2f), 8.0f,
              false);
        auto& progress =
            Panel(header, "LevelFill", 184.0f, middle + 14.0f, 200.0f, 16.0f, PROGRESS, 8.0f, false);
        // The fill has the same box as the track and is cropped by its amount instead of being
        // made narrower: 0.62 of 200 shows 124 units. It is added after the track so that it lies
        // on top.
        progress.m_Filled = true;
        progress.m_FillAmount = 0.62f;
        Pill(header, "Coins", 496.0f, middle - 44.0f, "Coin", Number(12500));
        Pill(header, "Diamonds", 784.0f, middle - 44.0f, "Diamond", Number(340));
    }

    // Across its 248 units the pill holds the icon from 12 to 76, the amount from 84 to 184 and
    // the plus from 188 to 244. A longer amount has to shrink within its 100 units, because
    // nothing here moves to make room.
    void Pill(GameObject* parent, const std::string& name, float x, float top, const std::string& sprite,
              const std::string& amount)
    {
        auto& pill = Panel(parent, name, x, top, 248.0f, 88.0f, SURFACE.WithAlpha(0.14f), 44.0f, false);
        pill.GetGameObject().AddComponent<Engine::UI::Button>();
        Icon(&pill.GetGameObject(), "Icon", 12.0f, 12.0f, 64.0f, sprite);
        auto& label = Shown(&pill.GetGameObject(), "Amount", 84.0f, 0.0f, 100.0f, 88.0f, amount, NUMBER,
                            INK_ON_DARK, TextAlignment::Center);
        FitOneLine(label, 20.0f, 36.0f);
        auto& plus =
            Panel(&pill.GetGameObject(), "Plus", 188.0f, 16.0f, 56.0f, 56.0f, HIGHLIGHT, 28.0f, false);
        Icon(&plus.GetGameObject(), "Glyph", 12.0f, 12.0f, 32.0f, "mdi-plus", INK);
    }

    // Turns wrapping off as well as sizing on, so a long text gets smaller instead of breaking
    // onto a second line.
    static void FitOneLine(Engine::UI::Text& label, float minimum, float maximum)
    {
        label.m_AutoSize = true;
        label.m_FontSizeMin = minimum;
        label.m_FontSizeMax = maximum;
        label.m_Wrap = false;
    }

    // The radius is half the height, which makes the ends round: 64 for a button 128 high. The
    // label keeps 40 units free on each side, so a width of 480 leaves 400 for text, which may
    // shrink from fontSize down to 28. Callers should therefore pass a fontSize of at least 28.
    Engine::UI::Button& PillButton(GameObject* parent, const std::string& name, float x, float top,
                                   float width, float height, const std::string& key, float fontSize)
    {
        auto& face = Panel(parent, name, x, top, width, height, ACCENT, height * 0.5f, true);
        face.m_UseGradient = true;
        face.m_GradientColor = PRIMARY_ACTION_LOW;
        auto& button = face.GetGameObject().AddComponent<Engine::UI::Button>();
        button.m_TargetGraphic = face.SelfRef<Engine::UI::Graphic>();
        button.m_PressedColor = {0.86f, 0.9f, 0.94f, 1.0f};
        button.m_DisabledColor = {0.78f, 0.8f, 0.82f, 0.55f};
        auto& press = face.GetGameObject().AddComponent<Tools::ButtonDownAnimation>();
        // Takes the Shadow that Panel adds, so the shadow argument above has to stay true.
        press.m_Shadow =
            face.GetGameObject().GetComponent<Engine::UI::Shadow>()->SelfRef<Engine::UI::Shadow>();
        press.m_Image = face.SelfRef<Engine::UI::Image>();
        auto& label = Label(&face.GetGameObject(), "Label", 40.0f, 0.0f, width - 80.0f, height, key,
                            TITLE.Sized(fontSize), INK_ON_DARK, TextAlignment::Center);
        FitOneLine(label, 28.0f, fontSize);
        return button;
    }

    // The glyph takes the middle half of the circle: with a size of 100 it starts at 25 and is 50
    // wide.
    Engine::UI::Button& RoundButton(GameObject* parent, const std::string& name, float x, float top,
                                    float size, const std::string& sprite, Color face = SURFACE,
                                    Color glyph = ACCENT)
    {
        auto& image = Panel(parent, name, x, top, size, size, face, size * 0.5f, true);
        auto& button = image.GetGameObject().AddComponent<Engine::UI::Button>();
        button.m_TargetGraphic = image.SelfRef<Engine::UI::Graphic>();
        Icon(&image.GetGameObject(), "Glyph", size * 0.25f, size * 0.25f, size * 0.5f, sprite, glyph);
        return button;
    }

    void BottomRow()
    {
        const char* icons[] = {"mdi-home", "mdi-earth", "mdi-cart", "mdi-trophy-variant", "mdi-settings"};
        const float size = ROUND_BUTTON;
        // Five buttons and four equal gaps fill the width between the margins, so the last button
        // ends exactly at CANVAS_WIDTH - MARGIN. With 1000 units between the margins and a size of
        // 160, each gap would be (1000 - 800) / 4 = 50. The 5 and the 4 must follow the number of
        // icons.
        const float gap = (CANVAS_WIDTH - 2.0f * MARGIN - 5.0f * size) / 4.0f;
        for (int i = 0; i < 5; ++i)
        {
            // The first button poses as the open screen and gets a dark face with a light glyph.
            const bool current = i == 0;
            RoundButton(nullptr, std::string("Nav") + std::to_string(i),
                        MARGIN + static_cast<float>(i) * (size + gap), CANVAS_HEIGHT - MARGIN - size, size,
                        icons[i], current ? INK : INK_ON_DARK, current ? INK_ON_DARK : ACCENT);
        }
    }

    // The title takes the card from 32 to 104, so callers place their content below that. It is
    // also the card's first child, which BuildTexts relies on to recolour it.
    Engine::UI::Image& Card(float top, float height, const std::string& titleKey)
    {
        auto& card = Panel(nullptr, "Card", MARGIN, top, CARD_WIDTH, height, SURFACE, RADIUS, true);
        Label(&card.GetGameObject(), "Title", 48.0f, 32.0f, 888.0f, 72.0f, titleKey, HEADING, INK);
        return card;
    }

    Engine::UI::Toggle& Switch(GameObject* parent, float x, float top, bool on)
    {
        GameObject& holder = m_Kit.BoxNode(Parent(parent), "SwitchRow", x, top, 168.0f, 96.0f);
        auto& toggle = m_Kit.Switch(holder, {0.5f, 0.5f}, {0.0f, 0.0f}, {168.0f, 96.0f}, 10.0f);
        // The cast is unchecked and holds only while the kit's switch uses an Image as its
        // background.
        auto* background = static_cast<Engine::UI::Image*>(toggle.m_Background.Get());
        background->m_Color = TRACK;
        // The off colour is changed together with the current one, so that the two agree.
        toggle.m_OffColor = TRACK;
        auto& knob = toggle.m_Knob.Get()->GetGameObject();
        knob.GetComponent<Engine::UI::Shadow>()->m_BlurRadius = 8.0f;
        knob.GetComponent<Engine::UI::Shadow>()->m_EffectDistance = {0.0f, -3.0f};
        // Sets the sample state without telling listeners, as a finger's tap would.
        toggle.SetIsOnWithoutNotify(on);
        return toggle;
    }

    Engine::UI::Slider& SliderRow(GameObject* parent, float x, float top, float width, float value)
    {
        // This fully transparent panel carries the slider and gives it a 96 unit high area to
        // touch, while the visible groove is only 24 high: 36 + 24 + 36. The groove lets touches
        // through to it.
        auto& track = Panel(parent, "Slider", x, top, width, 96.0f, SURFACE.WithAlpha(0.0f), 0.0f, false);
        auto& slider = track.GetGameObject().AddComponent<Engine::UI::Slider>();
        auto& groove =
            Panel(&track.GetGameObject(), "Groove", 0.0f, 36.0f, width, 24.0f, TRACK, 12.0f, false);
        groove.m_RaycastTarget = false;
        auto& fill = LayoutKit::Panel(LayoutKit::Stretch(m_Kit.Node(groove.GetGameObject(), "Fill")),
                                      PROGRESS, 12.0f, false, false);
        auto& handleArea = LayoutKit::Stretch(m_Kit.Node(track.GetGameObject(), "HandleArea"));
        GameObject& handleNode =
            m_Kit.PlacedNode(handleArea, "Handle", {0.0f, 0.5f}, {0.0f, 0.0f}, {72.0f, 72.0f});
        auto& handle = LayoutKit::Panel(handleNode, SURFACE, 36.0f, true);
        handle.m_OutlineWidth = 6.0f;
        handle.m_OutlineColor = ACCENT;
        slider.m_FillRect = LayoutKit::Rect(fill.GetGameObject()).SelfRef<Engine::UI::RectTransform>();
        slider.m_HandleRect = LayoutKit::Rect(handleNode).SelfRef<Engine::UI::RectTransform>();
        // The range comes before the value, so that a value such as 70 is judged against 0 to 100.
        // The fill and handle are attached before both, ready to be placed by it.
        slider.SetRange(0.0f, 100.0f);
        slider.SetWholeNumbers(true);
        slider.SetValueWithoutNotify(value);
        return slider;
    }

    Engine::UI::InputField& Field(GameObject* parent, float x, float top, float width, const std::string& key)
    {
        auto& box = Panel(parent, "Field", x, top, width, 128.0f, Style::FIELD, RADIUS, false);
        box.m_OutlineWidth = 4.0f;
        box.m_OutlineColor = ACCENT;
        auto& field = box.GetGameObject().AddComponent<Engine::UI::InputField>();
        auto& label = Shown(&box.GetGameObject(), "Text", 40.0f, 0.0f, width - 80.0f, 128.0f, "", BODY, INK);
        // The text component is attached and the limit set before the text is written, so the
        // sample goes through the finished field.
        field.m_TextComponent = label.SelfRef<Engine::UI::Text>();
        field.m_CharacterLimit = 24;
        field.SetTextWithoutNotify(Engine::Localization::Instance().GetString(key));
        return field;
    }

    // Ends at 392, which leaves 32 units before the first card at 424.
    void Title(const std::string& key)
    {
        Label(nullptr, "ScreenTitle", MARGIN, 296.0f, CARD_WIDTH, 96.0f, key, TITLE, INK);
    }

    LayoutKit& Kit() { return m_Kit; }

private:
    LayoutKit& m_Kit;
    GameObject& m_Root;
};

// The settings rows are 120 units apart, at 132, 252 and 372. Each is 96 high, and its 64 unit
// icon starts 16 lower to sit in the middle. Switches start at 48 + 888 - 168 = 768, so they end
// at 936 with the card's content.
void BuildWidgets(Sheet& ui)
{
    ui.Background();
    ui.Header();
    ui.Title("GalleryTitle");

    auto& settings = ui.Card(424.0f, 744.0f, "GallerySettings");
    GameObject* card = &settings.GetGameObject();
    const float inner = 888.0f;
    ui.Icon(card, "SoundIcon", 48.0f, 148.0f, 64.0f, "mdi-volume-high", ACCENT);
    ui.Label(card, "Sounds", 136.0f, 132.0f, 560.0f, 96.0f, "GallerySounds", BODY, INK);
    ui.Switch(card, 48.0f + inner - 168.0f, 132.0f, true);
    ui.Icon(card, "VibrationIcon", 48.0f, 268.0f, 64.0f, "mdi-vibrate", ACCENT);
    ui.Label(card, "Vibrations", 136.0f, 252.0f, 560.0f, 96.0f, "GalleryVibrations", BODY, INK);
    ui.Switch(card, 48.0f + inner - 168.0f, 252.0f, false);
    ui.Icon(card, "MusicIcon", 48.0f, 388.0f, 64.0f, "mdi-music-note", ACCENT);
    ui.Label(card, "Music", 136.0f, 372.0f, 560.0f, 96.0f, "GalleryMusic", BODY, INK);
    // Fixed text, not linked to the slider below: change it together with the 70 passed there.
    ui.Shown(card, "MusicValue", 48.0f + inner - 200.0f, 372.0f, 200.0f, 96.0f, "70 %", BODY_BOLD, ACCENT,
             TextAlignment::Right);
    // The track is inset by half a 72 unit handle at each end: it runs from 84 to 900, inside
    // content that runs from 48 to 936.
    ui.SliderRow(card, 84.0f, 468.0f, inner - 72.0f, 70.0f);
    ui.Label(card, "NameLabel", 48.0f, 564.0f, 600.0f, 48.0f, "GalleryBoatName", CAPTION, INK_SOFT);
    // Activated so that the picture shows a field being edited.
    ui.Field(card, 48.0f, 604.0f, inner, "GalleryBoatNameValue").ActivateInputField();

    // PressSample finds this button by its name "Pressed", so renaming it here would leave that
    // call with nothing to press.
    ui.PillButton(nullptr, "Pressed", MARGIN, 1232.0f, 480.0f, 128.0f, "GalleryPressed", 44.0f);
    auto& locked = ui.PillButton(nullptr, "Disabled", CANVAS_WIDTH - MARGIN - 480.0f, 1232.0f, 480.0f, 128.0f,
                                 "GalleryDisabled", 44.0f);
    // Disabling the button brings in the m_DisabledColor set by PillButton. The lock is a separate
    // icon added on top.
    locked.SetInteractable(false);
    ui.Icon(&locked.GetGameObject(), "Lock", 40.0f, 36.0f, 56.0f, "mdi-lock", INK_ON_DARK);
    ui.PillButton(nullptr, "Play", 120.0f, 1440.0f, PILL_BUTTON.x, PILL_BUTTON.y, "GalleryPlay", 56.0f);
    ui.BottomRow();
}

void BuildTexts(Sheet& ui)
{
    ui.Background();
    ui.Header();
    ui.Title("GalleryTexts");

    auto& prices = ui.Card(424.0f, 520.0f, "GalleryTexts");
    GameObject* card = &prices.GetGameObject();
    const char* lines[] = {"GalleryRepair", "GalleryPrices", "GallerySkip", "GalleryWear"};
    // Rows step by 92 and are 84 high, so the fourth runs from 404 to 488, inside the card's 520.
    for (int i = 0; i < 4; ++i)
    {
        ui.Label(card, std::string("Line") + std::to_string(i), 48.0f, 128.0f + 92.0f * static_cast<float>(i),
                 888.0f, 84.0f, lines[i], BODY, INK);
    }

    auto& places = ui.Card(976.0f, 432.0f, "GalleryFlags");
    card = &places.GetGameObject();
    const char* flags[] = {"flag-FR", "flag-GB", "flag-ES", "flag-IT",
                           "flag-GR", "flag-HR", "flag-US", "flag-MQ"};
    // Eight flags just fit: the last starts at 48 + 7 * 112 = 832 and ends at 928, within the
    // content edge at 936. A ninth would need a smaller step.
    for (int i = 0; i < 8; ++i)
    {
        ui.Icon(card, flags[i], 48.0f + 112.0f * static_cast<float>(i), 124.0f, 96.0f, flags[i]);
    }
    ui.Label(card, "WeatherTitle", 48.0f, 236.0f, 888.0f, 64.0f, "GalleryWeather", BODY_BOLD, INK);
    // The drawn weather pictures by day, then the monochrome icons.
    const char* weathers[] = {"Weather-Sunny", "Weather-FewClouds", "Weather-Cloudy",      "Weather-Rain",
                              "Weather-Fog",   "Weather-Storm",     "Weather-Thunderstorm"};
    // The seven pictures end at 48 + 6 * 80 + 72 = 600, and the icons of the next loop begin at
    // 616 on the same row. Both are centred at 348, since 312 + 36 equals 316 + 32.
    for (int i = 0; i < 7; ++i)
    {
        ui.Icon(card, weathers[i], 48.0f + 80.0f * static_cast<float>(i), 312.0f, 72.0f, weathers[i]);
    }
    const char* icons[] = {"mdi-weather-sunny", "mdi-weather-partlycloudy", "mdi-weather-rainy",
                           "mdi-weather-windy"};
    for (int i = 0; i < 4; ++i)
    {
        ui.Icon(card, icons[i], 616.0f + 84.0f * static_cast<float>(i), 316.0f, 64.0f, icons[i], ACCENT);
    }

    auto& looks = ui.Card(1440.0f, 432.0f, "GalleryTitleLooks");
    looks.m_Color = ACCENT;
    looks.m_UseGradient = true;
    looks.m_GradientColor = BACKGROUND;
    card = &looks.GetGameObject();
    // Card drew its title in INK for a light face, but this card has just been made dark. The
    // title is reached as the first child, so nothing may be added to the card before it.
    LayoutKit::TextOf(card->GetTransform().GetChildren().front()->GetGameObject()).m_Color = INK_ON_DARK;
    const std::string name = Engine::Localization::Instance().GetString("Loading_Title");
    ui.Shown(card, "Plain", 48.0f, 120.0f, 888.0f, 96.0f, name, TITLE, INK_ON_DARK);
    ui.Shown(card, "Outline", 48.0f, 216.0f, 888.0f, 96.0f, name, TITLE_OUTLINE, PANEL,
             TextAlignment::Center);
    ui.Shown(card, "Shadowed", 48.0f, 312.0f, 888.0f, 96.0f, name, TITLE_SHADOW.Sized(72.0f), HIGHLIGHT,
             TextAlignment::Right);
}

// One sample row of the list. The flag is a sprite name, and the name is shown as written instead
// of being looked up as a key. The price is not shown when the route is locked.
struct Route
{
    const char* m_Flag;
    const char* m_Name;
    int m_Miles;
    int m_Days;
    int m_Price;
    bool m_Locked;
};

void BuildList(Sheet& ui)
{
    ui.Background();
    ui.Header();
    ui.Title("GalleryListTitle");
    const Route routes[] = {
        {"flag-FR", "Marseille \xE2\x86\x92 Ajaccio", 180, 2, 1250, false},
        {"flag-ES", "Palma \xE2\x86\x92 Ibiza", 75, 2, 800, false},
        {"flag-IT", "Naples \xE2\x86\x92 Palermo", 170, 2, 1400, false},
        {"flag-GR", "Athens \xE2\x86\x92 Mykonos", 95, 2, 950, false},
        {"flag-HR", "Split \xE2\x86\x92 Dubrovnik", 110, 2, 1100, false},
        {"flag-GB", "Falmouth \xE2\x86\x92 Brest", 160, 2, 2300, true},
        {"flag-MQ", "Le Marin \xE2\x86\x92 Saint Lucia", 30, 2, 3900, true},
    };
    const int count = static_cast<int>(std::size(routes));
    // Wider than the rows by LIST_GAP on each side, so there is room around them inside the
    // clipped area. It ends at 408 + 1008 = 1416, just above the play button at 1440.
    auto& viewport = ui.Panel(nullptr, "List", MARGIN - LIST_GAP, 408.0f, CARD_WIDTH + 2.0f * LIST_GAP,
                              1008.0f, INK_ON_DARK.WithAlpha(0.0f), 0.0f, false);
    // The content holds one gap above each row and one more after the last: seven routes need
    // seven rows and eight gaps. The height follows the number of routes, so adding one needs no
    // change here.
    const auto list = ui.Kit().ScrollView(viewport.GetGameObject(),
                                          (LIST_ROW + LIST_GAP) * static_cast<float>(count) + LIST_GAP, 0.0f);
    for (int i = 0; i < count; ++i)
    {
        const Route& route = routes[i];
        GameObject& row = ui.Kit().ListRow(*list.m_Content, i, CARD_WIDTH);
        // Relies on the kit's row carrying an Image, which becomes the graphic the row's button
        // tints.
        auto& face = *row.GetComponent<Engine::UI::Image>();
        row.AddComponent<Engine::UI::Button>().m_TargetGraphic = face.SelfRef<Engine::UI::Graphic>();
        GameObject* card = &row;
        auto& badge = ui.Panel(card, "Badge", 32.0f, 36.0f, 128.0f, 128.0f, SURFACE_SOFT, 64.0f, false);
        ui.Icon(&badge.GetGameObject(), "Flag", 20.0f, 20.0f, 88.0f, route.m_Flag);
        ui.Shown(card, "Name", 192.0f, 36.0f, 520.0f, 64.0f, route.m_Name, BODY_BOLD, INK).m_Wrap = false;
        ui.Shown(card, "Details", 192.0f, 104.0f, 520.0f, 56.0f,
                 Formatted("GalleryDistance", std::to_string(route.m_Miles)) + "  \xC2\xB7  " +
                     Formatted("GalleryDays", std::to_string(route.m_Days)),
                 CAPTION, INK_SOFT)
            .m_Wrap = false;
        // Lock and price both end 32 units from the card's right edge and are centred on 100 like
        // the badge: 44 + 56 for the lock, 56 + 44 for the price.
        if (route.m_Locked)
        {
            auto& lock = ui.Panel(card, "Locked", CARD_WIDTH - 32.0f - 112.0f, 44.0f, 112.0f, 112.0f, TRACK,
                                  56.0f, false);
            ui.Icon(&lock.GetGameObject(), "Lock", 28.0f, 28.0f, 56.0f, "mdi-lock", INK_SOFT);
        }
        else
        {
            auto& price = ui.Panel(card, "Price", CARD_WIDTH - 32.0f - 232.0f, 56.0f, 232.0f, 88.0f, PANEL,
                                   44.0f, false);
            // The coin is a sprite tag inside the text, so it stays next to the number whatever
            // its length.
            ui.Shown(&price.GetGameObject(), "Amount", 16.0f, 0.0f, 200.0f, 88.0f,
                     Number(route.m_Price) + " <sprite name=\"Coin\">", BODY_BOLD.Sized(36.0f), INK,
                     TextAlignment::Center);
        }
    }
    // Part way down, so the top card shows the clipping of the viewport.
    list.m_Scroll->SetVerticalNormalizedPosition(0.78f);
    ui.PillButton(nullptr, "Play", 120.0f, 1440.0f, PILL_BUTTON.x, PILL_BUTTON.y, "GalleryPlay", 56.0f);
    ui.BottomRow();
}

// The order makes the layers: the complete list page, then the backdrop stretched over it, then
// the popup. The popup's parts are its children, so the scale set at the end applies to all of
// them together.
void BuildPopup(Sheet& ui)
{
    BuildList(ui);
    LayoutKit::Panel(LayoutKit::Stretch(ui.Kit().Node(ui.Root(), "Backdrop")), BACKDROP);
    auto& popup = ui.Panel(nullptr, "Popup", 72.0f, 560.0f, POPUP_WIDTH, 800.0f, PANEL, RADIUS_LARGE, true);
    // Replaces the colour of the shadow Panel has just added, which is why the popup must be made
    // with one.
    popup.GetGameObject().GetComponent<Engine::UI::Shadow>()->m_EffectColor = SHADOW_COLOR.WithAlpha(0.35f);
    GameObject* card = &popup.GetGameObject();
    auto& hero = ui.Panel(card, "Hero", 48.0f, 48.0f, 168.0f, 168.0f, SURFACE, 84.0f, false);
    ui.Icon(&hero.GetGameObject(), "Wrench", 40.0f, 40.0f, 88.0f, "mdi-wrench", WARNING);
    ui.Label(card, "Title", 248.0f, 72.0f, 520.0f, 120.0f, "GalleryPopupTitle", HEADING, INK);
    ui.RoundButton(card, "Close", POPUP_WIDTH - 48.0f - CLOSE_BUTTON, 48.0f, CLOSE_BUTTON, "mdi-close",
                   INK_ON_DARK, INK);
    auto& body = ui.Label(card, "Body", 48.0f, 248.0f, 840.0f, 200.0f, "GalleryPopupBody", BODY, INK);
    // Aligned to the top so that a short translation starts under the title instead of floating in
    // the 200 unit box.
    body.m_VerticalAlignment = Engine::UI::TextVerticalAlignment::Top;
    body.m_LineSpacing = 1.1f;
    auto& worn = ui.Panel(card, "Worn", 48.0f, 456.0f, 840.0f, 96.0f, SURFACE, 48.0f, false);
    ui.Label(&worn.GetGameObject(), "State", 32.0f, 0.0f, 776.0f, 96.0f, "GalleryWear",
             BODY_MEDIUM.Sized(36.0f), INK, TextAlignment::Center);
    // Ends at 760, which leaves 40 units below it in the popup's 800.
    ui.PillButton(card, "Repair", 48.0f, 600.0f, 840.0f, 160.0f, "GalleryRepair", 52.0f);
    // Popups slide up while scaling from 0.9: caught here just before they settle.
    popup.GetGameObject().GetTransform().m_LocalScale = {0.98f, 0.98f, 1.0f};
}
} // namespace

// Returns the gallery so that the caller can go on to PressSample, which finds its button on the
// Widgets page.
GalleryCanvas& GalleryCanvas::BuildLayout(LayoutKit& kit, Page page)
{
    // Over the game's screens and popups, under its transitions.
    auto& gallery = kit.Interface<GalleryCanvas>(kit.MakeCanvas("GalleryCanvas", 50));
    Sheet ui(kit, LayoutKit::Root(gallery));
    // There is no default: a new Page value needs its own case, or the gallery is shown with
    // nothing on it.
    switch (page)
    {
    case Page::Widgets:
        BuildWidgets(ui);
        break;
    case Page::Texts:
        BuildTexts(ui);
        break;
    case Page::List:
        BuildList(ui);
        break;
    case Page::Popup:
        BuildPopup(ui);
        break;
    }
    // Activated last, once the page's nodes are in place.
    LayoutKit::Root(gallery).SetActive(true);
    return gallery;
}

} // namespace Brelto::Tidewake::Interfaces
