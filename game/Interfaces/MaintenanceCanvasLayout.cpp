#include "engine/Core/Transform.h"
#include "engine/UI/ScrollRect.h"
#include "game/Interfaces/CloseButton.h"
#include "game/Interfaces/CloseMaintenanceButton.h"
#include "game/Interfaces/Gauge.h"
#include "game/Interfaces/GaugeWearController.h"
#include "game/Interfaces/HangarWidgets.h"
#include "game/Interfaces/HardBuyButton.h"
#include "game/Interfaces/InterfaceManager.h"
#include "game/Interfaces/MaintenanceCanvas.h"
#include "game/Interfaces/MaintenanceCategory.h"
#include "game/Interfaces/MaintenanceElement.h"
#include "game/Interfaces/MaintenanceHardBuyButton.h"
#include "game/Interfaces/MaintenanceSoftBuyButton.h"
#include "game/Interfaces/PurchaseNotice.h"
#include "game/Interfaces/SectionButton.h"
#include "game/Interfaces/SoftBuyButton.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using W = HangarWidgets;

// A price button: the price (written by the screen) over a tinted pill.
template <typename T>
T& PriceButton(Engine::GameObject& parent, BaseInterface* owner, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
               bool hard, Engine::UI::Text*& text)
{
    Engine::GameObject& node = W::Place(W::Node(parent, hard ? "HardPrice" : "SoftPrice"), anchor, offset, size);
    T& button = W::Button<T>(node, owner, hard ? Engine::Color::FromHex(0xE3F6FD) : Engine::Color::FromHex(0xFFF3CF),
                             size.y * 0.5f, false);
    text = &W::Label(node, "", "Number", 36.0f, W::DEEP_SEA, {0.5f, 0.5f}, {0.0f, 0.0f}, size - glm::vec2(24.0f, 8.0f));
    text->m_Wrap = false;
    text->m_AutoSize = true;
    text->m_FontSizeMin = 24.0f;
    text->m_FontSizeMax = 36.0f;
    return button;
}

Engine::GameObject& DoneMark(Engine::GameObject& parent, const std::string& key, glm::vec2 anchor, glm::vec2 offset,
                             glm::vec2 size)
{
    Engine::GameObject& done = W::Place(W::Node(parent, "Done"), anchor, offset, size);
    W::Panel(done, Engine::Color::FromHex(0xE2F4EA), size.y * 0.5f);
    W::Icon(done, "mdi-check-circle", Engine::Color::FromHex(0x2D9C6A), {0.0f, 0.5f}, {52.0f, 0.0f}, 52.0f);
    auto& text = W::Label(done, key, "BodyBold", 34.0f, Engine::Color::FromHex(0x1F6F54), {0.5f, 0.5f},
                          {30.0f, 0.0f}, size - glm::vec2(110.0f, 8.0f));
    text.m_AutoSize = true;
    text.m_FontSizeMin = 24.0f;
    text.m_FontSizeMax = 34.0f;
    return done;
}
} // namespace

MaintenanceElement& MaintenanceElement::Create(Engine::GameObject& content, float rowHeight)
{
    Engine::GameObject& row = W::Node(content, "MaintenanceElement");
    auto& rect = *row.GetComponent<Engine::UI::RectTransform>();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.m_Pivot = {0.5f, 1.0f};
    rect.m_SizeDelta = {0.0f, rowHeight - 24.0f};
    W::Panel(row, W::FOAM, W::RADIUS, true);
    auto& element = row.AddComponent<MaintenanceElement>();
    element.m_PositionYOffset = rowHeight;
    Engine::GameObject& badge = W::Place(W::Node(row, "Badge"), {0.0f, 0.5f}, {88.0f, 0.0f}, {120.0f, 120.0f});
    W::Panel(badge, W::LAGOON.WithAlpha(0.25f), 60.0f);
    element.m_Image = W::Icon(badge, "", W::SEA, {0.5f, 0.5f}, {0.0f, 0.0f}, 72.0f).GetGameObject().SelfRef();
    auto& title = W::Label(row, "", "BodyBold", 34.0f, W::DEEP_SEA, {0.0f, 1.0f}, {176.0f + 150.0f, -52.0f},
                           {300.0f, 56.0f}, Engine::UI::TextAlignment::Left);
    title.m_AutoSize = true;
    title.m_Wrap = false;
    title.m_FontSizeMin = 24.0f;
    title.m_FontSizeMax = 34.0f;
    element.m_Title = title.SelfRef<Engine::UI::Text>();
    auto& rank = W::Label(row, "", "Number", 30.0f, W::SEA, {0.0f, 1.0f}, {176.0f + 340.0f, -52.0f}, {64.0f, 56.0f});
    element.m_Rank = rank.SelfRef<Engine::UI::Text>();
    Engine::GameObject& bar = W::Bar(row, {0.0f, 0.0f}, {176.0f + 170.0f, 56.0f}, {340.0f, 24.0f},
                                     W::DEEP_SEA.WithAlpha(0.12f), W::LAGOON);
    auto& gauge = row.AddComponent<Gauge>();
    gauge.m_Bar = bar.SelfRef();
    gauge.m_SpeedBarValue = 4.0f;
    element.m_Gauge = gauge.SelfRef<Gauge>();

    Engine::GameObject& buy = W::Place(W::Node(row, "BuyPart"), {1.0f, 0.5f}, {-220.0f, 0.0f}, {420.0f, 120.0f});
    Engine::UI::Text* softText = nullptr;
    Engine::UI::Text* hardText = nullptr;
    auto& soft = PriceButton<MaintenanceSoftBuyButton>(buy, nullptr, {0.0f, 0.5f}, {104.0f, 0.0f}, {200.0f, 104.0f},
                                                       false, softText);
    auto& hard = PriceButton<MaintenanceHardBuyButton>(buy, nullptr, {1.0f, 0.5f}, {-96.0f, 0.0f}, {184.0f, 104.0f},
                                                       true, hardText);
    element.m_SoftBuyButton = soft.SelfRef<MaintenanceSoftBuyButton>();
    element.m_HardBuyButton = hard.SelfRef<MaintenanceHardBuyButton>();
    element.m_SoftText = softText->SelfRef<Engine::UI::Text>();
    element.m_HardText = hardText->SelfRef<Engine::UI::Text>();
    element.m_BuyPart = buy.SelfRef();
    element.m_DonePart = DoneMark(row, "Maintenance_Done", {1.0f, 0.5f}, {-220.0f, 0.0f}, {400.0f, 96.0f}).SelfRef();
    return element;
}

MaintenanceCanvas& MaintenanceCanvas::Build(Engine::Scene& scene, InterfaceManager& interfaces)
{
    auto& screen = W::Screen<MaintenanceCanvas>(scene, "MaintenanceCanvas", 0);
    Engine::GameObject& root = W::ScreenBase(screen, "");

    Engine::GameObject& selection = W::Stretch(W::Node(root, "SelectionPart"));
    W::Label(selection, "Maintenance_Title", "Title", 72.0f, W::DEEP_SEA, {0.5f, 1.0f}, {0.0f, -W::TOP - 88.0f},
             {720.0f, 120.0f});
    auto& back = W::RoundButton<CloseButton>(selection, &screen, "mdi-arrow-left", {0.0f, 1.0f},
                                             {W::MARGIN + 72.0f, -(W::TOP + 88.0f)});
    back.m_BackToCanvasType = Data::CanvasType::Hangar;
    screen.m_GaugeWearController = W::WearCard(selection, "Maintenance_BoatCondition", W::TOP + 200.0f, 176.0f)
                                       .SelfRef<GaugeWearController>();
    for (SectionButton* button : W::SectionGrid(selection, screen, W::TOP + 420.0f))
    {
        screen.m_SectionButtons.push_back(button->SelfRef<SectionButton>());
    }
    W::Label(selection, "Maintenance_Hint", "Body", 36.0f, W::DEEP_SEA.WithAlpha(0.8f), {0.5f, 0.0f},
             {0.0f, 200.0f}, {900.0f, 120.0f});

    Engine::GameObject& category = W::Stretch(W::Node(root, "CategoryPart"));
    auto& maintenance = category.AddComponent<MaintenanceCategory>();
    auto& title = W::Label(category, "", "Title", 64.0f, W::DEEP_SEA, {0.5f, 1.0f}, {0.0f, -W::TOP - 88.0f},
                           {700.0f, 120.0f});
    title.m_AutoSize = true;
    title.m_Wrap = false;
    title.m_FontSizeMin = 40.0f;
    title.m_FontSizeMax = 64.0f;
    maintenance.m_SubTitle = title.SelfRef<Engine::UI::Text>();
    W::RoundButton<CloseMaintenanceButton>(category, &screen, "mdi-arrow-left", {0.0f, 1.0f},
                                           {W::MARGIN + 72.0f, -(W::TOP + 88.0f)});
    maintenance.m_GaugeWearController =
        W::WearCard(category, "Maintenance_SectionCondition", W::TOP + 200.0f, 160.0f).SelfRef<GaugeWearController>();

    const float blockTop = W::TOP + 384.0f;
    Engine::GameObject& block = W::Place(W::Node(category, "RepairAll"), {0.5f, 1.0f}, {0.0f, -blockTop - 88.0f},
                                         {984.0f, 176.0f});
    W::Panel(block, W::DEEP_SEA, W::RADIUS, true);
    W::Icon(block, "mdi-wrench", W::LAGOON, {0.0f, 0.5f}, {80.0f, 0.0f}, 64.0f);
    auto& label = W::Label(block, "Maintenance_RepairAll", "BodyBold", 36.0f, W::FOAM, {0.0f, 0.5f},
                           {136.0f + 150.0f, 0.0f}, {300.0f, 150.0f}, Engine::UI::TextAlignment::Left);
    label.m_AutoSize = true;
    label.m_FontSizeMin = 26.0f;
    label.m_FontSizeMax = 36.0f;
    Engine::GameObject& prices = W::Place(W::Node(block, "BuyPart"), {1.0f, 0.5f}, {-260.0f, 0.0f}, {480.0f, 120.0f});
    Engine::UI::Text* softText = nullptr;
    Engine::UI::Text* hardText = nullptr;
    PriceButton<SoftBuyButton>(prices, &screen, {0.0f, 0.5f}, {124.0f, 0.0f}, {240.0f, 112.0f}, false, softText);
    PriceButton<HardBuyButton>(prices, &screen, {1.0f, 0.5f}, {-108.0f, 0.0f}, {208.0f, 112.0f}, true, hardText);
    maintenance.m_BuyPart = prices.SelfRef();
    maintenance.m_SoftText = softText->SelfRef<Engine::UI::Text>();
    maintenance.m_HardText = hardText->SelfRef<Engine::UI::Text>();
    maintenance.m_DonePart =
        DoneMark(block, "Maintenance_AllDone", {1.0f, 0.5f}, {-260.0f, 0.0f}, {460.0f, 104.0f}).SelfRef();

    Engine::UI::ScrollRect* scroll = nullptr;
    Engine::GameObject& content = W::ScrollList(category, blockTop + 208.0f, W::MARGIN, &scroll);
    maintenance.m_ElementContent = content.SelfRef();
    maintenance.m_ScrollRect = scroll->SelfRef<Engine::UI::ScrollRect>();
    category.SetActive(false);

    auto& notice = W::Notice(screen);
    maintenance.m_Notice = notice.SelfRef<PurchaseNotice>();
    screen.m_Notice = notice.SelfRef<PurchaseNotice>();
    screen.m_MaintenanceCategory = maintenance.SelfRef<MaintenanceCategory>();
    screen.m_SelectionPart = selection.SelfRef();
    screen.m_CategoryPart = category.SelfRef();
    interfaces.SetCanvas(Data::CanvasType::Maintenance, &screen);
    return screen;
}

} // namespace Brelto::Tidewake::Interfaces
