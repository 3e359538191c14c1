#include "game/Interfaces/InterfaceBuilder.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "game/Interfaces/AcceptGTUButton.h"
#include "game/Interfaces/BoatShopCanvas.h"
#include "game/Interfaces/ChangeBoatNamePopup.h"
#include "game/Interfaces/CloseButton.h"
#include "game/Interfaces/CloseGTUButton.h"
#include "game/Interfaces/ClosePPButton.h"
#include "game/Interfaces/ClosePopupButton.h"
#include "game/Interfaces/CurrencyButton.h"
#include "game/Interfaces/CustomizationCanvas.h"
#include "game/Interfaces/DestinationCanvas.h"
#include "game/Interfaces/DestinationPopup.h"
#include "game/Interfaces/FinishButton.h"
#include "game/Interfaces/GTUANDPPPopup.h"
#include "game/Interfaces/GeneralShopCanvas.h"
#include "game/Interfaces/GeneralShopPopup.h"
#include "game/Interfaces/HangarButton.h"
#include "game/Interfaces/HangarCanvas.h"
#include "game/Interfaces/HeaderCanvas.h"
#include "game/Interfaces/ImprovementCanvas.h"
#include "game/Interfaces/InformationPopup.h"
#include "game/Interfaces/InterfaceManager.h"
#include "game/Interfaces/InternButton.h"
#include "game/Interfaces/LevelCanvas.h"
#include "game/Interfaces/LevelTransition.h"
#include "game/Interfaces/LoadingCanvas.h"
#include "game/Interfaces/LoseCanvas.h"
#include "game/Interfaces/MaintenanceCanvas.h"
#include "game/Interfaces/ManualButton.h"
#include "game/Interfaces/ManualPopup.h"
#include "game/Interfaces/MissionButton.h"
#include "game/Interfaces/MissionCanvas.h"
#include "game/Interfaces/OpenGTUButton.h"
#include "game/Interfaces/OpenPPButton.h"
#include "game/Interfaces/OverviewCanvas.h"
#include "game/Interfaces/OverviewPopup.h"
#include "game/Interfaces/PlayButton.h"
#include "game/Interfaces/PopupTransition.h"
#include "game/Interfaces/ProfilButton.h"
#include "game/Interfaces/ProfilPopup.h"
#include "game/Interfaces/SOSNoButton.h"
#include "game/Interfaces/SOSPopup.h"
#include "game/Interfaces/SOSYesButton.h"
#include "game/Interfaces/ScreenTransition.h"
#include "game/Interfaces/ShopButton.h"
#include "game/Interfaces/UITextTarget.h"
#include "game/Interfaces/WinCanvas.h"
#include "game/Interfaces/WorldButton.h"
#include "game/Interfaces/WorldCanvas.h"
#include "game/Interfaces/WorldTransition.h"
#include "game/Tools/AnimationController.h"
#include "game/Tools/ButtonScaleAnimation.h"
#include "game/Tools/CloudTransitionAnimation.h"
#include "game/Tools/ColorAnimation.h"
#include "game/Tools/LocalizationSpecificWord.h"
#include "game/Tools/MoveYAnimation.h"
#include "game/Tools/PopupTransitionAnimation.h"
#include "game/Tools/ScaleAnimation.h"
#include "game/Tools/SizeTransitionAnimation.h"
#include "game/Tools/WaterTransitionAnimation.h"

#include <string>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::Color;
using Engine::GameObject;
using Engine::UI::RectTransform;

const Color DEEP_SEA = Color::FromHex(0x0B3C5D);
const Color SEA = Color::FromHex(0x1D7FB8);
const Color LAGOON = Color::FromHex(0x5FC3E4);
const Color SAND = Color::FromHex(0xF4EBD6);
const Color FOAM = Color::FromHex(0xFFFFFF);
const Color CORAL = Color::FromHex(0xFF6B5B);

constexpr float MARGIN = 48.0f;
constexpr float STATUS_BAR = 96.0f;
constexpr float HEADER_HEIGHT = 160.0f;
constexpr float RADIUS = 32.0f;

using Data::CanvasType;
using Data::PopupType;

struct Context
{
    Engine::Scene& m_Scene;
    InterfaceManager& m_Interfaces;
};

GameObject& Node(GameObject& parent, const std::string& name)
{
    GameObject& node = parent.GetScene().CreateGameObject(name, &parent);
    node.AddComponent<RectTransform>();
    return node;
}

RectTransform& Rect(GameObject& node)
{
    return *node.GetComponent<RectTransform>();
}

// A fixed-size element anchored at `anchor` of its parent, its centre `offset` away.
GameObject& Place(GameObject& node, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size)
{
    RectTransform& rect = Rect(node);
    rect.SetAnchors(anchor, anchor);
    rect.m_AnchoredPosition = offset;
    rect.m_SizeDelta = size;
    return node;
}

GameObject& Stretch(GameObject& node, glm::vec2 insetMin = {0.0f, 0.0f}, glm::vec2 insetMax = {0.0f, 0.0f})
{
    Rect(node).Stretch(insetMin, insetMax);
    return node;
}

Engine::UI::Image& Panel(GameObject& node, Color color, float radius = 0.0f, bool shadow = false,
                         bool raycast = true)
{
    auto& image = node.AddComponent<Engine::UI::Image>();
    image.m_Color = color;
    image.m_CornerRadius = radius;
    image.m_RaycastTarget = raycast;
    if (shadow)
    {
        node.AddComponent<Engine::UI::Shadow>();
    }
    return image;
}

Engine::UI::Text& Label(GameObject& node, const std::string& key, const std::string& material, float size,
                        Color color, Engine::UI::TextAlignment alignment = Engine::UI::TextAlignment::Center)
{
    auto& text = node.AddComponent<Engine::UI::Text>();
    text.m_FontMaterial = material;
    text.m_FontSize = size;
    text.m_Color = color;
    text.m_Alignment = alignment;
    text.m_RaycastTarget = false;
    if (!key.empty())
    {
        auto& target = node.AddComponent<UITextTarget>();
        target.m_Text = text.SelfRef<Engine::UI::Text>();
        auto& word = node.AddComponent<Tools::LocalizationSpecificWord>();
        word.SetLocalizedText(target.SelfRef<UITextTarget>());
        word.Initialization(key);
    }
    return text;
}

GameObject& TextNode(GameObject& parent, const std::string& name, const std::string& key,
                     const std::string& material, float size, Color color, glm::vec2 anchor, glm::vec2 offset,
                     glm::vec2 box, Engine::UI::TextAlignment alignment = Engine::UI::TextAlignment::Center)
{
    GameObject& node = Place(Node(parent, name), anchor, offset, box);
    Label(node, key, material, size, color, alignment);
    return node;
}

GameObject& Icon(GameObject& parent, const std::string& sprite, Color color, glm::vec2 anchor,
                 glm::vec2 offset, float size)
{
    GameObject& node = Place(Node(parent, "Icon"), anchor, offset, {size, size});
    auto& image = node.AddComponent<Engine::UI::Image>();
    image.m_Sprite = sprite;
    image.m_Color = color;
    image.m_RaycastTarget = false;
    return node;
}

// A button face with its press effect and the game's button component of class T.
template <typename T>
T& MakeButton(GameObject& node, BaseInterface& owner, Color color, float radius, bool shadow = true)
{
    auto& face = Panel(node, color, radius, shadow);
    auto& button = node.AddComponent<Engine::UI::Button>();
    button.m_TargetGraphic = face.template SelfRef<Engine::UI::Graphic>();
    auto& press = node.AddComponent<Tools::ButtonScaleAnimation>();
    press.m_Image = node.SelfRef();
    auto& game = node.AddComponent<T>();
    game.m_Button = button.template SelfRef<Engine::UI::Button>();
    button.SetInteractable(false);
    owner.m_Buttons.push_back(game.template SelfRef<BaseInterfaceButton>());
    return game;
}

template <typename T>
T& PillButton(GameObject& parent, BaseInterface& owner, const std::string& key, glm::vec2 anchor,
              glm::vec2 offset, glm::vec2 size = {840.0f, 160.0f}, Color color = SEA, Color textColor = FOAM)
{
    GameObject& node = Place(Node(parent, "PillButton"), anchor, offset, size);
    T& button = MakeButton<T>(node, owner, color, size.y * 0.5f);
    TextNode(node, "Label", key, "Heading", 52.0f, textColor, {0.5f, 0.5f}, {0.0f, 0.0f},
             size - glm::vec2(64.0f, 0.0f));
    return button;
}

template <typename T>
T& RoundButton(GameObject& parent, BaseInterface& owner, const std::string& sprite, glm::vec2 anchor,
               glm::vec2 offset, float size = 144.0f, Color color = FOAM, Color iconColor = DEEP_SEA)
{
    GameObject& node = Place(Node(parent, "RoundButton"), anchor, offset, {size, size});
    T& button = MakeButton<T>(node, owner, color, size * 0.5f);
    Icon(node, sprite, iconColor, {0.5f, 0.5f}, {0.0f, 0.0f}, size * 0.5f);
    return button;
}

GameObject& MakeCanvas(Engine::Scene& scene, const std::string& name, int sortOrder)
{
    GameObject& object = scene.CreateGameObject(name);
    object.AddComponent<RectTransform>();
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.m_SortOrder = sortOrder;
    return object;
}

template <typename T> T& MakeInterface(GameObject& canvasObject)
{
    GameObject& root = Stretch(Node(canvasObject, "Root"));
    auto& interface = canvasObject.AddComponent<T>();
    interface.m_Root = root.SelfRef();
    root.SetActive(false);
    return interface;
}

GameObject& RootOf(BaseInterface& interface)
{
    return *interface.m_Root.Get();
}

// A transition that covers the screen with a colour that fades in to the middle and out to the end.
template <typename TransitionT, typename MarkerT>
TransitionT& CoverTransition(GameObject& overlay, const std::string& name, Color color, float duration)
{
    GameObject& object = Stretch(Node(overlay, name));
    GameObject& cover = Stretch(Node(object, "Cover"));
    auto& image = Panel(cover, color.WithAlpha(0.0f));
    auto& controller = object.AddComponent<Tools::AnimationController>();
    auto& fade = object.AddComponent<Tools::ColorAnimation>();
    fade.m_TargetImage = image.SelfRef<Engine::UI::Graphic>();
    fade.m_StartColor = color.WithAlpha(0.0f);
    fade.m_EndColor = color;
    fade.m_Duration = duration;
    fade.m_AnimationCurve = Engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    auto& marker = object.AddComponent<MarkerT>();
    marker.m_Duration = duration;
    controller.m_BaseAnimations = {fade.template SelfRef<Tools::BaseAnimation>(),
                                   marker.template SelfRef<Tools::BaseAnimation>()};
    auto& transition = object.AddComponent<TransitionT>();
    transition.m_AnimationController = controller.SelfRef<Tools::AnimationController>();
    transition.m_Root = object.SelfRef();
    object.SetActive(false);
    return transition;
}

// The show or hide transition of a popup card: the card slides and scales, the backdrop fades.
PopupTransition& CardTransition(GameObject& popupRoot, GameObject& card, Engine::UI::Image& backdrop,
                                bool show)
{
    GameObject& object =
        popupRoot.GetScene().CreateGameObject(show ? "ShowTransition" : "HideTransition", &popupRoot);
    constexpr float DURATION = 0.3f;
    auto& controller = object.AddComponent<Tools::AnimationController>();
    auto& scale = object.AddComponent<Tools::ScaleAnimation>();
    scale.m_TargetNode = card.SelfRef();
    scale.m_StartScale = show ? glm::vec3(0.9f) : glm::vec3(1.0f);
    scale.m_EndScale = show ? glm::vec3(1.0f) : glm::vec3(0.9f);
    scale.m_Duration = DURATION;
    scale.m_AnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    auto& move = object.AddComponent<Tools::MoveYAnimation>();
    move.m_TargetNode = card.SelfRef();
    move.m_InitialPositionY = show ? -120.0f : 0.0f;
    move.m_TargetPositionY = show ? 0.0f : -120.0f;
    move.m_Duration = DURATION;
    move.m_AnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    auto& fade = object.AddComponent<Tools::ColorAnimation>();
    fade.m_TargetImage = backdrop.SelfRef<Engine::UI::Graphic>();
    fade.m_StartColor = DEEP_SEA.WithAlpha(show ? 0.0f : 0.5f);
    fade.m_EndColor = DEEP_SEA.WithAlpha(show ? 0.5f : 0.0f);
    fade.m_Duration = DURATION;
    auto& marker = object.AddComponent<Tools::PopupTransitionAnimation>();
    marker.m_Duration = DURATION;
    controller.m_BaseAnimations = {scale.SelfRef<Tools::BaseAnimation>(),
                                   move.SelfRef<Tools::BaseAnimation>(), fade.SelfRef<Tools::BaseAnimation>(),
                                   marker.SelfRef<Tools::BaseAnimation>()};
    auto& transition = object.AddComponent<PopupTransition>();
    transition.m_AnimationController = controller.SelfRef<Tools::AnimationController>();
    return transition;
}

struct PopupParts
{
    GameObject* m_Card = nullptr;
    GameObject* m_Body = nullptr;
};

// A centred card over a backdrop, with its title, sliding up while scaling from 0.9 to 1.
template <typename T>
T& MakePopup(Context& context, PopupType type, const std::string& titleKey, float height, bool closeButton,
             PopupParts& parts)
{
    GameObject& canvasObject =
        MakeCanvas(context.m_Scene, std::string("Popup") + std::to_string(static_cast<int>(type)), 20);
    T& popup = MakeInterface<T>(canvasObject);
    GameObject& root = RootOf(popup);
    GameObject& backdropNode = Stretch(Node(root, "Backdrop"));
    auto& backdrop = Panel(backdropNode, DEEP_SEA.WithAlpha(0.5f));
    GameObject& card = Place(Node(root, "Card"), {0.5f, 0.5f}, {0.0f, 0.0f}, {936.0f, height});
    Panel(card, SAND, RADIUS, true);
    TextNode(card, "Title", titleKey, "Title", 64.0f, DEEP_SEA, {0.5f, 1.0f}, {0.0f, -96.0f},
             {760.0f, 112.0f});
    if (closeButton)
    {
        RoundButton<ClosePopupButton>(card, popup, "mdi-close", {1.0f, 1.0f}, {-80.0f, -80.0f}, 120.0f, FOAM,
                                      DEEP_SEA);
    }
    GameObject& body = Stretch(Node(card, "Body"), {MARGIN, MARGIN}, {MARGIN, 176.0f});
    popup.m_ShowTransition = CardTransition(root, card, backdrop, true).template SelfRef<PopupTransition>();
    popup.m_HideTransition = CardTransition(root, card, backdrop, false).template SelfRef<PopupTransition>();
    context.m_Interfaces.SetPopup(type, &popup);
    parts.m_Card = &card;
    parts.m_Body = &body;
    return popup;
}

// A plain screen: sand background, its title, its way back and a short line on what it holds.
template <typename T>
T& PlainScreen(Context& context, CanvasType type, const std::string& name, const std::string& icon,
               bool underHeader)
{
    GameObject& canvasObject = MakeCanvas(context.m_Scene, name + "Canvas", 0);
    T& screen = MakeInterface<T>(canvasObject);
    GameObject& root = RootOf(screen);
    auto& background = Panel(Stretch(Node(root, "Background")), SAND);
    background.m_UseGradient = true;
    background.m_GradientColor = Color::FromHex(0xE9DDC2);
    const float top = STATUS_BAR + (underHeader ? HEADER_HEIGHT : 0.0f);
    TextNode(root, "Title", name + "_Title", "Title", 72.0f, DEEP_SEA, {0.5f, 1.0f}, {0.0f, -top - 88.0f},
             {720.0f, 120.0f});
    GameObject& card = Place(Node(root, "Card"), {0.5f, 0.5f}, {0.0f, -40.0f}, {984.0f, 720.0f});
    Panel(card, FOAM, RADIUS, true, false);
    GameObject& badge = Place(Node(card, "Badge"), {0.5f, 1.0f}, {0.0f, -200.0f}, {240.0f, 240.0f});
    Panel(badge, LAGOON.WithAlpha(0.25f), 120.0f, false, false);
    Icon(badge, icon, SEA, {0.5f, 0.5f}, {0.0f, 0.0f}, 150.0f);
    TextNode(card, "Subtitle", name + "_Subtitle", "Body", 40.0f, DEEP_SEA, {0.5f, 0.0f}, {0.0f, 220.0f},
             {840.0f, 240.0f});
    context.m_Interfaces.SetCanvas(type, &screen);
    return screen;
}

// A screen over the 3D scene (the globe, the voyage): its backdrop and placeholder card give way so the
// scene shows through.
void ShowSceneThrough(BaseInterface& screen)
{
    for (Engine::Transform* child : RootOf(screen).GetTransform().GetChildren())
    {
        const std::string& name = child->GetGameObject().GetName();
        if (name == "Background" || name == "Card")
        {
            child->GetGameObject().SetActive(false);
        }
    }
}

template <typename T>
T& BackScreen(Context& context, CanvasType type, const std::string& name, const std::string& icon,
              CanvasType backTo)
{
    T& screen = PlainScreen<T>(context, type, name, icon, true);
    auto& back = RoundButton<CloseButton>(RootOf(screen), screen, "mdi-arrow-left", {0.0f, 1.0f},
                                          {MARGIN + 72.0f, -(STATUS_BAR + HEADER_HEIGHT + 88.0f)});
    back.m_BackToCanvasType = backTo;
    return screen;
}

void BuildHeader(Context& context)
{
    GameObject& canvasObject = MakeCanvas(context.m_Scene, "HeaderCanvas", 10);
    auto& header = MakeInterface<HeaderCanvas>(canvasObject);
    GameObject& band =
        Place(Node(RootOf(header), "Band"), {0.5f, 1.0f}, {0.0f, -STATUS_BAR - HEADER_HEIGHT * 0.5f},
              {1080.0f - 2.0f * MARGIN, HEADER_HEIGHT});
    auto& profile = RoundButton<ProfilButton>(band, header, "mdi-account", {0.0f, 0.5f}, {64.0f, 0.0f},
                                              128.0f, FOAM, SEA);
    header.m_ProfilButton = profile.SelfRef<ProfilButton>();
    auto pill = [&](float x, Color accent) -> Engine::UI::Text&
    {
        GameObject& node = Place(Node(band, "CurrencyPill"), {1.0f, 0.5f}, {x, 0.0f}, {300.0f, 104.0f});
        MakeButton<CurrencyButton>(node, header, FOAM, 52.0f);
        GameObject& plus = Place(Node(node, "Plus"), {0.0f, 0.5f}, {52.0f, 0.0f}, {72.0f, 72.0f});
        Panel(plus, accent, 36.0f, false, false);
        Icon(plus, "mdi-plus", FOAM, {0.5f, 0.5f}, {0.0f, 0.0f}, 52.0f);
        GameObject& value = TextNode(node, "Value", "", "BodyBold", 44.0f, DEEP_SEA, {0.5f, 0.5f},
                                     {46.0f, 0.0f}, {176.0f, 80.0f}, Engine::UI::TextAlignment::Right);
        // Balances grow: a long one shrinks to fit its pill rather than wrapping its sprite away.
        auto& text = *value.GetComponent<Engine::UI::Text>();
        text.m_Wrap = false;
        text.m_AutoSize = true;
        text.m_FontSizeMin = 28.0f;
        text.m_FontSizeMax = 44.0f;
        return text;
    };
    auto& diamonds = pill(-150.0f, Color::FromHex(0x5BD1FF));
    auto& coins = pill(-470.0f, Color::FromHex(0xF5B700));
    header.m_SoftCurrency = coins.SelfRef<Engine::UI::Text>();
    header.m_HardCurrency = diamonds.SelfRef<Engine::UI::Text>();
    coins.m_Text = HeaderCanvas::SoftCurrencyText(0);
    diamonds.m_Text = HeaderCanvas::HardCurrencyText(0);
    context.m_Interfaces.SetCanvas(CanvasType::Header, &header);
}

void BuildLoading(Context& context)
{
    GameObject& canvasObject = MakeCanvas(context.m_Scene, "LoadingCanvas", 0);
    auto& loading = MakeInterface<LoadingCanvas>(canvasObject);
    GameObject& root = RootOf(loading);
    auto& background = Panel(Stretch(Node(root, "Background")), DEEP_SEA);
    background.m_UseGradient = true;
    background.m_GradientColor = SEA;
    GameObject& glow = Place(Node(root, "Glow"), {0.5f, 0.5f}, {0.0f, 300.0f}, {560.0f, 560.0f});
    Panel(glow, LAGOON.WithAlpha(0.16f), 280.0f, false, false);
    GameObject& ring = Place(Node(root, "Ring"), {0.5f, 0.5f}, {0.0f, 300.0f}, {400.0f, 400.0f});
    Panel(ring, FOAM.WithAlpha(0.1f), 200.0f, false, false);
    GameObject& logo = Icon(root, "emoji-26f5", FOAM, {0.5f, 0.5f}, {0.0f, 300.0f}, 280.0f);
    TextNode(root, "Title", "Loading_Title", "Title", 140.0f, FOAM, {0.5f, 0.5f}, {0.0f, -40.0f},
             {960.0f, 200.0f});
    TextNode(root, "Tagline", "Loading_Tagline", "BodyMedium", 44.0f, LAGOON, {0.5f, 0.5f}, {0.0f, -160.0f},
             {900.0f, 80.0f});
    GameObject& track = Place(Node(root, "BarTrack"), {0.5f, 0.0f}, {0.0f, 360.0f}, {720.0f, 28.0f});
    Panel(track, FOAM.WithAlpha(0.18f), 14.0f, false, false);
    GameObject& bar = Stretch(Node(track, "Bar"));
    Rect(bar).m_Pivot = {0.0f, 0.5f};
    Panel(bar, LAGOON, 14.0f, false, false);
    bar.GetTransform().m_LocalScale.x = 0.0f;
    TextNode(root, "Status", "Loading_Status", "Caption", 36.0f, FOAM.WithAlpha(0.8f), {0.5f, 0.0f},
             {0.0f, 280.0f}, {900.0f, 64.0f});
    loading.m_Bar = bar.SelfRef();

    auto& show = canvasObject.AddComponent<Tools::AnimationController>();
    auto& pop = canvasObject.AddComponent<Tools::ScaleAnimation>();
    pop.m_TargetNode = logo.SelfRef();
    pop.m_StartScale = glm::vec3(0.6f);
    pop.m_EndScale = glm::vec3(1.0f);
    pop.m_Duration = 0.6f;
    pop.m_AnimationCurve = Engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 2.0f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    show.m_BaseAnimations = {pop.SelfRef<Tools::BaseAnimation>()};
    loading.m_ShowAnimation = show.SelfRef<Tools::AnimationController>();
    context.m_Interfaces.SetCanvas(CanvasType::Loading, &loading);
}

GTUANDPPPopup::SubPanel TextPanel(GTUANDPPPopup& popup, GameObject& card, const std::string& titleKey,
                                  const std::string& textKey, bool terms)
{
    GTUANDPPPopup::SubPanel panel;
    GameObject& root = Stretch(Node(card, terms ? "TermsPanel" : "PrivacyPanel"));
    Panel(root, SAND, RADIUS);
    TextNode(root, "Title", titleKey, "Title", 56.0f, DEEP_SEA, {0.5f, 1.0f}, {0.0f, -96.0f},
             {700.0f, 112.0f});
    if (terms)
    {
        RoundButton<CloseGTUButton>(root, popup, "mdi-close", {1.0f, 1.0f}, {-80.0f, -80.0f}, 120.0f);
    }
    else
    {
        RoundButton<ClosePPButton>(root, popup, "mdi-close", {1.0f, 1.0f}, {-80.0f, -80.0f}, 120.0f);
    }
    GameObject& view = Stretch(Node(root, "ScrollView"), {MARGIN, MARGIN}, {MARGIN, 176.0f});
    Panel(view, FOAM, 24.0f);
    view.AddComponent<Engine::UI::RectMask>();
    auto& scroll = view.AddComponent<Engine::UI::ScrollRect>();
    GameObject& content = Node(view, "Content");
    RectTransform& contentRect = Rect(content);
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect.m_Pivot = {0.5f, 1.0f};
    contentRect.m_SizeDelta = {-64.0f, 2400.0f};
    contentRect.m_AnchoredPosition = {0.0f, -32.0f};
    auto& text = Label(content, textKey, "Body", 34.0f, DEEP_SEA, Engine::UI::TextAlignment::Left);
    text.m_VerticalAlignment = Engine::UI::TextVerticalAlignment::Top;
    scroll.m_Content = contentRect.SelfRef<RectTransform>();
    scroll.m_Horizontal = false;
    scroll.m_Vertical = false;
    panel.m_Root = root.SelfRef();
    panel.m_ScrollRect = scroll.SelfRef<Engine::UI::ScrollRect>();
    panel.m_Content = contentRect.SelfRef<RectTransform>();
    root.SetActive(false);
    return panel;
}

void BuildGTUANDPP(Context& context)
{
    PopupParts parts;
    auto& popup = MakePopup<GTUANDPPPopup>(context, PopupType::GTUANDPP, "GTU_Title", 1320.0f, false, parts);
    GameObject& body = *parts.m_Body;
    GameObject& notice = Place(Node(body, "UpdateNotice"), {0.5f, 1.0f}, {0.0f, -56.0f}, {840.0f, 96.0f});
    Panel(notice, LAGOON.WithAlpha(0.3f), 24.0f, false, false);
    TextNode(notice, "Text", "GTU_Update", "BodyMedium", 34.0f, DEEP_SEA, {0.5f, 0.5f}, {0.0f, 0.0f},
             {780.0f, 88.0f});
    popup.m_GTUANDPPUpdate = notice.SelfRef();
    GameObject& welcome = TextNode(body, "Welcome", "GTU_Welcome", "Heading", 44.0f, SEA, {0.5f, 1.0f},
                                   {0.0f, -56.0f}, {840.0f, 96.0f});
    popup.m_GTUANDPPWelcome = welcome.SelfRef();
    TextNode(body, "Intro", "GTU_Intro", "Body", 38.0f, DEEP_SEA, {0.5f, 1.0f}, {0.0f, -240.0f},
             {840.0f, 200.0f});

    auto row = [&](auto tag, const char* key, const char* icon, float y)
    {
        using ButtonT = typename decltype(tag)::type;
        GameObject& node = Place(Node(body, "LinkRow"), {0.5f, 1.0f}, {0.0f, y}, {840.0f, 136.0f});
        MakeButton<ButtonT>(node, popup, FOAM, 28.0f);
        Icon(node, icon, SEA, {0.0f, 0.5f}, {72.0f, 0.0f}, 64.0f);
        TextNode(node, "Label", key, "BodyBold", 40.0f, DEEP_SEA, {0.0f, 0.5f}, {400.0f, 0.0f},
                 {560.0f, 96.0f}, Engine::UI::TextAlignment::Left);
        Icon(node, "mdi-chevron-right", SEA, {1.0f, 0.5f}, {-64.0f, 0.0f}, 64.0f);
    };
    struct OpenTerms
    {
        using type = OpenGTUButton;
    };
    struct OpenPrivacy
    {
        using type = OpenPPButton;
    };
    row(OpenTerms{}, "GTU_Terms", "mdi-file-document", -432.0f);
    row(OpenPrivacy{}, "GTU_Privacy", "mdi-shield-outline", -592.0f);

    GameObject& consent = Place(Node(body, "ConsentRow"), {0.5f, 1.0f}, {0.0f, -780.0f}, {840.0f, 160.0f});
    TextNode(consent, "Label", "GTU_Analytics", "Body", 36.0f, DEEP_SEA, {0.0f, 0.5f}, {300.0f, 0.0f},
             {600.0f, 150.0f}, Engine::UI::TextAlignment::Left);
    GameObject& toggleNode = Place(Node(consent, "Toggle"), {1.0f, 0.5f}, {-90.0f, 0.0f}, {160.0f, 88.0f});
    auto& track = Panel(toggleNode, Color::FromHex(0xC9D3DB), 44.0f);
    // The knob travels inside a rail inset from the track, from its left end (off) to its right end (on).
    GameObject& rail = Stretch(Node(toggleNode, "Rail"), {8.0f, 8.0f}, {8.0f, 8.0f});
    GameObject& knob = Place(Node(rail, "Knob"), {0.0f, 0.5f}, {0.0f, 0.0f}, {72.0f, 72.0f});
    Rect(knob).m_Pivot = {0.0f, 0.5f};
    Panel(knob, FOAM, 36.0f, true, false);
    auto& toggle = toggleNode.AddComponent<Engine::UI::Toggle>();
    toggle.m_Background = track.SelfRef<Engine::UI::Graphic>();
    toggle.m_TargetGraphic = track.SelfRef<Engine::UI::Graphic>();
    toggle.m_Knob = Rect(knob).SelfRef<RectTransform>();
    popup.m_EnableDisableAnalytics = toggle.SelfRef<Engine::UI::Toggle>();

    PillButton<AcceptGTUButton>(body, popup, "GTU_Accept", {0.5f, 0.0f}, {0.0f, 80.0f});
    popup.m_GTU = TextPanel(popup, *parts.m_Card, "GTU_Terms", "GTU_TermsText", true);
    popup.m_PP = TextPanel(popup, *parts.m_Card, "GTU_Privacy", "GTU_PrivacyText", false);
}

void BuildHangar(Context& context)
{
    GameObject& canvasObject = MakeCanvas(context.m_Scene, "HangarCanvas", 0);
    auto& hangar = MakeInterface<HangarCanvas>(canvasObject);
    GameObject& root = RootOf(hangar);
    const float top = STATUS_BAR + HEADER_HEIGHT;
    GameObject& name = TextNode(root, "BoatName", "", "TitleShadow", 80.0f, FOAM, {0.5f, 1.0f},
                                {0.0f, -top - 80.0f}, {960.0f, 120.0f});
    GameObject& details = TextNode(root, "BoatDetails", "", "BodyMedium", 38.0f, FOAM, {0.5f, 1.0f},
                                   {0.0f, -top - 168.0f}, {960.0f, 64.0f});
    hangar.m_BoatName = name.GetComponent<Engine::UI::Text>()->SelfRef<Engine::UI::Text>();
    hangar.m_BoatDetails = details.GetComponent<Engine::UI::Text>()->SelfRef<Engine::UI::Text>();
    TextNode(root, "SwipeHint", "Hangar_Swipe", "Caption", 32.0f, FOAM.WithAlpha(0.85f), {0.5f, 0.0f},
             {0.0f, 936.0f}, {900.0f, 48.0f});

    GameObject& grid = Place(Node(root, "Sections"), {0.5f, 0.0f}, {0.0f, 660.0f}, {984.0f, 424.0f});
    Panel(grid, SAND.WithAlpha(0.96f), RADIUS, true, false);
    struct Section
    {
        const char* m_Key;
        const char* m_Icon;
        CanvasType m_Target;
        glm::vec2 m_Offset;
    };
    const Section sections[] = {
        {"Hangar_Maintenance", "mdi-wrench", CanvasType::Maintenance, {-240.0f, 100.0f}},
        {"Hangar_Improvement", "mdi-arrow-up-bold-circle-outline", CanvasType::Improvement, {240.0f, 100.0f}},
        {"Hangar_Customization", "mdi-palette", CanvasType::Customization, {-240.0f, -100.0f}},
        {"Hangar_BoatShop", "mdi-store", CanvasType::BoatShop, {240.0f, -100.0f}},
    };
    for (const Section& section : sections)
    {
        GameObject& node = Place(Node(grid, "SectionCard"), {0.5f, 0.5f}, section.m_Offset, {448.0f, 176.0f});
        auto& button = MakeButton<InternButton>(node, hangar, FOAM, 24.0f, false);
        button.m_TargetCanvasType = section.m_Target;
        GameObject& badge = Place(Node(node, "Badge"), {0.0f, 0.5f}, {80.0f, 0.0f}, {112.0f, 112.0f});
        Panel(badge, LAGOON.WithAlpha(0.25f), 56.0f, false, false);
        Icon(badge, section.m_Icon, SEA, {0.5f, 0.5f}, {0.0f, 0.0f}, 68.0f);
        TextNode(node, "Label", section.m_Key, "BodyBold", 36.0f, DEEP_SEA, {0.0f, 0.5f}, {290.0f, 0.0f},
                 {280.0f, 120.0f}, Engine::UI::TextAlignment::Left);
    }

    auto& play = PillButton<PlayButton>(root, hangar, "", {0.5f, 0.0f}, {0.0f, 336.0f});
    hangar.m_PlayButton = play.SelfRef<PlayButton>();
    hangar.m_PlayTitle = play.GetGameObject()
                             .GetTransform()
                             .GetChildren()
                             .back()
                             ->GetGameObject()
                             .GetComponent<Engine::UI::Text>()
                             ->SelfRef<Engine::UI::Text>();

    const float rowY = MARGIN + 72.0f;
    RoundButton<ShopButton>(root, hangar, "mdi-cart-outline", {0.5f, 0.0f}, {-330.0f, rowY});
    RoundButton<MissionButton>(root, hangar, "mdi-flag-checkered", {0.5f, 0.0f}, {-110.0f, rowY});
    RoundButton<WorldButton>(root, hangar, "mdi-earth", {0.5f, 0.0f}, {110.0f, rowY});
    RoundButton<ManualButton>(root, hangar, "mdi-book-open-variant", {0.5f, 0.0f}, {330.0f, rowY});
    context.m_Interfaces.SetCanvas(CanvasType::Hangar, &hangar);
}

void BuildScreens(Context& context)
{
    BackScreen<MaintenanceCanvas>(context, CanvasType::Maintenance, "Maintenance", "mdi-wrench",
                                  CanvasType::Hangar);
    BackScreen<ImprovementCanvas>(context, CanvasType::Improvement, "Improvement",
                                  "mdi-arrow-up-bold-circle-outline", CanvasType::Hangar);
    BackScreen<CustomizationCanvas>(context, CanvasType::Customization, "Customization", "mdi-palette",
                                    CanvasType::Hangar);
    BackScreen<BoatShopCanvas>(context, CanvasType::BoatShop, "BoatShop", "mdi-store", CanvasType::Hangar);
    BackScreen<GeneralShopCanvas>(context, CanvasType::GeneralShop, "GeneralShop", "mdi-cart-outline",
                                  CanvasType::Null);
    BackScreen<DestinationCanvas>(context, CanvasType::Destination, "Destination", "mdi-map-marker-radius",
                                  CanvasType::Hangar);
    BackScreen<OverviewCanvas>(context, CanvasType::Overview, "Overview", "mdi-clipboard-check",
                               CanvasType::Destination);
    BackScreen<MissionCanvas>(context, CanvasType::Mission, "Mission", "mdi-flag-checkered",
                              CanvasType::Hangar);

    auto& world = PlainScreen<WorldCanvas>(context, CanvasType::World, "World", "mdi-earth", true);
    ShowSceneThrough(world);
    RoundButton<HangarButton>(RootOf(world), world, "mdi-arrow-left", {0.0f, 1.0f},
                              {MARGIN + 72.0f, -(STATUS_BAR + HEADER_HEIGHT + 88.0f)});
    auto& level = PlainScreen<LevelCanvas>(context, CanvasType::Level, "Level", "mdi-compass-outline", false);
    ShowSceneThrough(level);
    PillButton<FinishButton>(RootOf(level), level, "Level_Finish", {0.5f, 0.0f}, {0.0f, 200.0f});
    auto& win = PlainScreen<WinCanvas>(context, CanvasType::Win, "Win", "mdi-trophy-outline", true);
    PillButton<FinishButton>(RootOf(win), win, "Condition_Finish", {0.5f, 0.0f}, {0.0f, 200.0f});
    auto& lose = PlainScreen<LoseCanvas>(context, CanvasType::Lose, "Lose", "mdi-weather-lightning", true);
    PillButton<FinishButton>(RootOf(lose), lose, "Condition_Finish", {0.5f, 0.0f}, {0.0f, 200.0f},
                             {840.0f, 160.0f}, CORAL);
}

template <typename T> void PlainPopup(Context& context, PopupType type, const std::string& name)
{
    PopupParts parts;
    MakePopup<T>(context, type, name + "_Title", 900.0f, true, parts);
    TextNode(*parts.m_Body, "Text", name + "_Text", "Body", 40.0f, DEEP_SEA, {0.5f, 0.5f}, {0.0f, 0.0f},
             {820.0f, 560.0f});
}

void BuildPopups(Context& context)
{
    PlainPopup<ProfilPopup>(context, PopupType::Profil, "Profil");
    PlainPopup<InformationPopup>(context, PopupType::Information, "Information");
    PlainPopup<GeneralShopPopup>(context, PopupType::GeneralShop, "GeneralShopPopup");
    PlainPopup<DestinationPopup>(context, PopupType::Destination, "DestinationPopup");
    PlainPopup<OverviewPopup>(context, PopupType::Overview, "OverviewPopup");
    PlainPopup<ChangeBoatNamePopup>(context, PopupType::ChangeBoatName, "ChangeBoatName");
    PlainPopup<ManualPopup>(context, PopupType::Manual, "Manual");
    PopupParts parts;
    auto& sos = MakePopup<SOSPopup>(context, PopupType::SOS, "SOS_Title", 760.0f, false, parts);
    TextNode(*parts.m_Body, "Text", "SOS_Text", "Body", 40.0f, DEEP_SEA, {0.5f, 1.0f}, {0.0f, -140.0f},
             {820.0f, 240.0f});
    PillButton<SOSYesButton>(*parts.m_Body, sos, "SOS_Yes", {0.5f, 0.0f}, {0.0f, 240.0f}, {840.0f, 144.0f},
                             CORAL);
    PillButton<SOSNoButton>(*parts.m_Body, sos, "SOS_No", {0.5f, 0.0f}, {0.0f, 72.0f}, {840.0f, 144.0f}, FOAM,
                            DEEP_SEA);
    BuildGTUANDPP(context);
}

void BuildTransitions(Context& context)
{
    GameObject& overlay = MakeCanvas(context.m_Scene, "TransitionCanvas", 100);
    constexpr float DURATION = 0.45f;
    for (const CanvasType type : {CanvasType::Hangar, CanvasType::Maintenance, CanvasType::Improvement,
                                  CanvasType::Customization, CanvasType::BoatShop, CanvasType::GeneralShop,
                                  CanvasType::Destination, CanvasType::Overview, CanvasType::Mission})
    {
        auto& transition = CoverTransition<ScreenTransition, Tools::SizeTransitionAnimation>(
            overlay, "ScreenTransition" + std::to_string(static_cast<int>(type)), DEEP_SEA, DURATION);
        context.m_Interfaces.SetTransition(type, &transition);
    }
    auto& world = CoverTransition<WorldTransition, Tools::CloudTransitionAnimation>(
        overlay, "WorldTransition", FOAM, 0.5f);
    context.m_Interfaces.SetTransition(CanvasType::World, &world);
    auto& level = CoverTransition<LevelTransition, Tools::WaterTransitionAnimation>(
        overlay, "LevelTransition", SEA, 0.5f);
    context.m_Interfaces.SetTransition(CanvasType::Level, &level);
}
} // namespace

void InterfaceBuilder::Build(Engine::Scene& scene, InterfaceManager& interfaces)
{
    scene.CreateGameObject("EventSystem").AddComponent<Engine::UI::EventSystem>();
    Context context{scene, interfaces};
    BuildLoading(context);
    BuildHangar(context);
    BuildScreens(context);
    BuildHeader(context);
    BuildPopups(context);
    BuildTransitions(context);
}

} // namespace Brelto::Tidewake::Interfaces
