/*
 * Plays a whole voyage by itself, frame by frame, and reports how it went. The sail routine enters
 * the level, then steps the game with a fixed frame time and acts only when the day or time
 * section changes. At each change a helm object works the sail and engine controls, a wear count
 * reads the condition of the boat's elements, and one JSON line goes to the caller. The helm lives
 * for the whole voyage, so its last angle carries over between sections. After the voyage ends,
 * further frames run until the result screen is up, because the final conditions and rewards are
 * read only then.
 */
#include "app/VoyageAutopilot.h"

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Slider.h"
#include "game/Game/GameManager.h"
#include "game/Game/StateManager.h"
#include "game/Gameplay/LevelFuel.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/NauticalController.h"
#include "game/Gameplay/NauticalManager.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Voyage/AccessoryAction.h"
#include "game/Interfaces/Voyage/EngineElement.h"
#include "game/Interfaces/Voyage/EngineElementButton.h"
#include "game/Interfaces/Voyage/EnginesAction.h"
#include "game/Interfaces/Voyage/EnginesButton.h"
#include "game/Interfaces/Voyage/FrontSailAction.h"
#include "game/Interfaces/Voyage/FrontSailButton.h"
#include "game/Interfaces/Voyage/FrontSailElement.h"
#include "game/Interfaces/Voyage/FrontSailElementButton.h"
#include "game/Interfaces/Voyage/LevelCanvas.h"
#include "game/Interfaces/Voyage/MainActionController.h"
#include "game/Interfaces/Voyage/MainSailAction.h"
#include "game/Interfaces/Voyage/MainSailButton.h"
#include "game/Interfaces/Voyage/MainSailElement.h"
#include "game/Interfaces/Voyage/Outcome/Condition.h"
#include "game/Interfaces/Voyage/Outcome/ConditionCanvas.h"
#include "game/Interfaces/Voyage/Outcome/Lose.h"
#include "game/Interfaces/Voyage/SOSYesButton.h"
#include "game/Interfaces/Voyage/StructureAction.h"

#include <algorithm>
#include <cmath>

namespace Tidewake::App
{

namespace
{
namespace Tidewake = Brelto::Tidewake;
using namespace Brelto::Tidewake::Interfaces;
using Tidewake::Data::CanvasType;

// The best whole-degree dial angle for the wind of a time section, and the speed ratio it gives.
std::pair<int, float> BestAngle(int day, int section)
{
    const auto* nautical = Tidewake::Gameplay::NauticalController::Instance();
    // The fallback if no angle gives a ratio above -1, the value the search starts from.
    int best = MainSailElement::START_ANGLE;
    float ratio = -1.0f;
    // Tries all 181 whole degrees from -180 to 0, both ends included.
    for (int angle = -180; angle <= 0; ++angle)
    {
        const float value = nautical->GetKnotSpeedRatioWithAngle(static_cast<float>(angle), day, section);
        // The strict comparison keeps the first of equal ratios, so a tie goes to the more
        // negative angle: with equal peaks at -120 and -60, the result is -120.
        if (value > ratio)
        {
            ratio = value;
            best = angle;
        }
    }
    return {best, ratio};
}

// A touch on a dial at `angle`, one unit from its centre.
glm::vec2 Touch(int angle)
{
    // Degrees to radians; an angle of -90 gives a point at about (0, -100), and 0 gives (100, 0).
    const float radians = static_cast<float>(angle) * 0.017453292f;
    return {100.0f * std::cos(radians), 100.0f * std::sin(radians)};
}

// Takes the first object of the type in the order the scene lists them, or null when there is
// none.
template <typename ButtonT> ButtonT* FindButton(Engine::Scene& scene)
{
    for (ButtonT* button : scene.FindObjectsOfType<ButtonT>())
    {
        return button;
    }
    return nullptr;
}

// Tallies of element conditions. "Drive" marks the parts that move the boat (sails and engines):
// they also feed the lowest condition and their own destroyed count, while other elements only add
// to the worn and destroyed totals.
struct Counts
{
    int m_Worn = 0;
    int m_Destroyed = 0;
    int m_DestroyedDrives = 0;
    // Starts at full condition, so it stays 1.0 when no drive is present.
    double m_LowestDrive = 1.0;
    void Add(const Element& element, bool present, bool drive = false)
    {
        // An empty slot must not count, or its maintenance value would be taken for that of a
        // fitted part.
        if (!present)
        {
            return;
        }
        if (drive)
        {
            m_LowestDrive = std::min(m_LowestDrive, element.MaintenanceValue());
        }
        // Zero or less is destroyed, anything between 0 and 1 is worn, and 1 or more counts as
        // neither. A drive at 0.4 adds one worn and can lower the minimum to 0.4; a drive at 0
        // adds to both destroyed counts and not to worn.
        if (element.MaintenanceValue() <= 0.0)
        {
            ++m_Destroyed;
            m_DestroyedDrives += drive ? 1 : 0;
        }
        else if (element.MaintenanceValue() < 1.0)
        {
            ++m_Worn;
        }
    }
};

// Walks the five action groups of the controller and skips a group that is not there. It only
// reads, so it can be called at any point of the voyage.
Counts CountWear(const MainActionController& controller)
{
    Counts counts;
    if (const auto* main = controller.m_MainSailAction.Get();
        main != nullptr && main->m_MainSailElement.Get())
    {
        counts.Add(*main->m_MainSailElement.Get(), main->m_MainSailElement.Get()->HasElement(), true);
    }
    if (const auto* front = controller.m_FrontSailAction.Get())
    {
        for (const auto& ref : front->m_FrontSailElements)
        {
            if (const auto* sail = ref.Get())
            {
                counts.Add(*sail, sail->Sail() != nullptr, true);
            }
        }
    }
    if (const auto* engines = controller.m_EnginesAction.Get())
    {
        for (const auto* engine : {engines->m_FirstEngine.Get(), engines->m_SecondEngine.Get()})
        {
            if (engine != nullptr)
            {
                counts.Add(*engine, engine->Engine() != nullptr, true);
            }
        }
        // Engine systems, structure and accessories leave the drive flag at false, so a destroyed
        // one of these does not make the voyage count as broken.
        engines->m_EngineSystemElements.ForEach([&](const EngineSystemElement& system)
                                                { counts.Add(system, true); });
    }
    if (const auto* structure = controller.m_StructureAction.Get())
    {
        structure->m_StructureElements.ForEach([&](const StructureElement& element)
                                               { counts.Add(element, true); });
    }
    if (const auto* accessories = controller.m_AccessoryAction.Get())
    {
        accessories->m_AccessoryElements.ForEach([&](const AccessoryElement& element)
                                                 { counts.Add(element, true); });
    }
    return counts;
}

// The player's hands on the controls.
class Helm
{
public:
    Helm(Engine::Scene& scene, MainActionController& controller, VoyageAutopilot::Pilot pilot)
        : m_Scene(scene), m_Controller(controller), m_Pilot(pilot)
    {
    }

    // Sets the controls for one time section. The order matters: each sail gets its angle and
    // slider before its knots are read, and the engines come last because their choice depends on
    // the sum of those knots.
    void Trim(int day, int section)
    {
        const bool trims = m_Pilot != VoyageAutopilot::Pilot::Naive;
        // The naive pilot keeps the stored angle, which is never changed for it and so remains the
        // start angle.
        const auto [angle, ratio] = trims ? BestAngle(day, section) : std::pair(m_Angle, 0.0f);
        m_Angle = angle;
        auto* mainAction = m_Controller.m_MainSailAction.Get();
        auto* mainSail = mainAction != nullptr ? mainAction->m_MainSailElement.Get() : nullptr;
        float sails = 0.0f;
        // A missing or locked main sail adds 0 knots, which makes running the engines more likely.
        if (mainSail != nullptr && !mainSail->IsLocked())
        {
            Open<MainSailButton>();
            mainAction->UpdateAngle(Touch(angle));
            SetSlider(mainSail->m_Slider.Get(), 6.0f, [&] { mainSail->OnSliderValueChanged(6.0f); });
            sails += mainSail->SentKnots();
        }
        auto* frontAction = m_Controller.m_FrontSailAction.Get();
        if (frontAction != nullptr)
        {
            FrontSailElement* chosen = frontAction->CurrentFrontSailElement();
            // An unlocked sail that is already current is kept; otherwise the first unlocked one
            // in the list that has a button is selected by clicking it.
            if (chosen == nullptr || chosen->IsLocked())
            {
                chosen = nullptr;
                for (const auto& ref : frontAction->m_FrontSailElements)
                {
                    FrontSailElement* sail = ref.Get();
                    if (sail != nullptr && !sail->IsLocked() &&
                        sail->m_FrontSailElementButton.Get() != nullptr)
                    {
                        Open<FrontSailButton>();
                        sail->m_FrontSailElementButton.Get()->ButtonClicked();
                        chosen = sail;
                        break;
                    }
                }
            }
            if (chosen != nullptr)
            {
                Open<FrontSailButton>();
                if (frontAction->IsElementContainer())
                {
                    chosen->m_FrontSailElementButton.Get()->ButtonClicked();
                }
                frontAction->UpdateAngle(Touch(angle));
                // Records the setting asked for, not one read back from the slider. It stays 0
                // until a front sail has been set for the first time.
                m_FrontRatio = 1.0f;
                SetSlider(frontAction->m_Slider.Get(), 1.0f,
                          [&] { frontAction->OnSliderValueChanged(1.0f); });
                sails += chosen->SentKnots();
            }
        }
        if (m_Pilot == VoyageAutopilot::Pilot::Trim)
        {
            RunEngines(sails);
        }
        (void)ratio;
    }

    int Angle() const { return m_Angle; }
    float FrontRatio() const { return m_FrontRatio; }
    // Gives 0, 1 or 2; a missing engine counts as not running.
    int EnginesRunning() const
    {
        int running = 0;
        if (const auto* engines = m_Controller.m_EnginesAction.Get())
        {
            for (const auto* engine : {engines->m_FirstEngine.Get(), engines->m_SecondEngine.Get()})
            {
                running += engine != nullptr && engine->IsActive() ? 1 : 0;
            }
        }
        return running;
    }

private:
    // Brings up the action panel of the given button type. It clicks only when that button is not
    // already the current one, so calling it before each control is harmless.
    template <typename ButtonT> void Open()
    {
        auto* button = FindButton<ButtonT>(m_Scene);
        if (button != nullptr && m_Controller.CurrentMainActionButton() != button)
        {
            button->ButtonClicked();
        }
    }

    // Without a slider object the caller's function hands the same value straight to the handler.
    static void SetSlider(Engine::UI::Slider* slider, float value, const std::function<void()>& withoutSlider)
    {
        if (slider != nullptr)
        {
            slider->SetValue(value);
        }
        else
        {
            withoutSlider();
        }
    }

    // Engines run when the sails give less than both engines alone would.
    void RunEngines(float sailKnots)
    {
        auto* engines = m_Controller.m_EnginesAction.Get();
        // With no fuel the engines are left in whatever state they are in.
        if (engines == nullptr || !engines->IsFuel())
        {
            return;
        }
        float engineKnots = 0.0f;
        for (const auto* engine : {engines->m_FirstEngine.Get(), engines->m_SecondEngine.Get()})
        {
            // Locked engines add nothing, so with both locked the threshold is 0 and sails giving
            // 0 knots do not ask for engines.
            engineKnots += engine != nullptr && !engine->IsLocked() ? engine->KnotSpeed() : 0.0f;
        }
        // One decision for both engines. With two unlocked engines of 5 knots each, they are
        // wanted while the sails give less than 10 times the ratio; at exactly that value they are
        // not.
        const bool wanted =
            sailKnots < engineKnots * Tidewake::Gameplay::LevelGameplayData::ALL_ENGINE_ACTIVATED_SPEED_RATIO;
        for (auto* engine : {engines->m_FirstEngine.Get(), engines->m_SecondEngine.Get()})
        {
            // The button is clicked only if the engine's state differs from the wanted one, so the
            // same test both starts and stops engines, and an engine already right is not touched.
            if (engine != nullptr && !engine->IsLocked() && engine->IsActive() != wanted &&
                engine->m_EngineElementButton.Get() != nullptr)
            {
                Open<EnginesButton>();
                engine->m_EngineElementButton.Get()->ButtonClicked();
            }
        }
    }

    Engine::Scene& m_Scene;
    MainActionController& m_Controller;
    VoyageAutopilot::Pilot m_Pilot;
    int m_Angle = MainSailElement::START_ANGLE;
    float m_FrontRatio = 0.0f;
};
} // namespace

VoyageAutopilot::Result
VoyageAutopilot::Sail(int dayLimit, const std::function<void(const nlohmann::ordered_json&)>& onSection)
{
    Result result;
    Engine::Scene& scene = m_App.Scene();
    // Ten frames of 0.2 s let the started game run for 2 s before the level is asked for.
    for (int frame = 0; frame < 10; ++frame)
    {
        m_App.Frame(FRAME_SECONDS);
    }
    Tidewake::Game::GameManager::Instance()->GoToLevel();
    auto* interfaces = InterfaceManager::Instance();
    auto* level = dynamic_cast<LevelCanvas*>(interfaces->GetCanvas(CanvasType::Level));
    // Waits until the level canvas and its in-game content are both active, for at most 400
    // frames, or 80 s of game time.
    for (int frame = 0; frame < 400 && !(level->IsActive() && level->m_InGameContent.Get()->IsActiveSelf());
         ++frame)
    {
        m_App.Frame(FRAME_SECONDS);
    }
    auto* voyage = scene.FindObjectOfType<Tidewake::Gameplay::LevelGameplayData>();
    auto* controller = level->m_MainActionController.Get();
    auto* time = Tidewake::Gameplay::LevelTime::Instance();
    auto* fuel = Tidewake::Gameplay::LevelFuel::Instance();
    Helm helm(scene, *controller, m_Pilot);
    int frames = 0;
    bool won = false;
    bool closed = false;
    // Both callbacks write to locals of this call. Those are declared before the subscription
    // handles and so are destroyed after them; keep that order.
    auto finishedSubscription =
        Tidewake::Gameplay::LevelGameplayData::OnFinished.Subscribe([&](bool win) { won = win; }, this);
    auto closedSubscription =
        Tidewake::Gameplay::LevelGameplayData::OnLevelClosed.Subscribe([&](bool) { closed = true; }, this);
    // No real key is negative, so the first section seen is always handled.
    int lastKey = -1;
    while (!voyage->IsFinished())
    {
        m_App.Frame(FRAME_SECONDS);
        ++frames;
        // The frame just run may have ended the voyage; checking again here keeps the controls
        // from being worked after the end.
        if (voyage->IsFinished())
        {
            break;
        }
        const int day = time->FinishDayCount();
        result.m_Days = day + 1;
        // Shifts the index down by one and holds it at 0, so indexes 0 and 1 both mean section 0.
        // The result also indexes the wind arrays below.
        const int section = std::max(time->CurrentSectionIndex() - 1, 0);
        // Joins day and section into one number, distinct as long as a section is below 8: day 2,
        // section 3 gives 19. Frames with an unchanged key do nothing more.
        const int key = day * 8 + section;
        if (key == lastKey)
        {
            continue;
        }
        lastKey = key;
        // A new day always changes the key, so the limit is noticed in the first section seen of
        // that day. With a limit of 3, days 0 to 2 are sailed; day 3 is given up before any
        // trimming and sends no line.
        if (day >= dayLimit)
        {
            // Setting the reason here keeps the later "sos" default from replacing it.
            result.m_Reason = fuel != nullptr && !fuel->IsFuel() ? "fuel" : "days";
            FindButton<SOSYesButton>(scene)->ButtonClicked();
            break;
        }
        helm.Trim(day, section);
        const auto* nautical = Tidewake::Gameplay::NauticalManager::Instance();
        const Counts counts = CountWear(*controller);
        // Once set, this stays set for the rest of the voyage, whatever later counts find.
        result.m_Broke = result.m_Broke || counts.m_DestroyedDrives > 0;
        // The ordered JSON type keeps keys in the order they are first assigned, so moving these
        // lines changes the output.
        nlohmann::ordered_json line;
        line["day"] = day;
        line["section"] = section;
        line["miles_left"] = ShortestDouble(voyage->MilesValue());
        line["speed"] = ShortestDouble(voyage->SpeedValue());
        line["wind_power"] = nautical->CurrentNauticalPowers()[static_cast<std::size_t>(section)];
        line["wind_angle"] =
            ShortestDouble(nautical->CurrentNauticalAngles()[static_cast<std::size_t>(section)]);
        line["main_sail_angle"] = helm.Angle();
        line["front_sail_ratio"] = ShortestDouble(helm.FrontRatio());
        line["engines"] = helm.EnginesRunning();
        line["fuel"] = ShortestDouble(fuel != nullptr ? fuel->CurrentFuelValue() : 0.0f);
        line["worn"] = counts.m_Worn;
        line["destroyed"] = counts.m_Destroyed;
        onSection(line);
    }
    // Runs until the level reports itself closed, for at most 4000 frames (800 s of game time), so
    // a close that never comes cannot hang the run.
    for (int frame = 0; frame < 4000 && !closed; ++frame)
    {
        m_App.Frame(FRAME_SECONDS);
    }
    // The result screen shows (the voyage screen hides, writing every element's condition back).
    for (int frame = 0; frame < 100 && interfaces->CurrentCanvasType() != CanvasType::Win &&
                        interfaces->CurrentCanvasType() != CanvasType::Lose;
         ++frame)
    {
        m_App.Frame(FRAME_SECONDS);
    }
    result.m_Won = won;
    // Counts only the frames of the voyage loop, not those spent entering the level or waiting for
    // the result: 150 frames give 30 s.
    result.m_Seconds = static_cast<float>(frames) * FRAME_SECONDS;
    // Counted again because wear from the last section has not been seen by the loop; the lowest
    // drive condition comes from this count alone.
    const Counts last = CountWear(*controller);
    result.m_Broke = result.m_Broke || last.m_DestroyedDrives > 0;
    result.m_LowestDrive = last.m_LowestDrive;
    // Reached when the voyage was lost on its own rather than given up at the day limit.
    if (!won && result.m_Reason.empty())
    {
        result.m_Reason = "sos";
    }
    auto* canvas =
        dynamic_cast<ConditionCanvas*>(interfaces->GetCanvas(won ? CanvasType::Win : CanvasType::Lose));
    // If the canvas or its content is not there, the rewards stay empty and the rest of the result
    // is still returned.
    if (const auto* condition = canvas != nullptr ? canvas->m_ResultContent.Get() : nullptr)
    {
        result.m_Rewards["miles"] = ShortestDouble(condition->TravelledDistanceValue());
        result.m_Rewards["distance_coins"] = condition->TravelledDistanceCoinsValue();
        result.m_Rewards["fuel_coins"] = condition->FuelUsedCoinsValue();
        // Only a lost voyage has this price, so the key is absent after a win.
        if (const auto* lose = dynamic_cast<const Lose*>(condition))
        {
            result.m_Rewards["sos_price"] = lose->SOSPriceValue();
        }
        result.m_Rewards["coins"] = condition->TotalCoinsValue();
        result.m_Rewards["experience"] = condition->ExperienceValue();
        result.m_Rewards["weather_tokens"] = condition->WeatherTokensValue();
        result.m_Rewards["diamonds"] = condition->DiamondsValue();
    }
    return result;
}

} // namespace Tidewake::App
