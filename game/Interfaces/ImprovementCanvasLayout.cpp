#include "engine/Core/Transform.h"
#include "engine/UI/ScrollRect.h"
#include "game/Interfaces/CloseButton.h"
#include "game/Interfaces/CloseImprovementButton.h"
#include "game/Interfaces/GaugeImprovementController.h"
#include "game/Interfaces/HangarWidgets.h"
#include "game/Interfaces/HardBuyButton.h"
#include "game/Interfaces/ImprovementCanvas.h"
#include "game/Interfaces/ImprovementCategory.h"
#include "game/Interfaces/ImprovementElement.h"
#include "game/Interfaces/ImprovementElementButton.h"
#include "game/Interfaces/InterfaceManager.h"
#include "game/Interfaces/PurchaseNotice.h"
#include "game/Interfaces/SectionButton.h"
#include "game/Interfaces/SoftBuyButton.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using W = HangarWidgets;

Engine::GameObject& Disc(Engine::GameObject& parent, const char* name, float size, Engine::Color fill,
                         Engine::Color outline, float outlineWidth)
{
    Engine::GameObject& node = W::Place(W::Node(parent, name), {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size});
    auto& image = W::Panel(node, fill, size * 0.5f);
    image.m_OutlineWidth = outlineWidth;
    image.m_OutlineColor = outline;
    return node;
}

template <typename T>
T& BigPrice(Engine::GameObject& parent, BaseInterface& owner, glm::vec2 offset, bool hard, Engine::UI::Text*& text)
{
    Engine::GameObject& node = W::Place(W::Node(parent, hard ? "HardBuy" : "SoftBuy"), {0.5f, 0.5f}, offset,
                                        {400.0f, 128.0f});
    T& button = W::Button<T>(node, &owner, hard ? Engine::Color::FromHex(0xE3F6FD) : Engine::Color::FromHex(0xFFF3CF),
                             64.0f);
    text = &W::Label(node, "", "Number", 44.0f, W::DEEP_SEA, {0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 112.0f});
    text->m_Wrap = false;
    text->m_AutoSize = true;
    text->m_FontSizeMin = 28.0f;
    text->m_FontSizeMax = 44.0f;
    return button;
}
} // namespace

ImprovementElement& ImprovementElement::Create(Engine::GameObject& content, glm::vec2 position)
{
    constexpr float SIZE = 136.0f;
    Engine::GameObject& node =
        W::Place(W::Node(content, "ImprovementElement"), {0.5f, 1.0f}, position, {SIZE + 24.0f, SIZE + 24.0f});
    auto& button = W::Button<ImprovementElementButton>(node, nullptr, W::FOAM.WithAlpha(0.0f), SIZE * 0.5f, false);
    auto& element = node.AddComponent<ImprovementElement>();
    element.m_ImprovementElementButton = button.SelfRef<ImprovementElementButton>();
    element.m_Selector = Disc(node, "Selector", SIZE + 24.0f, W::GOLD.WithAlpha(0.25f), W::GOLD, 6.0f).SelfRef();
    element.m_BuyVisual = Disc(node, "Owned", SIZE, W::SEA, W::DEEP_SEA.WithAlpha(0.2f), 3.0f).SelfRef();
    element.m_UnlockVisual = Disc(node, "Buyable", SIZE, W::FOAM, W::SEA, 6.0f).SelfRef();
    Engine::GameObject& locked = Disc(node, "Locked", SIZE, Engine::Color::FromHex(0xE4E8EC),
                                      Engine::Color::FromHex(0xC9D3DB), 3.0f);
    element.m_LockVisual = locked.SelfRef();
    element.m_Image = W::Icon(node, "", W::FOAM, {0.5f, 0.5f}, {0.0f, 6.0f}, 72.0f).GetGameObject().SelfRef();
    Engine::GameObject& lockBadge = W::Place(W::Node(locked, "LockBadge"), {1.0f, 1.0f}, {-18.0f, -18.0f},
                                             {48.0f, 48.0f});
    W::Panel(lockBadge, W::DEEP_SEA, 24.0f);
    W::Icon(lockBadge, "mdi-lock", W::FOAM, {0.5f, 0.5f}, {0.0f, 0.0f}, 30.0f);
    Engine::GameObject& rank = W::Place(W::Node(node, "RankChip"), {0.5f, 0.0f}, {0.0f, 10.0f}, {72.0f, 40.0f});
    W::Panel(rank, W::DEEP_SEA, 20.0f);
    element.m_Rank = W::Label(rank, "", "Number", 26.0f, W::FOAM, {0.5f, 0.5f}, {0.0f, 0.0f}, {68.0f, 36.0f})
                         .SelfRef<Engine::UI::Text>();
    element.m_Selector.Get()->SetActive(false);
    return element;
}

ImprovementCanvas& ImprovementCanvas::Build(Engine::Scene& scene, InterfaceManager& interfaces)
{
    auto& screen = W::Screen<ImprovementCanvas>(scene, "ImprovementCanvas", 0);
    Engine::GameObject& root = W::ScreenBase(screen, "");

    Engine::GameObject& selection = W::Stretch(W::Node(root, "SelectionPart"));
    W::Label(selection, "Improvement_Title", "Title", 72.0f, W::DEEP_SEA, {0.5f, 1.0f}, {0.0f, -W::TOP - 88.0f},
             {720.0f, 120.0f});
    auto& back = W::RoundButton<CloseButton>(selection, &screen, "mdi-arrow-left", {0.0f, 1.0f},
                                             {W::MARGIN + 72.0f, -(W::TOP + 88.0f)});
    back.m_BackToCanvasType = Data::CanvasType::Hangar;
    screen.m_GaugeImprovementController =
        W::ImprovementCard(selection, W::TOP + 200.0f, 196.0f).SelfRef<GaugeImprovementController>();
    for (SectionButton* button : W::SectionGrid(selection, screen, W::TOP + 440.0f))
    {
        screen.m_SectionButtons.push_back(button->SelfRef<SectionButton>());
    }
    W::Label(selection, "Improvement_Hint", "Body", 36.0f, W::DEEP_SEA.WithAlpha(0.8f), {0.5f, 0.0f},
             {0.0f, 180.0f}, {900.0f, 120.0f});

    Engine::GameObject& part = W::Stretch(W::Node(root, "CategoryPart"));
    auto& category = part.AddComponent<ImprovementCategory>();
    auto& title =
        W::Label(part, "", "Title", 60.0f, W::DEEP_SEA, {0.5f, 1.0f}, {-20.0f, -W::TOP - 88.0f}, {560.0f, 120.0f});
    title.m_AutoSize = true;
    title.m_Wrap = false;
    title.m_FontSizeMin = 36.0f;
    title.m_FontSizeMax = 60.0f;
    category.m_SubTitle = title.SelfRef<Engine::UI::Text>();
    W::RoundButton<CloseImprovementButton>(part, &screen, "mdi-arrow-left", {0.0f, 1.0f},
                                           {W::MARGIN + 72.0f, -(W::TOP + 88.0f)});
    Engine::GameObject& count = W::Place(W::Node(part, "Count"), {1.0f, 1.0f}, {-W::MARGIN - 96.0f, -(W::TOP + 88.0f)},
                                         {192.0f, 88.0f});
    W::Panel(count, W::SEA, 44.0f);
    category.m_ImprovementElementCount =
        W::Label(count, "", "Number", 38.0f, W::FOAM, {0.5f, 0.5f}, {0.0f, 0.0f}, {176.0f, 80.0f})
            .SelfRef<Engine::UI::Text>();
    category.m_GaugeImprovementController =
        W::ImprovementCard(part, W::TOP + 196.0f, 168.0f).SelfRef<GaugeImprovementController>();

    constexpr float BLOCK = 360.0f;
    category.m_ElementContent = W::ScrollList(part, W::TOP + 392.0f, W::MARGIN + BLOCK + 24.0f).SelfRef();

    Engine::GameObject& block =
        W::Place(W::Node(part, "Selection"), {0.5f, 0.0f}, {0.0f, W::MARGIN + BLOCK * 0.5f}, {984.0f, BLOCK});
    W::Panel(block, W::FOAM, W::RADIUS, true);
    auto& name = W::Label(block, "", "Heading", 46.0f, W::DEEP_SEA, {0.5f, 1.0f}, {0.0f, -60.0f}, {900.0f, 72.0f});
    name.m_AutoSize = true;
    name.m_Wrap = false;
    name.m_FontSizeMin = 30.0f;
    name.m_FontSizeMax = 46.0f;
    category.m_ElementTitle = name.SelfRef<Engine::UI::Text>();
    category.m_ElementBonus =
        W::Label(block, "", "BodyMedium", 34.0f, W::SEA, {0.5f, 1.0f}, {0.0f, -124.0f}, {900.0f, 56.0f})
            .SelfRef<Engine::UI::Text>();
    Engine::GameObject& buy = W::Place(W::Node(block, "BuyPart"), {0.5f, 0.0f}, {0.0f, 100.0f}, {900.0f, 140.0f});
    Engine::UI::Text* softText = nullptr;
    Engine::UI::Text* hardText = nullptr;
    category.m_SoftButtonElement =
        BigPrice<SoftBuyButton>(buy, screen, {-216.0f, 0.0f}, false, softText).SelfRef<SoftBuyButton>();
    category.m_HardButtonElement =
        BigPrice<HardBuyButton>(buy, screen, {216.0f, 0.0f}, true, hardText).SelfRef<HardBuyButton>();
    category.m_SoftText = softText->SelfRef<Engine::UI::Text>();
    category.m_HardText = hardText->SelfRef<Engine::UI::Text>();
    category.m_BuyPart = buy.SelfRef();

    Engine::GameObject& owned = W::Place(W::Node(block, "Owned"), {0.5f, 0.0f}, {0.0f, 100.0f}, {700.0f, 112.0f});
    W::Panel(owned, Engine::Color::FromHex(0xE2F4EA), 56.0f);
    W::Icon(owned, "mdi-check-circle", Engine::Color::FromHex(0x2D9C6A), {0.0f, 0.5f}, {64.0f, 0.0f}, 60.0f);
    auto& ownedText = W::Label(owned, "Improvement_Owned", "BodyBold", 38.0f, Engine::Color::FromHex(0x1F6F54),
                               {0.5f, 0.5f}, {36.0f, 0.0f}, {580.0f, 100.0f});
    ownedText.m_AutoSize = true;
    ownedText.m_Wrap = false;
    ownedText.m_FontSizeMin = 26.0f;
    ownedText.m_FontSizeMax = 38.0f;
    category.m_UnlockedPart = owned.SelfRef();

    Engine::GameObject& locked = W::Place(W::Node(block, "Locked"), {0.5f, 0.0f}, {0.0f, 100.0f}, {860.0f, 112.0f});
    W::Panel(locked, Engine::Color::FromHex(0xE4E8EC), 56.0f);
    W::Icon(locked, "mdi-lock", W::DEEP_SEA, {0.0f, 0.5f}, {64.0f, 0.0f}, 56.0f);
    auto& lockedText =
        W::Label(locked, "", "BodyBold", 34.0f, W::DEEP_SEA, {0.5f, 0.5f}, {36.0f, 0.0f}, {740.0f, 100.0f});
    lockedText.m_AutoSize = true;
    lockedText.m_FontSizeMin = 24.0f;
    lockedText.m_FontSizeMax = 34.0f;
    category.m_LockedText = lockedText.SelfRef<Engine::UI::Text>();
    category.m_LockedPart = locked.SelfRef();
    part.SetActive(false);

    auto& notice = W::Notice(screen);
    category.m_Notice = notice.SelfRef<PurchaseNotice>();
    screen.m_Notice = notice.SelfRef<PurchaseNotice>();
    screen.m_ImprovementCategory = category.SelfRef<ImprovementCategory>();
    screen.m_SelectionPart = selection.SelfRef();
    screen.m_CategoryPart = part.SelfRef();
    interfaces.SetCanvas(Data::CanvasType::Improvement, &screen);
    return screen;
}

} // namespace Brelto::Tidewake::Interfaces
