#include "app/GalleryCommand.h"

#include "app/CommandLine.h"
#include "engine/Core/Scene.h"
#include "engine/Platform/FrameDriver.h"
#include "engine/Platform/PlatformError.h"
#include "engine/Services/Localization.h"
#include "engine/Time/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/UIRenderer.h"
#include "game/Tools/ButtonDownAnimation.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

namespace Tidewake::App
{

namespace
{
using Engine::Color;
using Engine::GameObject;
namespace UI = Engine::UI;

const Color DEEP_SEA = Color::FromHex(0x0B3C5D);
const Color SEA = Color::FromHex(0x1D7FB8);
const Color LAGOON = Color::FromHex(0x5FC3E4);
const Color SAND = Color::FromHex(0xF4EBD6);
const Color FOAM = Color::FromHex(0xFFFFFF);
const Color CORAL = Color::FromHex(0xFF6B5B);
const Color MIST = Color::FromHex(0xDCEFF7);
const Color INK_SOFT = Color::FromHex(0x4F6B80);
const Color TRACK = Color::FromHex(0xD5E3EC);

constexpr float WIDTH = 1080.0f;
constexpr float MARGIN = 48.0f;

using Strings = std::map<std::string, std::string>;

std::string Format(std::string text, const std::string& value)
{
    if (const auto at = text.find("{0}"); at != std::string::npos)
    {
        text.replace(at, 3, value);
    }
    return text;
}

// Builds a screen as an object tree, placing rectangles from the top-left corner of their parent in
// reference pixels, the way a layout is read off a mock-up.
class ScreenBuilder
{
public:
    ScreenBuilder(Engine::Scene& scene, const Strings& strings) : m_Scene(scene), m_Strings(strings)
    {
        m_Root = &scene.CreateGameObject("Canvas");
        m_Root->AddComponent<UI::RectTransform>();
        m_Root->AddComponent<UI::Canvas>();
        scene.CreateGameObject("EventSystem").AddComponent<UI::EventSystem>();
    }

    GameObject* Root() const { return m_Root; }
    // A count written the way the screen's language groups thousands.
    std::string Number(std::int64_t value) const
    {
        const auto found = m_Strings.find("GalleryLocale");
        return Engine::Localization::FormatNumber(value, found != m_Strings.end() ? found->second : "en");
    }
    const std::string& S(const std::string& key) const
    {
        static const std::string missing = "?";
        const auto found = m_Strings.find(key);
        return found != m_Strings.end() ? found->second : missing;
    }

    UI::RectTransform& Place(GameObject* parent, const std::string& name, float x, float top, float width,
                             float height)
    {
        GameObject& object = m_Scene.CreateGameObject(name, parent != nullptr ? parent : m_Root);
        auto& rect = object.AddComponent<UI::RectTransform>();
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.m_Pivot = {0.0f, 1.0f};
        rect.m_AnchoredPosition = {x, -top};
        rect.m_SizeDelta = {width, height};
        return rect;
    }

    UI::Image& Panel(GameObject* parent, const std::string& name, float x, float top, float width,
                     float height, Color color, float radius, bool shadow)
    {
        auto& image = Place(parent, name, x, top, width, height).GetGameObject().AddComponent<UI::Image>();
        image.m_Color = color;
        image.m_CornerRadius = radius;
        if (shadow)
        {
            image.GetGameObject().AddComponent<UI::Shadow>();
        }
        return image;
    }

    UI::Text& Label(GameObject* parent, const std::string& name, float x, float top, float width,
                    float height, const std::string& text, const std::string& material, float size,
                    Color color, UI::TextAlignment alignment = UI::TextAlignment::Left)
    {
        auto& label = Place(parent, name, x, top, width, height).GetGameObject().AddComponent<UI::Text>();
        label.m_Text = text;
        label.m_FontMaterial = material;
        label.m_FontSize = size;
        label.m_Color = color;
        label.m_Alignment = alignment;
        label.m_RaycastTarget = false;
        return label;
    }

    UI::Image& Icon(GameObject* parent, const std::string& name, float x, float top, float size,
                    const std::string& sprite, Color color = FOAM)
    {
        auto& icon = Place(parent, name, x, top, size, size).GetGameObject().AddComponent<UI::Image>();
        icon.m_Sprite = sprite;
        icon.m_Color = color;
        icon.m_RaycastTarget = false;
        return icon;
    }

    UI::Image& Background()
    {
        auto& sea =
            Place(nullptr, "Background", 0.0f, 0.0f, 0.0f, 0.0f).GetGameObject().AddComponent<UI::Image>();
        sea.GetRectTransform()->Stretch();
        sea.m_Color = MIST;
        sea.m_UseGradient = true;
        sea.m_GradientColor = SAND;
        return sea;
    }

    void Header()
    {
        auto& band = Panel(nullptr, "Header", 0.0f, -48.0f, WIDTH, 304.0f, DEEP_SEA, 48.0f, true);
        band.m_UseGradient = true;
        band.m_GradientColor = Color::FromHex(0x12527D);
        GameObject* header = &band.GetGameObject();
        const float middle = 48.0f + 96.0f + 80.0f;
        auto& avatar = Panel(header, "Avatar", MARGIN, middle - 56.0f, 112.0f, 112.0f, FOAM, 56.0f, false);
        avatar.m_OutlineWidth = 6.0f;
        avatar.m_OutlineColor = LAGOON;
        Icon(&avatar.GetGameObject(), "Face", 20.0f, 20.0f, 72.0f, "mdi-account", SEA);
        Label(header, "Level", 184.0f, middle - 52.0f, 300.0f, 56.0f, Format(S("GalleryLevel"), "12"),
              "Heading", 40.0f, FOAM);
        Panel(header, "LevelTrack", 184.0f, middle + 14.0f, 200.0f, 16.0f, FOAM.WithAlpha(0.2f), 8.0f, false);
        auto& progress =
            Panel(header, "LevelFill", 184.0f, middle + 14.0f, 200.0f, 16.0f, LAGOON, 8.0f, false);
        progress.m_Filled = true;
        progress.m_FillAmount = 0.62f;
        Pill(header, "Coins", 496.0f, middle - 44.0f, "Coin", Number(12500));
        Pill(header, "Diamonds", 784.0f, middle - 44.0f, "Diamond", Number(340));
    }

    void Pill(GameObject* parent, const std::string& name, float x, float top, const std::string& sprite,
              const std::string& amount)
    {
        auto& pill = Panel(parent, name, x, top, 248.0f, 88.0f, FOAM.WithAlpha(0.14f), 44.0f, false);
        pill.GetGameObject().AddComponent<UI::Button>();
        Icon(&pill.GetGameObject(), "Icon", 12.0f, 12.0f, 64.0f, sprite);
        auto& label = Label(&pill.GetGameObject(), "Amount", 84.0f, 0.0f, 100.0f, 88.0f, amount, "Number",
                            36.0f, FOAM, UI::TextAlignment::Center);
        label.m_AutoSize = true;
        label.m_FontSizeMin = 20.0f;
        label.m_FontSizeMax = 36.0f;
        label.m_Wrap = false;
        auto& plus = Panel(&pill.GetGameObject(), "Plus", 188.0f, 16.0f, 56.0f, 56.0f, LAGOON, 28.0f, false);
        Icon(&plus.GetGameObject(), "Glyph", 12.0f, 12.0f, 32.0f, "mdi-plus", DEEP_SEA);
    }

    UI::Button& PillButton(GameObject* parent, const std::string& name, float x, float top, float width,
                           float height, const std::string& text, float fontSize)
    {
        auto& face = Panel(parent, name, x, top, width, height, SEA, height * 0.5f, true);
        face.m_UseGradient = true;
        face.m_GradientColor = Color::FromHex(0x176C9E);
        auto& button = face.GetGameObject().AddComponent<UI::Button>();
        button.m_TargetGraphic = face.SelfRef<UI::Graphic>();
        button.m_PressedColor = {0.86f, 0.9f, 0.94f, 1.0f};
        button.m_DisabledColor = {0.78f, 0.8f, 0.82f, 0.55f};
        auto& press = face.GetGameObject().AddComponent<Brelto::Tidewake::Tools::ButtonDownAnimation>();
        press.m_Shadow = face.GetGameObject().GetComponent<UI::Shadow>()->SelfRef<UI::Shadow>();
        press.m_Image = face.SelfRef<UI::Image>();
        auto& label = Label(&face.GetGameObject(), "Label", 40.0f, 0.0f, width - 80.0f, height, text, "Title",
                            fontSize, FOAM, UI::TextAlignment::Center);
        label.m_AutoSize = true;
        label.m_FontSizeMin = 28.0f;
        label.m_FontSizeMax = fontSize;
        label.m_Wrap = false;
        return button;
    }

    UI::Button& RoundButton(GameObject* parent, const std::string& name, float x, float top, float size,
                            const std::string& sprite, Color face = FOAM, Color glyph = SEA)
    {
        auto& image = Panel(parent, name, x, top, size, size, face, size * 0.5f, true);
        auto& button = image.GetGameObject().AddComponent<UI::Button>();
        button.m_TargetGraphic = image.SelfRef<UI::Graphic>();
        Icon(&image.GetGameObject(), "Glyph", size * 0.25f, size * 0.25f, size * 0.5f, sprite, glyph);
        return button;
    }

    void BottomRow()
    {
        const char* icons[] = {"mdi-home", "mdi-earth", "mdi-cart", "mdi-trophy-variant", "mdi-settings"};
        const float size = 144.0f;
        const float gap = (WIDTH - 2.0f * MARGIN - 5.0f * size) / 4.0f;
        for (int i = 0; i < 5; ++i)
        {
            const bool current = i == 0;
            RoundButton(nullptr, std::string("Nav") + std::to_string(i),
                        MARGIN + static_cast<float>(i) * (size + gap), 1920.0f - MARGIN - size, size,
                        icons[i], current ? DEEP_SEA : FOAM, current ? FOAM : SEA);
        }
    }

    UI::Image& Card(float top, float height, const std::string& title)
    {
        auto& card = Panel(nullptr, "Card", MARGIN, top, WIDTH - 2.0f * MARGIN, height, FOAM, 32.0f, true);
        Label(&card.GetGameObject(), "Title", 48.0f, 32.0f, 888.0f, 72.0f, title, "Heading", 56.0f, DEEP_SEA);
        return card;
    }

    UI::Toggle& Switch(GameObject* parent, float x, float top, bool on)
    {
        auto& track = Panel(parent, "Switch", x, top, 168.0f, 96.0f, TRACK, 48.0f, false);
        auto& toggle = track.GetGameObject().AddComponent<UI::Toggle>();
        auto& rail = Place(&track.GetGameObject(), "Rail", 0.0f, 0.0f, 0.0f, 0.0f);
        rail.Stretch({10.0f, 10.0f}, {10.0f, 10.0f});
        auto& knob = Panel(&rail.GetGameObject(), "Knob", 0.0f, 0.0f, 76.0f, 76.0f, FOAM, 38.0f, true);
        knob.GetGameObject().GetComponent<UI::Shadow>()->m_BlurRadius = 8.0f;
        knob.GetGameObject().GetComponent<UI::Shadow>()->m_EffectDistance = {0.0f, -3.0f};
        auto* knobRect = knob.GetRectTransform();
        knobRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        knobRect->m_Pivot = {0.0f, 0.5f};
        knobRect->m_AnchoredPosition = {0.0f, 0.0f};
        toggle.m_Knob = knobRect->SelfRef<UI::RectTransform>();
        toggle.m_Background = track.SelfRef<UI::Graphic>();
        toggle.m_OffColor = TRACK;
        toggle.m_OnColor = SEA;
        toggle.SetIsOnWithoutNotify(on);
        return toggle;
    }

    UI::Slider& SliderRow(GameObject* parent, float x, float top, float width, float value)
    {
        auto& track = Panel(parent, "Slider", x, top, width, 96.0f, FOAM.WithAlpha(0.0f), 0.0f, false);
        auto& slider = track.GetGameObject().AddComponent<UI::Slider>();
        auto& groove =
            Panel(&track.GetGameObject(), "Groove", 0.0f, 36.0f, width, 24.0f, TRACK, 12.0f, false);
        groove.m_RaycastTarget = false;
        auto& fill = Panel(&groove.GetGameObject(), "Fill", 0.0f, 0.0f, 0.0f, 0.0f, LAGOON, 12.0f, false);
        fill.m_UseGradient = false;
        fill.GetRectTransform()->Stretch();
        fill.m_RaycastTarget = false;
        auto& handleArea = Place(&track.GetGameObject(), "HandleArea", 0.0f, 0.0f, 0.0f, 0.0f);
        handleArea.Stretch();
        auto& handle =
            Panel(&handleArea.GetGameObject(), "Handle", 0.0f, 0.0f, 72.0f, 72.0f, FOAM, 36.0f, true);
        handle.m_OutlineWidth = 6.0f;
        handle.m_OutlineColor = SEA;
        handle.GetRectTransform()->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        handle.GetRectTransform()->m_Pivot = {0.5f, 0.5f};
        handle.GetRectTransform()->m_AnchoredPosition = {0.0f, 0.0f};
        slider.m_FillRect = fill.GetRectTransform()->SelfRef<UI::RectTransform>();
        slider.m_HandleRect = handle.GetRectTransform()->SelfRef<UI::RectTransform>();
        slider.SetRange(0.0f, 100.0f);
        slider.SetWholeNumbers(true);
        slider.SetValueWithoutNotify(value);
        return slider;
    }

    UI::InputField& Field(GameObject* parent, float x, float top, float width, const std::string& text)
    {
        auto& box = Panel(parent, "Field", x, top, width, 128.0f, Color::FromHex(0xF2F7FA), 32.0f, false);
        box.m_OutlineWidth = 4.0f;
        box.m_OutlineColor = SEA;
        auto& field = box.GetGameObject().AddComponent<UI::InputField>();
        auto& label = Label(&box.GetGameObject(), "Text", 40.0f, 0.0f, width - 80.0f, 128.0f, "", "Body",
                            40.0f, DEEP_SEA);
        field.m_TextComponent = label.SelfRef<UI::Text>();
        field.m_CharacterLimit = 24;
        field.SetTextWithoutNotify(text);
        return field;
    }

private:
    Engine::Scene& m_Scene;
    const Strings& m_Strings;
    GameObject* m_Root = nullptr;
};

void BuildWidgets(ScreenBuilder& ui)
{
    ui.Background();
    ui.Header();
    ui.Label(nullptr, "ScreenTitle", MARGIN, 296.0f, 984.0f, 96.0f, ui.S("GalleryTitle"), "Title", 72.0f,
             DEEP_SEA);

    auto& settings = ui.Card(424.0f, 744.0f, ui.S("GallerySettings"));
    GameObject* card = &settings.GetGameObject();
    const float inner = 888.0f;
    ui.Icon(card, "SoundIcon", 48.0f, 148.0f, 64.0f, "mdi-volume-high", SEA);
    ui.Label(card, "Sounds", 136.0f, 132.0f, 560.0f, 96.0f, ui.S("GallerySounds"), "Body", 40.0f, DEEP_SEA);
    ui.Switch(card, 48.0f + inner - 168.0f, 132.0f, true);
    ui.Icon(card, "VibrationIcon", 48.0f, 268.0f, 64.0f, "mdi-vibrate", SEA);
    ui.Label(card, "Vibrations", 136.0f, 252.0f, 560.0f, 96.0f, ui.S("GalleryVibrations"), "Body", 40.0f,
             DEEP_SEA);
    ui.Switch(card, 48.0f + inner - 168.0f, 252.0f, false);
    ui.Icon(card, "MusicIcon", 48.0f, 388.0f, 64.0f, "mdi-music-note", SEA);
    ui.Label(card, "Music", 136.0f, 372.0f, 560.0f, 96.0f, ui.S("GalleryMusic"), "Body", 40.0f, DEEP_SEA);
    ui.Label(card, "MusicValue", 48.0f + inner - 200.0f, 372.0f, 200.0f, 96.0f, "70 %", "BodyBold", 40.0f,
             SEA, UI::TextAlignment::Right);
    ui.SliderRow(card, 84.0f, 468.0f, inner - 72.0f, 70.0f);
    ui.Label(card, "NameLabel", 48.0f, 564.0f, 600.0f, 48.0f, ui.S("GalleryBoatName"), "Caption", 32.0f,
             INK_SOFT);
    ui.Field(card, 48.0f, 604.0f, inner, ui.S("GalleryBoatNameValue")).ActivateInputField();

    ui.PillButton(nullptr, "Pressed", MARGIN, 1232.0f, 480.0f, 128.0f, ui.S("GalleryPressed"), 44.0f);
    auto& locked = ui.PillButton(nullptr, "Disabled", WIDTH - MARGIN - 480.0f, 1232.0f, 480.0f, 128.0f,
                                 ui.S("GalleryDisabled"), 44.0f);
    locked.SetInteractable(false);
    ui.Icon(&locked.GetGameObject(), "Lock", 40.0f, 36.0f, 56.0f, "mdi-lock", FOAM);
    ui.PillButton(nullptr, "Play", 120.0f, 1440.0f, 840.0f, 160.0f, ui.S("GalleryPlay"), 56.0f);
    ui.BottomRow();
}

void BuildTexts(ScreenBuilder& ui)
{
    ui.Background();
    ui.Header();
    ui.Label(nullptr, "ScreenTitle", MARGIN, 296.0f, 984.0f, 96.0f, ui.S("GalleryTexts"), "Title", 72.0f,
             DEEP_SEA);

    auto& prices = ui.Card(424.0f, 520.0f, ui.S("GalleryTexts"));
    GameObject* card = &prices.GetGameObject();
    const char* lines[] = {"GalleryRepair", "GalleryPrices", "GallerySkip", "GalleryWear"};
    for (int i = 0; i < 4; ++i)
    {
        ui.Label(card, std::string("Line") + std::to_string(i), 48.0f, 128.0f + 92.0f * static_cast<float>(i),
                 888.0f, 84.0f, ui.S(lines[i]), "Body", 40.0f, DEEP_SEA);
    }

    auto& places = ui.Card(976.0f, 432.0f, ui.S("GalleryFlags"));
    card = &places.GetGameObject();
    const char* flags[] = {"flag-FR", "flag-GB", "flag-ES", "flag-IT",
                           "flag-GR", "flag-HR", "flag-US", "flag-MQ"};
    for (int i = 0; i < 8; ++i)
    {
        ui.Icon(card, flags[i], 48.0f + 112.0f * static_cast<float>(i), 124.0f, 96.0f, flags[i]);
    }
    ui.Label(card, "WeatherTitle", 48.0f, 236.0f, 888.0f, 64.0f, ui.S("GalleryWeather"), "BodyBold", 40.0f,
             DEEP_SEA);
    ui.Label(card, "Weather", 48.0f, 300.0f, 560.0f, 96.0f,
             "\xE2\x98\x80\xEF\xB8\x8F \xE2\x9B\x85 \xF0\x9F\x8C\xA7\xEF\xB8\x8F \xE2\x9B\x88\xEF\xB8\x8F "
             "\xF0\x9F\x8C\xAC\xEF\xB8\x8F",
             "Body", 56.0f, DEEP_SEA);
    const char* icons[] = {"mdi-weather-sunny", "mdi-weather-partlycloudy", "mdi-weather-rainy",
                           "mdi-weather-windy"};
    for (int i = 0; i < 4; ++i)
    {
        ui.Icon(card, icons[i], 616.0f + 84.0f * static_cast<float>(i), 316.0f, 64.0f, icons[i], SEA);
    }

    auto& looks = ui.Card(1440.0f, 432.0f, ui.S("GalleryTitleLooks"));
    looks.m_Color = SEA;
    looks.m_UseGradient = true;
    looks.m_GradientColor = DEEP_SEA;
    card = &looks.GetGameObject();
    card->GetTransform().GetChildren().front()->GetGameObject().GetComponent<UI::Text>()->m_Color = FOAM;
    ui.Label(card, "Plain", 48.0f, 120.0f, 888.0f, 96.0f, "Tidewake", "Title", 72.0f, FOAM);
    auto& outline =
        ui.Label(card, "Outline", 48.0f, 216.0f, 888.0f, 96.0f, "Tidewake", "TitleOutline", 72.0f, SAND);
    outline.m_Alignment = UI::TextAlignment::Center;
    ui.Label(card, "Shadowed", 48.0f, 312.0f, 888.0f, 96.0f, "Tidewake", "TitleShadow", 72.0f, LAGOON,
             UI::TextAlignment::Right);
}

struct Route
{
    const char* m_Flag;
    const char* m_Name;
    int m_Miles;
    int m_Days;
    int m_Price;
    bool m_Locked;
};

void BuildList(ScreenBuilder& ui)
{
    ui.Background();
    ui.Header();
    ui.Label(nullptr, "ScreenTitle", MARGIN, 296.0f, 984.0f, 96.0f, ui.S("GalleryListTitle"), "Title", 72.0f,
             DEEP_SEA);
    auto& viewport =
        ui.Place(nullptr, "List", MARGIN - 24.0f, 408.0f, WIDTH - 2.0f * MARGIN + 48.0f, 1008.0f);
    viewport.GetGameObject().AddComponent<UI::Image>().m_Color = FOAM.WithAlpha(0.0f);
    viewport.GetGameObject().AddComponent<UI::RectMask>();
    const Route routes[] = {
        {"flag-FR", "Marseille \xE2\x86\x92 Ajaccio", 180, 2, 1250, false},
        {"flag-ES", "Palma \xE2\x86\x92 Ibiza", 75, 2, 800, false},
        {"flag-IT", "Naples \xE2\x86\x92 Palermo", 170, 2, 1400, false},
        {"flag-GR", "Athens \xE2\x86\x92 Mykonos", 95, 2, 950, false},
        {"flag-HR", "Split \xE2\x86\x92 Dubrovnik", 110, 2, 1100, false},
        {"flag-GB", "Falmouth \xE2\x86\x92 Brest", 160, 2, 2300, true},
        {"flag-MQ", "Le Marin \xE2\x86\x92 Saint Lucia", 30, 2, 3900, true},
    };
    const float rowStep = 224.0f;
    auto& content = ui.Place(&viewport.GetGameObject(), "Content", 0.0f, 0.0f, viewport.m_SizeDelta.x,
                             rowStep * 7.0f + 24.0f);
    auto& scroll = viewport.GetGameObject().AddComponent<UI::ScrollRect>();
    scroll.m_Content = content.SelfRef<UI::RectTransform>();
    for (int i = 0; i < 7; ++i)
    {
        const Route& route = routes[i];
        auto& row = ui.Panel(&content.GetGameObject(), "Row", 24.0f, 24.0f + rowStep * static_cast<float>(i),
                             984.0f, 200.0f, FOAM, 32.0f, true);
        row.GetGameObject().AddComponent<UI::Button>().m_TargetGraphic = row.SelfRef<UI::Graphic>();
        GameObject* card = &row.GetGameObject();
        auto& badge = ui.Panel(card, "Badge", 32.0f, 36.0f, 128.0f, 128.0f, MIST, 64.0f, false);
        ui.Icon(&badge.GetGameObject(), "Flag", 20.0f, 20.0f, 88.0f, route.m_Flag);
        ui.Label(card, "Name", 192.0f, 36.0f, 520.0f, 64.0f, route.m_Name, "BodyBold", 40.0f, DEEP_SEA)
            .m_Wrap = false;
        ui.Label(card, "Details", 192.0f, 104.0f, 520.0f, 56.0f,
                 Format(ui.S("GalleryDistance"), std::to_string(route.m_Miles)) + "  \xC2\xB7  " +
                     Format(ui.S("GalleryDays"), std::to_string(route.m_Days)),
                 "Caption", 32.0f, INK_SOFT)
            .m_Wrap = false;
        if (route.m_Locked)
        {
            auto& lock =
                ui.Panel(card, "Locked", 984.0f - 32.0f - 112.0f, 44.0f, 112.0f, 112.0f, TRACK, 56.0f, false);
            ui.Icon(&lock.GetGameObject(), "Lock", 28.0f, 28.0f, 56.0f, "mdi-lock", INK_SOFT);
        }
        else
        {
            auto& price =
                ui.Panel(card, "Price", 984.0f - 32.0f - 232.0f, 56.0f, 232.0f, 88.0f, SAND, 44.0f, false);
            ui.Label(&price.GetGameObject(), "Amount", 16.0f, 0.0f, 200.0f, 88.0f,
                     ui.Number(route.m_Price) + " <sprite name=\"Coin\">", "BodyBold", 36.0f, DEEP_SEA,
                     UI::TextAlignment::Center);
        }
    }
    // Part way down, so the top card shows the clipping of the viewport.
    scroll.SetVerticalNormalizedPosition(0.78f);
    ui.PillButton(nullptr, "Play", 120.0f, 1440.0f, 840.0f, 160.0f, ui.S("GalleryPlay"), 56.0f);
    ui.BottomRow();
}

void BuildPopup(ScreenBuilder& ui)
{
    BuildList(ui);
    auto& backdrop =
        ui.Place(nullptr, "Backdrop", 0.0f, 0.0f, 0.0f, 0.0f).GetGameObject().AddComponent<UI::Image>();
    backdrop.GetRectTransform()->Stretch();
    backdrop.m_Color = DEEP_SEA.WithAlpha(0.5f);
    auto& popup = ui.Panel(nullptr, "Popup", 72.0f, 560.0f, 936.0f, 800.0f, SAND, 48.0f, true);
    popup.GetGameObject().GetComponent<UI::Shadow>()->m_EffectColor = Color{0.0f, 0.0f, 0.0f, 0.35f};
    GameObject* card = &popup.GetGameObject();
    auto& hero = ui.Panel(card, "Hero", 48.0f, 48.0f, 168.0f, 168.0f, FOAM, 84.0f, false);
    ui.Icon(&hero.GetGameObject(), "Wrench", 40.0f, 40.0f, 88.0f, "mdi-wrench", CORAL);
    ui.Label(card, "Title", 248.0f, 72.0f, 520.0f, 120.0f, ui.S("GalleryPopupTitle"), "Heading", 56.0f,
             DEEP_SEA);
    ui.RoundButton(card, "Close", 936.0f - 48.0f - 120.0f, 48.0f, 120.0f, "mdi-close", FOAM, DEEP_SEA);
    auto& body = ui.Label(card, "Body", 48.0f, 248.0f, 840.0f, 200.0f, ui.S("GalleryPopupBody"), "Body",
                          40.0f, DEEP_SEA);
    body.m_VerticalAlignment = UI::TextVerticalAlignment::Top;
    body.m_LineSpacing = 1.1f;
    auto& worn = ui.Panel(card, "Worn", 48.0f, 456.0f, 840.0f, 96.0f, FOAM, 48.0f, false);
    ui.Label(&worn.GetGameObject(), "State", 32.0f, 0.0f, 776.0f, 96.0f, ui.S("GalleryWear"), "BodyMedium",
             36.0f, DEEP_SEA, UI::TextAlignment::Center);
    ui.PillButton(card, "Repair", 48.0f, 600.0f, 840.0f, 160.0f, ui.S("GalleryRepair"), 52.0f);
    // Popups slide up while scaling from 0.9: caught here just before they settle.
    popup.GetTransform().m_LocalScale = {0.98f, 0.98f, 1.0f};
}

} // namespace

bool LoadGalleryStrings(const std::filesystem::path& file, Strings& strings, std::string& error)
{
    std::ifstream input(file);
    if (!input)
    {
        error = "cannot read " + file.string();
        return false;
    }
    const nlohmann::json table = nlohmann::json::parse(input, nullptr, false);
    if (!table.is_object())
    {
        error = file.string() + " is not a JSON object of texts";
        return false;
    }
    for (const auto& [key, value] : table.items())
    {
        if (value.is_string())
        {
            strings[key] = value.get<std::string>();
        }
    }
    return true;
}
bool BuildGalleryScreen(Engine::Scene& scene, const std::string& screen, const Strings& strings)
{
    const std::map<std::string, std::function<void(ScreenBuilder&)>> screens = {
        {"widgets", BuildWidgets}, {"texts", BuildTexts}, {"list", BuildList}, {"popup", BuildPopup}};
    const auto found = screens.find(screen);
    if (found == screens.end())
    {
        return false;
    }
    ScreenBuilder builder(scene, strings);
    found->second(builder);
    scene.Activate();
    return true;
}

int RunGalleryCommand(const std::vector<std::string>& args)
{
    const OptionReader options(args);
    const char* usage = "usage: tidewake gallery --out DIR [--assets DIR]\n";
    if (auto unknown = options.Problem({"--out", "--assets"}, {}))
    {
        std::cerr << "tidewake gallery: " << *unknown << "\n" << usage;
        return 2;
    }
    const auto out = options.Value("--out");
    if (!out || out->empty())
    {
        std::cerr << "tidewake gallery: --out DIR is required\n" << usage;
        return 2;
    }
    const std::filesystem::path outDir(*out);
    std::error_code ignored;
    std::filesystem::create_directories(outDir, ignored);
    if (!std::filesystem::is_directory(outDir))
    {
        std::cerr << "tidewake gallery: cannot create the folder " << outDir.string() << "\n";
        return 1;
    }
    const std::filesystem::path assets = ResolveAssetsDir(options.Value("--assets").value_or(""));

    try
    {
        Engine::WindowOptions window;
        window.m_Width = 1080;
        window.m_Height = 1920;
        window.m_Headless = true;
        Engine::FrameDriver frame(window);
        frame.SetClearColor(SAND);
        UI::UIRenderer renderer;
        for (const char* language : {"en", "fr"})
        {
            Strings strings;
            std::string error;
            if (!LoadGalleryStrings(assets / "localization" / (std::string(language) + ".json"), strings,
                                    error))
            {
                std::cerr << "tidewake gallery: " << error << "\n";
                return 1;
            }
            for (const std::string name : {"widgets", "texts", "list", "popup"})
            {
                Engine::Scene scene;
                BuildGalleryScreen(scene, name, strings);
                UI::Canvas::SetScreenSize(glm::vec2(frame.GetFramebufferSize()));
                if (name == "widgets")
                {
                    // Hold the pressed sample down, as a finger would.
                    if (auto* pressed = scene.FindGameObject("Pressed"))
                    {
                        auto* rect = pressed->GetComponent<UI::RectTransform>();
                        UI::EventSystem::Current()->PointerDown(
                            0, rect->LocalToScreen(rect->LocalRect().Center()));
                    }
                }
                Engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
                for (int i = 0; i < 2; ++i)
                {
                    Engine::Time::BeginFrame(0.0f);
                    scene.Update(Engine::Time::DeltaTime());
                }
                Engine::Time::SetFixedFrameDelta(std::nullopt);
                frame.SetOverlay([&](glm::ivec2 size) { renderer.Draw(scene, size); });
                frame.Render(nullptr);
                const auto file = outDir / ("gallery-" + name + "-" + language + ".png");
                if (!frame.SaveScreenshot(file.string(), &error))
                {
                    std::cerr << "tidewake gallery: " << error << "\n";
                    return 1;
                }
                frame.SetOverlay(nullptr);
                std::cout << file.string() << "\n";
            }
        }
    }
    catch (const Engine::PlatformError& error)
    {
        std::cerr << "tidewake gallery: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace Tidewake::App
