#include "engine/Core/Transform.h"
#include "game/Interfaces/ChangeBoatNameButton.h"
#include "game/Interfaces/DetailBoat.h"
#include "game/Interfaces/GaugeImprovement.h"
#include "game/Interfaces/GaugeImprovementController.h"
#include "game/Interfaces/GaugeWear.h"
#include "game/Interfaces/GaugeWearController.h"
#include "game/Interfaces/HangarCanvas.h"
#include "game/Interfaces/HangarWidgets.h"
#include "game/Interfaces/InterfaceManager.h"
#include "game/Interfaces/InternButton.h"
#include "game/Interfaces/ManualButton.h"
#include "game/Interfaces/MissionButton.h"
#include "game/Interfaces/PlayButton.h"
#include "game/Interfaces/ShopButton.h"
#include "game/Interfaces/WorldButton.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using W = HangarWidgets;

struct Shortcut
{
    const char* m_Key;
    const char* m_Icon;
    Data::CanvasType m_Target;
    glm::vec2 m_Offset;
};
} // namespace

HangarCanvas& HangarCanvas::Build(Engine::Scene& scene, InterfaceManager& interfaces)
{
    auto& hangar = W::Screen<HangarCanvas>(scene, "HangarCanvas", 0);
    Engine::GameObject& root = W::ScreenBase(hangar, "", false);
    auto& detail = root.AddComponent<DetailBoat>();

    Engine::GameObject& nameRoot =
        W::Place(W::Node(root, "BoatNameRoot"), {0.5f, 1.0f}, {0.0f, -W::TOP - 76.0f}, {984.0f, 120.0f});
    auto& name = W::Label(nameRoot, "", "TitleShadow", 80.0f, W::FOAM, {0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 120.0f});
    name.m_AutoSize = true;
    name.m_Wrap = false;
    name.m_FontSizeMin = 48.0f;
    name.m_FontSizeMax = 80.0f;
    auto& rename = W::RoundButton<ChangeBoatNameButton>(nameRoot, &hangar, "mdi-pencil", {1.0f, 0.5f}, {-40.0f, 0.0f},
                                                        80.0f, W::FOAM.WithAlpha(0.9f), W::SEA);
    detail.m_BoatName = name.SelfRef<Engine::UI::Text>();
    detail.m_BoatNameRoot = nameRoot.SelfRef();
    detail.m_ChangeBoatNameRoot = rename.GetGameObject().SelfRef();
    auto& details = W::Label(root, "", "BodyMedium", 38.0f, W::FOAM, {0.5f, 1.0f}, {0.0f, -W::TOP - 160.0f},
                             {960.0f, 60.0f});
    Engine::GameObject& place =
        W::Place(W::Node(root, "LocationRoot"), {0.5f, 1.0f}, {0.0f, -W::TOP - 228.0f}, {960.0f, 64.0f});
    W::Panel(place, W::DEEP_SEA.WithAlpha(0.35f), 32.0f);
    W::Icon(place, "mdi-map-marker", W::FOAM, {0.0f, 0.5f}, {48.0f, 0.0f}, 40.0f);
    auto& location = W::Label(place, "", "BodyBold", 32.0f, W::FOAM, {0.0f, 0.5f}, {76.0f + 200.0f, 0.0f},
                              {400.0f, 56.0f}, Engine::UI::TextAlignment::Left);
    location.m_AutoSize = true;
    location.m_Wrap = false;
    location.m_FontSizeMin = 24.0f;
    location.m_FontSizeMax = 32.0f;
    Engine::GameObject& miles = W::Place(W::Node(place, "DistanceRoot"), {1.0f, 0.5f}, {-220.0f, 0.0f}, {420.0f, 56.0f});
    W::Icon(miles, "mdi-compass", W::FOAM, {0.0f, 0.5f}, {24.0f, 0.0f}, 40.0f);
    auto& distance = W::Label(miles, "", "BodyBold", 32.0f, W::FOAM, {0.0f, 0.5f}, {56.0f + 176.0f, 0.0f},
                              {352.0f, 56.0f}, Engine::UI::TextAlignment::Left);
    distance.m_AutoSize = true;
    distance.m_Wrap = false;
    distance.m_FontSizeMin = 22.0f;
    distance.m_FontSizeMax = 32.0f;
    detail.m_Location = location.SelfRef<Engine::UI::Text>();
    detail.m_LocationRoot = place.SelfRef();
    detail.m_Distance = distance.SelfRef<Engine::UI::Text>();
    detail.m_DistanceRoot = miles.SelfRef();
    hangar.m_DetailBoat = detail.SelfRef<DetailBoat>();
    hangar.m_BoatName = name.SelfRef<Engine::UI::Text>();
    hangar.m_BoatDetails = details.SelfRef<Engine::UI::Text>();

    // The gauges card, under the boat row.
    Engine::GameObject& card = W::Place(W::Node(root, "Gauges"), {0.5f, 0.0f}, {0.0f, 914.0f}, {984.0f, 164.0f});
    W::Panel(card, W::SAND.WithAlpha(0.96f), W::RADIUS, true);
    struct Row
    {
        const char* m_Key;
        float m_Y;
    };
    const Row rows[] = {{"Hangar_Condition", 48.0f}, {"Gauge_Performance", 0.0f}, {"Gauge_Comfort", -48.0f}};
    std::vector<Engine::GameObject*> bars;
    std::vector<Engine::GameObject*> previews;
    for (const Row& row : rows)
    {
        W::Label(card, row.m_Key, "BodyBold", 30.0f, W::DEEP_SEA, {0.0f, 0.5f}, {48.0f + 110.0f, row.m_Y},
                 {220.0f, 48.0f}, Engine::UI::TextAlignment::Left);
        Engine::GameObject& track =
            W::Place(W::Node(card, "BarTrack"), {0.0f, 0.5f}, {300.0f + 220.0f, row.m_Y}, {440.0f, 22.0f});
        W::Panel(track, W::DEEP_SEA.WithAlpha(0.12f), 11.0f);
        Engine::GameObject& preview = W::Stretch(W::Node(track, "UnlockBar"));
        preview.GetComponent<Engine::UI::RectTransform>()->m_Pivot = {0.0f, 0.5f};
        W::Panel(preview, W::LAGOON.WithAlpha(0.4f), 11.0f);
        Engine::GameObject& bar = W::Stretch(W::Node(track, "Bar"));
        bar.GetComponent<Engine::UI::RectTransform>()->m_Pivot = {0.0f, 0.5f};
        W::Panel(bar, W::SEA, 11.0f);
        bars.push_back(&bar);
        previews.push_back(&preview);
    }
    previews[0]->SetActive(false);
    auto& wear = card.AddComponent<GaugeWear>();
    wear.m_Bar = bars[0]->SelfRef();
    wear.m_SpeedBarValue = 4.0f;
    auto& wearController = card.AddComponent<GaugeWearController>();
    wearController.m_WearGauge = wear.SelfRef<GaugeWear>();
    auto& improvementController = card.AddComponent<GaugeImprovementController>();
    for (int i = 1; i <= 2; ++i)
    {
        auto& gauge = bars[static_cast<std::size_t>(i)]->AddComponent<GaugeImprovement>();
        gauge.m_ImprovementBar = bars[static_cast<std::size_t>(i)]->SelfRef();
        gauge.m_UnlockBar = previews[static_cast<std::size_t>(i)]->SelfRef();
        gauge.m_SpeedBarValue = 4.0f;
        (i == 1 ? improvementController.m_PerformanceGauge : improvementController.m_ComfortGauge) =
            gauge.SelfRef<GaugeImprovement>();
    }
    auto& counts = W::Label(card, "", "Number", 32.0f, W::DEEP_SEA, {1.0f, 0.5f}, {-112.0f, 48.0f}, {200.0f, 48.0f});
    counts.m_Wrap = false;
    auto& owned = W::Label(card, "", "Number", 32.0f, W::SEA, {1.0f, 0.5f}, {-112.0f, -26.0f}, {200.0f, 48.0f});
    hangar.m_GaugeWearController = wearController.SelfRef<GaugeWearController>();
    hangar.m_GaugeImprovementController = improvementController.SelfRef<GaugeImprovementController>();
    hangar.m_MaintenanceCount = counts.SelfRef<Engine::UI::Text>();
    hangar.m_ImprovementCountReady = owned.SelfRef<Engine::UI::Text>();

    Engine::GameObject& grid = W::Place(W::Node(root, "Sections"), {0.5f, 0.0f}, {0.0f, 632.0f}, {984.0f, 360.0f});
    W::Panel(grid, W::SAND.WithAlpha(0.96f), W::RADIUS, true);
    const Shortcut shortcuts[] = {
        {"Hangar_Maintenance", "mdi-wrench", Data::CanvasType::Maintenance, {-240.0f, 84.0f}},
        {"Hangar_Improvement", "mdi-arrow-up-bold-circle-outline", Data::CanvasType::Improvement, {240.0f, 84.0f}},
        {"Hangar_Customization", "mdi-palette", Data::CanvasType::Customization, {-240.0f, -84.0f}},
        {"Hangar_BoatShop", "mdi-store", Data::CanvasType::BoatShop, {240.0f, -84.0f}},
    };
    for (const Shortcut& shortcut : shortcuts)
    {
        Engine::GameObject& node =
            W::Place(W::Node(grid, "SectionCard"), {0.5f, 0.5f}, shortcut.m_Offset, {448.0f, 144.0f});
        auto& button = W::Button<InternButton>(node, &hangar, W::FOAM, 24.0f, false);
        button.m_TargetCanvasType = shortcut.m_Target;
        Engine::GameObject& face = W::Stretch(W::Node(node, "Enabled"));
        Engine::GameObject& badge = W::Place(W::Node(face, "Badge"), {0.0f, 0.5f}, {76.0f, 0.0f}, {104.0f, 104.0f});
        W::Panel(badge, W::LAGOON.WithAlpha(0.25f), 52.0f);
        W::Icon(badge, shortcut.m_Icon, W::SEA, {0.5f, 0.5f}, {0.0f, 0.0f}, 64.0f);
        auto& label = W::Label(face, shortcut.m_Key, "BodyBold", 36.0f, W::DEEP_SEA, {0.0f, 0.5f}, {290.0f, 0.0f},
                               {290.0f, 120.0f}, Engine::UI::TextAlignment::Left);
        label.m_AutoSize = true;
        label.m_FontSizeMin = 26.0f;
        label.m_FontSizeMax = 36.0f;
        Engine::GameObject& disabled = W::Stretch(W::Node(node, "Disabled"));
        W::Panel(disabled, W::FOAM.WithAlpha(0.6f), 24.0f);
        disabled.SetActive(false);
        button.m_EnabledObject = face.SelfRef();
        button.m_DisabledObject = disabled.SelfRef();
    }

    Engine::UI::Text* playTitle = nullptr;
    auto& play = W::PillButton<PlayButton>(root, &hangar, "", {0.5f, 0.0f}, {0.0f, 336.0f}, {840.0f, 160.0f}, W::SEA,
                                           W::FOAM, &playTitle);
    hangar.m_PlayButton = play.SelfRef<PlayButton>();
    hangar.m_PlayTitle = playTitle->SelfRef<Engine::UI::Text>();

    const float rowY = W::MARGIN + 72.0f;
    W::RoundButton<ShopButton>(root, &hangar, "mdi-cart-outline", {0.5f, 0.0f}, {-330.0f, rowY});
    W::RoundButton<MissionButton>(root, &hangar, "mdi-flag-checkered", {0.5f, 0.0f}, {-110.0f, rowY});
    W::RoundButton<WorldButton>(root, &hangar, "mdi-earth", {0.5f, 0.0f}, {110.0f, rowY});
    W::RoundButton<ManualButton>(root, &hangar, "mdi-book-open-variant", {0.5f, 0.0f}, {330.0f, rowY});
    interfaces.SetCanvas(Data::CanvasType::Hangar, &hangar);
    return hangar;
}

} // namespace Brelto::Tidewake::Interfaces
