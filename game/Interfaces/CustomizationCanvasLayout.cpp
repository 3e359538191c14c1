#include "engine/Core/Transform.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/AddButton.h"
#include "game/Interfaces/ChangeElementsButton.h"
#include "game/Interfaces/CloseButton.h"
#include "game/Interfaces/CloseCustomizationButton.h"
#include "game/Interfaces/CustomizationButton.h"
#include "game/Interfaces/CustomizationCanvas.h"
#include "game/Interfaces/CustomizationCategory.h"
#include "game/Interfaces/CustomizationElement.h"
#include "game/Interfaces/ElementButton.h"
#include "game/Interfaces/HangarWidgets.h"
#include "game/Interfaces/HardBuyButton.h"
#include "game/Interfaces/InterfaceManager.h"
#include "game/Interfaces/PurchaseNotice.h"
#include "game/Interfaces/RemoveButton.h"
#include "game/Interfaces/SoftBuyButton.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using W = HangarWidgets;

constexpr int COLUMNS = 3;
constexpr int ROWS = 2;
constexpr float SHEET_HEIGHT = 968.0f;

Engine::GameObject& Badge(Engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 offset,
                          Engine::Color color, const char* icon)
{
    Engine::GameObject& badge = W::Place(W::Node(parent, name), anchor, offset, {56.0f, 56.0f});
    W::Panel(badge, color, 28.0f);
    W::Icon(badge, icon, W::FOAM, {0.5f, 0.5f}, {0.0f, 0.0f}, 36.0f);
    return badge;
}

template <typename T>
T& SheetPrice(Engine::GameObject& parent, BaseInterface& owner, glm::vec2 offset, bool hard, Engine::UI::Text*& text)
{
    Engine::GameObject& node = W::Place(W::Node(parent, hard ? "HardBuy" : "SoftBuy"), {0.5f, 0.5f}, offset,
                                        {420.0f, 120.0f});
    T& button = W::Button<T>(node, &owner, hard ? Engine::Color::FromHex(0xE3F6FD) : Engine::Color::FromHex(0xFFF3CF),
                             60.0f);
    text = &W::Label(node, "", "Number", 44.0f, W::DEEP_SEA, {0.5f, 0.5f}, {0.0f, 0.0f}, {380.0f, 104.0f});
    text->m_Wrap = false;
    text->m_AutoSize = true;
    text->m_FontSizeMin = 28.0f;
    text->m_FontSizeMax = 44.0f;
    return button;
}
} // namespace

CustomizationElement& CustomizationElement::Create(Engine::GameObject& parent, int index, glm::vec2 offset,
                                                   glm::vec2 size)
{
    Engine::GameObject& node = W::Place(W::Node(parent, "CustomizationElement"), {0.5f, 1.0f}, offset, size);
    auto& button = W::Button<ElementButton>(node, nullptr, W::FOAM, 28.0f);
    button.m_ID = index;
    auto& slot = node.AddComponent<CustomizationElement>();
    slot.m_ElementButton = button.SelfRef<ElementButton>();

    Engine::GameObject& face = W::Stretch(W::Node(node, "Face"), {20.0f, 20.0f}, {20.0f, 20.0f});
    auto& base = W::Panel(face, W::FOAM, 20.0f);
    slot.m_Base = base.SelfRef<Engine::UI::Image>();
    const float bandHeight = (size.y - 40.0f) / 3.0f;
    for (int b = 0; b < 3; ++b)
    {
        // Foot, middle and head thirds of the swatch; the middle one is a narrower stripe.
        const float height = b == 1 ? bandHeight * 0.5f : bandHeight;
        const float y = bandHeight * (static_cast<float>(b) + 0.5f);
        Engine::GameObject& band =
            W::Place(W::Node(face, "Band"), {0.5f, 0.0f}, {0.0f, y}, {size.x - 40.0f, height});
        auto& image = W::Panel(band, W::FOAM, b == 1 ? 0.0f : 20.0f);
        slot.m_Bands.push_back(image.SelfRef<Engine::UI::Image>());
    }
    slot.m_Icon = W::Icon(face, "", W::SEA, {0.5f, 0.5f}, {0.0f, 0.0f}, 104.0f).SelfRef<Engine::UI::Image>();
    slot.m_NoEmptyVisual = face.SelfRef();

    Engine::GameObject& empty = W::Stretch(W::Node(node, "Empty"), {20.0f, 20.0f}, {20.0f, 20.0f});
    W::Panel(empty, W::DEEP_SEA.WithAlpha(0.06f), 20.0f);
    W::Icon(empty, "mdi-palette", W::DEEP_SEA.WithAlpha(0.18f), {0.5f, 0.5f}, {0.0f, 0.0f}, 72.0f);
    slot.m_EmptyVisual = empty.SelfRef();

    slot.m_LockVisual = Badge(node, "Lock", {1.0f, 1.0f}, {-34.0f, -34.0f}, W::DEEP_SEA, "mdi-lock").SelfRef();
    slot.m_AddVisual =
        Badge(node, "Applied", {0.0f, 1.0f}, {34.0f, -34.0f}, Engine::Color::FromHex(0x2D9C6A), "mdi-check").SelfRef();
    Engine::GameObject& selector = W::Stretch(W::Node(node, "Selector"), {-8.0f, -8.0f}, {-8.0f, -8.0f});
    auto& frame = W::Panel(selector, W::GOLD.WithAlpha(0.0f), 34.0f);
    frame.m_OutlineWidth = 8.0f;
    frame.m_OutlineColor = W::GOLD;
    slot.m_Selector = selector.SelfRef();
    selector.SetActive(false);
    return slot;
}

CustomizationCanvas& CustomizationCanvas::Build(Engine::Scene& scene, InterfaceManager& interfaces)
{
    auto& screen = W::Screen<CustomizationCanvas>(scene, "CustomizationCanvas", 0);
    Engine::GameObject& root = W::ScreenBase(screen, "", false);

    Engine::GameObject& selection = W::Stretch(W::Node(root, "SelectionPart"));
    W::Label(selection, "Customization_Title", "TitleShadow", 80.0f, W::FOAM, {0.5f, 1.0f}, {0.0f, -W::TOP - 88.0f},
             {720.0f, 120.0f});
    auto& back = W::RoundButton<CloseButton>(selection, &screen, "mdi-arrow-left", {0.0f, 1.0f},
                                             {W::MARGIN + 72.0f, -(W::TOP + 88.0f)});
    back.m_BackToCanvasType = Data::CanvasType::Hangar;
    Engine::GameObject& kinds = W::Place(W::Node(selection, "Sheet"), {0.5f, 0.0f}, {0.0f, 48.0f + 300.0f},
                                         {984.0f, 600.0f});
    W::Panel(kinds, W::SAND.WithAlpha(0.97f), W::RADIUS, true);
    W::Label(kinds, "Customization_Subtitle", "BodyMedium", 36.0f, W::DEEP_SEA, {0.5f, 1.0f}, {0.0f, -96.0f},
             {880.0f, 120.0f});
    struct Kind
    {
        Data::CustomizationType m_Type;
        const char* m_Key;
        const char* m_Icon;
    };
    const Kind list[] = {
        {Data::CustomizationType::Sail, "Customization_Sail", "mdi-flag-triangle"},
        {Data::CustomizationType::Hull, "Customization_Hull", "mdi-ferry"},
        {Data::CustomizationType::Equipment, "Customization_Equipment", "mdi-umbrella"},
    };
    for (int i = 0; i < 3; ++i)
    {
        Engine::GameObject& card = W::Place(W::Node(kinds, "KindCard"), {0.5f, 0.0f},
                                            {(static_cast<float>(i) - 1.0f) * 312.0f, 200.0f}, {288.0f, 320.0f});
        auto& button = W::Button<CustomizationButton>(card, &screen, W::FOAM, W::RADIUS);
        button.m_CustomuzationType = list[i].m_Type;
        Engine::GameObject& badge = W::Place(W::Node(card, "Badge"), {0.5f, 1.0f}, {0.0f, -110.0f}, {150.0f, 150.0f});
        W::Panel(badge, W::LAGOON.WithAlpha(0.25f), 75.0f);
        W::Icon(badge, list[i].m_Icon, W::SEA, {0.5f, 0.5f}, {0.0f, 0.0f}, 90.0f);
        auto& label =
            W::Label(card, list[i].m_Key, "BodyBold", 38.0f, W::DEEP_SEA, {0.5f, 0.0f}, {0.0f, 64.0f}, {264.0f, 64.0f});
        label.m_AutoSize = true;
        label.m_Wrap = false;
        label.m_FontSizeMin = 26.0f;
        label.m_FontSizeMax = 38.0f;
    }

    Engine::GameObject& part = W::Stretch(W::Node(root, "CategoryPart"));
    auto& category = part.AddComponent<CustomizationCategory>();
    if (const auto* library = Game::LibraryManager::Instance())
    {
        for (const auto& catalogue : library->m_CustomizationScriptableObjects)
        {
            category.m_CustomizationScriptableObjects.push_back(catalogue.get());
        }
    }
    Engine::GameObject& sheet =
        W::Place(W::Node(part, "Sheet"), {0.5f, 0.0f}, {0.0f, SHEET_HEIGHT * 0.5f}, {1080.0f, SHEET_HEIGHT});
    W::Panel(sheet, W::SAND, 56.0f, true, true);
    W::RoundButton<CloseCustomizationButton>(sheet, &screen, "mdi-arrow-left", {0.0f, 1.0f},
                                             {W::MARGIN + 60.0f, -76.0f}, 120.0f);
    auto& title = W::Label(sheet, "", "Title", 60.0f, W::DEEP_SEA, {0.5f, 1.0f}, {0.0f, -76.0f}, {640.0f, 100.0f});
    title.m_AutoSize = true;
    title.m_Wrap = false;
    title.m_FontSizeMin = 36.0f;
    title.m_FontSizeMax = 60.0f;
    category.m_SubTitle = title.SelfRef<Engine::UI::Text>();

    const glm::vec2 slot{288.0f, 184.0f};
    for (int r = 0; r < ROWS; ++r)
    {
        for (int c = 0; c < COLUMNS; ++c)
        {
            const int index = r * COLUMNS + c;
            auto& element = CustomizationElement::Create(
                sheet, index, {(static_cast<float>(c) - 1.0f) * (slot.x + 24.0f),
                 -150.0f - slot.y * 0.5f - (slot.y + 24.0f) * static_cast<float>(r)},
                slot);
            category.m_Elements.push_back(element.SelfRef<CustomizationElement>());
        }
    }
    const float pagerY = -150.0f - (slot.y + 24.0f) * 2.0f - 40.0f;
    auto& left = W::RoundButton<ChangeElementsButton>(sheet, &screen, "mdi-chevron-left", {0.5f, 1.0f},
                                                      {-380.0f, pagerY}, 112.0f);
    left.m_IsLeft = true;
    auto& right = W::RoundButton<ChangeElementsButton>(sheet, &screen, "mdi-chevron-right", {0.5f, 1.0f},
                                                       {380.0f, pagerY}, 112.0f);
    category.m_LeftButton = left.GetGameObject().SelfRef();
    category.m_RightButton = right.GetGameObject().SelfRef();
    for (int d = 0; d < 4; ++d)
    {
        Engine::GameObject& dot = W::Place(W::Node(sheet, "Dot"), {0.5f, 1.0f},
                                           {(static_cast<float>(d) - 1.5f) * 48.0f, pagerY}, {24.0f, 24.0f});
        category.m_Dots.push_back(W::Panel(dot, W::SEA, 12.0f).SelfRef<Engine::UI::Image>());
    }

    auto& lookTitle = W::Label(sheet, "", "Heading", 46.0f, W::DEEP_SEA, {0.5f, 1.0f}, {0.0f, pagerY - 92.0f},
                               {880.0f, 72.0f});
    lookTitle.m_AutoSize = true;
    lookTitle.m_Wrap = false;
    lookTitle.m_FontSizeMin = 30.0f;
    lookTitle.m_FontSizeMax = 46.0f;
    category.m_LookTitle = lookTitle.SelfRef<Engine::UI::Text>();
    const float actionY = pagerY - 196.0f;
    Engine::GameObject& buy = W::Place(W::Node(sheet, "BuyVisual"), {0.5f, 1.0f}, {0.0f, actionY}, {900.0f, 128.0f});
    Engine::UI::Text* softText = nullptr;
    Engine::UI::Text* hardText = nullptr;
    category.m_SoftBuyButton = SheetPrice<SoftBuyButton>(buy, screen, {0.0f, 0.0f}, false, softText).SelfRef<SoftBuyButton>();
    category.m_HardBuyButton = SheetPrice<HardBuyButton>(buy, screen, {0.0f, 0.0f}, true, hardText).SelfRef<HardBuyButton>();
    category.m_SoftText = softText->SelfRef<Engine::UI::Text>();
    category.m_HardText = hardText->SelfRef<Engine::UI::Text>();
    category.m_BuyVisual = buy.SelfRef();
    Engine::GameObject& customize =
        W::Place(W::Node(sheet, "CustomizeVisual"), {0.5f, 1.0f}, {0.0f, actionY}, {900.0f, 128.0f});
    category.m_AddButton = W::PillButton<AddButton>(customize, &screen, "Customization_Add", {0.5f, 0.5f}, {0.0f, 0.0f},
                                                    {640.0f, 128.0f}, W::SEA, W::FOAM)
                               .GetGameObject()
                               .SelfRef();
    category.m_RemoveButton = W::PillButton<RemoveButton>(customize, &screen, "Customization_Remove", {0.5f, 0.5f},
                                                          {0.0f, 0.0f}, {640.0f, 128.0f}, W::FOAM, W::DEEP_SEA)
                                  .GetGameObject()
                                  .SelfRef();
    category.m_CustomizeVisual = customize.SelfRef();
    part.SetActive(false);

    auto& notice = W::Notice(screen);
    notice.m_Root.Get()->GetComponent<Engine::UI::RectTransform>()->m_AnchoredPosition.y = SHEET_HEIGHT + 96.0f;
    category.m_Notice = notice.SelfRef<PurchaseNotice>();
    screen.m_Notice = notice.SelfRef<PurchaseNotice>();
    screen.m_CustomizationCategory = category.SelfRef<CustomizationCategory>();
    screen.m_SelectionPart = selection.SelfRef();
    screen.m_CategoryPart = part.SelfRef();
    interfaces.SetCanvas(Data::CanvasType::Customization, &screen);
    return screen;
}

} // namespace Brelto::Tidewake::Interfaces
