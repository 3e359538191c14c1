/*
 * Plays the game through injected input and tallies the results. Act is the entry point: it
 * records the current screen, draws one random number, and lets that number choose between typing,
 * tapping a button, steering, a blind gesture or a wait, returning how long the caller should
 * pause. Outcomes arrive separately, through event subscriptions made in the constructor, and land
 * in the counters that Progress and Summary print. The random generator is shared by all choices,
 * so an added or removed draw changes everything the same seed plays afterwards.
 */
#include "app/MonkeyPlayer.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Input/Input.h"
#include "engine/Time/Time.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "game/Data/Currencies.h"
#include "game/Data/EnumerationNames.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Voyage/DialInput.h"
#include "game/Interfaces/Voyage/SOSYesButton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string_view>

#ifdef TIDEWAKE_SANITIZED_BUILD
#include <sanitizer/common_interface_defs.h>
#endif

namespace Tidewake::App
{

namespace
{
namespace Tidewake = Brelto::Tidewake;
using Tidewake::Data::CanvasType;

// Texts a player might type into a name field, and some they should not be able to break it with.
constexpr std::array<const char*, 8> TEXTS{
    "Sea Breeze",        "Écume", "⛵🌊", "a", "<sprite name=\"Coin\">", "\xFF\xFE broken",
    "{\"m_BoatsData\":", "\"; --"};

// How often a button of a class is picked against an ordinary one. Buttons that move the game on (set sail,
// proceed, start, buy, repair, trim the sails, leave a result screen) come up more often, so that purchases
// and voyages happen. Less often: the buttons of the header and of the profile, which every screen shows and
// which lead away from the game's paths; the shop's store products, which the desktop cannot sell. A button
// that closes or goes back weighs more the longer the monkey stays on one screen, as a player gets bored with
// it.
float Weight(std::string_view kind, int sameScreen)
{
    constexpr std::array<std::string_view, 27> FORWARD{"PlayButton",
                                                       "DestinationElementButton",
                                                       "OverviewButton",
                                                       "StartButton",
                                                       "FinishButton",
                                                       "HangarButton",
                                                       "AcceptGTUButton",
                                                       "NextMessageButton",
                                                       "SoftBuyButton",
                                                       "HardBuyButton",
                                                       "MaintenanceSoftBuyButton",
                                                       "MaintenanceHardBuyButton",
                                                       "ElementButton",
                                                       "ImprovementElementButton",
                                                       "CustomizationButton",
                                                       "InternButton",
                                                       "ValidateButton",
                                                       "LaunchMissionButton",
                                                       "UpdateMissionButton",
                                                       "MainSailButton",
                                                       "FrontSailButton",
                                                       "FrontSailElementButton",
                                                       "EnginesButton",
                                                       "EngineElementButton",
                                                       "OverviewMaintenanceButton",
                                                       "SOSButton",
                                                       "SOSYesButton"};
    constexpr std::array<std::string_view, 14> ASIDE{
        "GeneralShopButton",  "DeleteAnalyticsButton", "ProfilButton",      "CurrencyButton",
        "ChangePseudoButton", "ChangeUnitButton",      "OpenFlagButton",    "FlagElementButton",
        "OpenGTUButton",      "OpenPPButton",          "OpenPictureButton", "PictureElementButton",
        "VibrationButton",    "ManualButton"};
    const bool leaves = kind.starts_with("Close") || kind == "HangarButton" || kind == "SOSNoButton" ||
                        kind == "FrontSailBackButton";
    // The factors multiply. On a fresh screen a Close button weighs 1, and after eight more
    // actions there 1 + 8/4 = 3. HangarButton is both a leaving and a forward button, so it goes
    // from 4 to 12 over the same time. The names compared here are the ClassName strings collected
    // by Buttons, so a renamed class silently drops back to weight 1.
    float weight = leaves ? 1.0f + static_cast<float>(sameScreen) / 4.0f : 1.0f;
    // A player who opens the distress panel mostly means to call.
    weight *= kind == "SOSButton" || kind == "SOSYesButton" ? 3.0f : 1.0f;
    for (const std::string_view forward : FORWARD)
    {
        weight *= kind == forward ? 4.0f : 1.0f;
    }
    for (const std::string_view aside : ASIDE)
    {
        weight *= kind == aside ? 0.25f : 1.0f;
    }
    return weight;
}

// What a payment made on a screen bought.
const char* PurchaseKind(CanvasType screen)
{
    switch (screen)
    {
    case CanvasType::Maintenance:
    case CanvasType::Overview:
        return "repairs";
    case CanvasType::Improvement:
        return "improvements";
    case CanvasType::Customization:
        return "looks";
    case CanvasType::BoatShop:
        return "boats";
    case CanvasType::GeneralShop:
        return "shop";
    case CanvasType::Mission:
        return "missions";
    default:
        return nullptr;
    }
}

// Null stands for "no interface manager yet"; Act then behaves as ashore and Balance finds no
// purchase kind.
CanvasType CurrentScreen()
{
    const auto* interfaces = Tidewake::Interfaces::InterfaceManager::Instance();
    return interfaces != nullptr ? interfaces->CurrentCanvasType() : CanvasType::Null;
}

// Whether a tap at a screen point (pixels, y down) reaches `object`.
bool Reaches(const Engine::GameObject& object, glm::vec2 screen)
{
    const auto* events = Engine::UI::EventSystem::Current();
    return events != nullptr && events->Reaches(object, screen);
}

// The monkey playing now, for the sanitizer's last words.
const MonkeyPlayer* s_Playing = nullptr;

#ifdef TIDEWAKE_SANITIZED_BUILD
// A sanitizer report ends the process: the counts so far go with it, so a failed run still says how far it
// got and what it had done.
void SayCountsOnDeath()
{
    if (s_Playing != nullptr)
    {
        std::cerr << "monkey: failed after " << s_Playing->ActionsDone() << " of " << s_Playing->Actions()
                  << " actions\n"
                  << s_Playing->Summary() << std::endl;
    }
}
#endif

// Event system pixels run downwards and window pixels upwards, so y is flipped before the
// conversion to reference units, which the injected taps and drags are given in.
glm::vec2 Reference(glm::vec2 screen, const Engine::Input& input)
{
    return input.ScreenToReference(
        glm::vec2(screen.x, static_cast<float>(input.GetScreenSize().y) - screen.y));
}
} // namespace

// The balances are read before the subscriptions are made, so the first currency event is compared
// with the real starting amount and not with zero. The frame delta is saved here because Act
// changes the global one.
MonkeyPlayer::MonkeyPlayer(int actions, std::uint32_t seed)
    : m_Actions(actions), m_Remaining(actions), m_Random(seed), m_FirstFrame(Engine::Time::FrameCount()),
      m_FrameSeconds(Engine::Time::FixedFrameDelta()), m_Coins(Tidewake::Data::Currencies::GetSoftCurrency()),
      m_Diamonds(Tidewake::Data::Currencies::GetHardCurrency())
{
    using Tidewake::Gameplay::LevelGameplayData;
    m_Subscriptions.push_back(
        Tidewake::Data::Currencies::OnSoftCurrencyUpdated.Subscribe([this] { Balance(false); }, this));
    m_Subscriptions.push_back(
        Tidewake::Data::Currencies::OnHardCurrencyUpdated.Subscribe([this] { Balance(true); }, this));
    m_Subscriptions.push_back(LevelGameplayData::OnValueInitialized.Subscribe(
        [this](float, float) { ++m_Outcomes["voyages"]; }, this));
    m_Subscriptions.push_back(LevelGameplayData::OnFinished.Subscribe(
        [this](bool win) { ++m_Outcomes[win ? "won" : "lost"]; }, this));
    m_Subscriptions.push_back(Tidewake::Interfaces::SOSYesButton::OnButtonClicked.Subscribe(
        [this] { ++m_Outcomes["distress"]; }, this));
    s_Playing = this;
#ifdef TIDEWAKE_SANITIZED_BUILD
    __sanitizer_set_death_callback(SayCountsOnDeath);
#endif
}

MonkeyPlayer::~MonkeyPlayer()
{
    // The pointer is cleared only if it still names this player, so that destroying an older one
    // does not unhook a newer one.
    if (s_Playing == this)
    {
        s_Playing = nullptr;
    }
    // The run may end at sea, with the longer frame still set; the given one is put back for
    // whatever follows.
    if (m_FrameSeconds)
    {
        Engine::Time::SetFixedFrameDelta(m_FrameSeconds);
    }
}

// Called after a currency changes; a fall in the balance is taken as a payment, and the screen
// showing at that moment tells what it bought. Going from 500 to 380 coins on the Maintenance
// screen adds one to "purchases" and one to "repairs".
void MonkeyPlayer::Balance(bool hard)
{
    int& last = hard ? m_Diamonds : m_Coins;
    const int now =
        hard ? Tidewake::Data::Currencies::GetHardCurrency() : Tidewake::Data::Currencies::GetSoftCurrency();
    if (now < last)
    {
        if (const char* kind = PurchaseKind(CurrentScreen()))
        {
            ++m_Outcomes["purchases"];
            ++m_Outcomes[kind];
        }
    }
    // Updated on gains too: otherwise, after 380 rises to 900, a payment down to 700 would be
    // compared with 380 and missed.
    last = now;
}

int MonkeyPlayer::Outcome(const std::string& name) const
{
    // A lookup with find keeps this const and gives 0 for an outcome that has not happened, where
    // operator[] would insert it.
    const auto found = m_Outcomes.find(name);
    return found != m_Outcomes.end() ? found->second : 0;
}

// Collects the buttons that a tap at their centre would reach now. The result holds raw pointers
// and screen positions, so it is good for the current frame only and is built again for each tap.
std::vector<MonkeyPlayer::Target> MonkeyPlayer::Buttons(Engine::Scene& scene) const
{
    std::vector<Target> targets;
    for (auto* button : scene.FindObjectsOfType<Tidewake::Interfaces::BaseInterfaceButton>())
    {
        Engine::GameObject& object = button->GetGameObject();
        const auto* rect = object.GetComponent<Engine::UI::RectTransform>();
        // Inactive, disabled or unregistered buttons are left out, so that weighted picks are not
        // wasted on them.
        if (rect == nullptr || !object.IsActiveInHierarchy() || !button->IsInteractable() ||
            !button->IsHandlerRegistered())
        {
            continue;
        }
        const glm::vec2 screen = rect->LocalToScreen(rect->LocalRect().Center());
        if (Reaches(object, screen))
        {
            targets.push_back({std::string(button->ClassName()), &object, screen});
        }
    }
    return targets;
}

bool MonkeyPlayer::TapButton(Engine::Scene& scene, Engine::Input& input)
{
    const std::vector<Target> targets = Buttons(scene);
    if (targets.empty())
    {
        return false;
    }
    // A class is picked first, by its weight, then one of its buttons: a list of forty products weighs as
    // much as the one button that closes it.
    std::map<std::string, std::vector<const Target*>> kinds;
    for (const Target& target : targets)
    {
        kinds[target.m_Kind].push_back(&target);
    }
    float total = 0.0f;
    for (const auto& [kind, members] : kinds)
    {
        total += Weight(kind, m_SameScreen);
    }
    float pick = Uniform(0.0f, total);
    // The last class is the fallback: rounding in the subtractions can leave pick slightly above
    // zero after the loop.
    const std::vector<const Target*>* chosen = &kinds.rbegin()->second;
    for (const auto& [kind, members] : kinds)
    {
        // Each class takes a stretch of the range as long as its weight. With CloseButton at 1 and
        // PlayButton at 4, the total is 5; a pick of 3 becomes 2 after the first and -2 after the
        // second, so PlayButton is chosen.
        pick -= Weight(kind, m_SameScreen);
        if (pick <= 0.0f)
        {
            chosen = &members;
            break;
        }
    }
    const Target& target =
        *(*chosen)[std::uniform_int_distribution<std::size_t>(0, chosen->size() - 1)(m_Random)];
    ++m_Counts["tap " + target.m_Kind];
    input.InjectTap(Reference(target.m_Screen, input));
    return true;
}

// Gathers the dials and sliders a finger can reach at their centre and drags one of them, each
// being equally likely. It returns false, before any random draw, when there is none, so that Act
// can try something else.
bool MonkeyPlayer::Steer(Engine::Scene& scene, Engine::Input& input)
{
    struct Control
    {
        const Engine::UI::RectTransform* m_Rect;
        bool m_Dial;
    };
    std::vector<Control> controls;
    const auto consider = [&](Engine::Component& component, bool dial)
    {
        Engine::GameObject& object = component.GetGameObject();
        const auto* rect = object.GetComponent<Engine::UI::RectTransform>();
        if (rect != nullptr && object.IsActiveInHierarchy() &&
            Reaches(object, rect->LocalToScreen(rect->LocalRect().Center())))
        {
            controls.push_back({rect, dial});
        }
    };
    for (auto* dial : scene.FindObjectsOfType<Tidewake::Interfaces::DialInput>())
    {
        consider(*dial, true);
    }
    for (auto* slider : scene.FindObjectsOfType<Engine::UI::Slider>())
    {
        if (slider->IsInteractable())
        {
            consider(*slider, false);
        }
    }
    if (controls.empty())
    {
        return false;
    }
    const Control& control =
        controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(m_Random)];
    const Engine::UI::Rect rect = control.m_Rect->LocalRect();
    glm::vec2 from = rect.Center();
    glm::vec2 to = from;
    if (control.m_Dial)
    {
        // Round the dial from one bearing to another, a little inside its rim.
        const float radius = 0.4f * std::min(rect.width, rect.height);
        const float start = Uniform(-3.1416f, 3.1416f);
        const float end = start + Uniform(-2.5f, 2.5f);
        from += radius * glm::vec2(std::cos(start), std::sin(start));
        to += radius * glm::vec2(std::cos(end), std::sin(end));
    }
    else
    {
        // Along the slider, from one point of its track to another; full sail is the likeliest end.
        from.x = rect.x + Uniform(0.0f, rect.width);
        // Draws from 1.0 to 1.4 are cut to 1.0, so about 29% of drags (0.4 / 1.4) end at the far
        // end of the track. On a track 300 wide, a draw of 0.7 ends at 210 and one of 1.2 at 300.
        to.x = rect.x + std::min(Uniform(0.0f, 1.4f), 1.0f) * rect.width;
    }
    ++m_Counts[control.m_Dial ? "steer dial" : "steer slider"];
    input.InjectDrag(Reference(control.m_Rect->LocalToScreen(from), input),
                     Reference(control.m_Rect->LocalToScreen(to), input), Uniform(0.1f, 0.6f));
    return true;
}

void MonkeyPlayer::TypeText(Engine::Input& input)
{
    // Six draws in ten type a text, two press Backspace and two press Return.
    const int choice = std::uniform_int_distribution<int>(0, 9)(m_Random);
    if (choice < 6)
    {
        // The sum of 0 to 5 and 0 to 2 runs from 0 to 7, which covers the eight entries of TEXTS
        // exactly; a change to the array's size must change these ranges too.
        input.OnText(
            TEXTS[static_cast<std::size_t>(choice + std::uniform_int_distribution<int>(0, 2)(m_Random))]);
    }
    else if (choice < 8)
    {
        input.OnKey(Engine::Key::Backspace);
    }
    else
    {
        input.OnKey(Engine::Key::Return);
    }
    ++m_Counts["type"];
}

// Counts the action against the current screen, with an open popup making a separate entry such as
// "screen+popup". Weight reads m_SameScreen, so this has to run before a button is picked: the
// third action in a row on one screen sees 2, and a Close button then weighs 1.5.
void MonkeyPlayer::Look()
{
    const auto* interfaces = Tidewake::Interfaces::InterfaceManager::Instance();
    if (interfaces == nullptr)
    {
        return;
    }
    std::string screen = Tidewake::Data::EnumerationNames::Name(interfaces->CurrentCanvasType());
    if (interfaces->CurrentPopupType() != Tidewake::Data::PopupType::Null)
    {
        screen.append("+").append(Tidewake::Data::EnumerationNames::Name(interfaces->CurrentPopupType()));
    }
    ++m_Screens[screen];
    m_SameScreen = screen == m_LastScreen ? m_SameScreen + 1 : 0;
    m_LastScreen = screen;
}

MonkeyPlayer::Pause MonkeyPlayer::Act(Engine::Scene& scene, Engine::Input& input)
{
    // Taken off first, so ActionsDone already includes this action if the process dies while it
    // plays.
    --m_Remaining;
    Look();
    // One roll serves all the thresholds below. A branch that finds nothing to act on falls
    // through to the next one that the roll allows: at sea, a roll of 0.2 with no control to steer
    // tries a button, then waits.
    const float roll = Uniform(0.0f, 1.0f);
    if (input.IsTextInputActive() && roll < 0.5f)
    {
        TypeText(input);
        return {1, 0.0f, false};
    }
    const bool atSea = CurrentScreen() == CanvasType::Level;
    // A deterministic run sails with longer frames, so that a voyage ends within the run; everywhere else it
    // keeps the frame it was given.
    if (m_FrameSeconds)
    {
        // The longer of the two wins: a given frame of 0.02 s becomes 0.25 s at sea, while one of
        // 0.5 s stays. Setting it on each action also restores the given frame once the voyage
        // screen is left.
        Engine::Time::SetFixedFrameDelta(atSea ? std::max(*m_FrameSeconds, SEA_FRAME_SECONDS)
                                               : *m_FrameSeconds);
    }
    if (atSea)
    {
        // At sea: trim, press the voyage's buttons and let the time run, so that a voyage ends.
        if (roll < 0.3f && Steer(scene, input))
        {
            return {0, 0.0f, true};
        }
        if (roll < 0.75f && TapButton(scene, input))
        {
            return {2, Uniform(0.0f, 0.5f), false};
        }
        ++m_Counts["wait at sea"];
        return {0, Uniform(1.0f, 12.0f), false};
    }
    // With no button to tap, a roll below 0.7 also passes the next test and becomes a tap
    // anywhere.
    if (roll < 0.7f && TapButton(scene, input))
    {
        return {2, Uniform(0.0f, 0.3f), false};
    }
    const glm::vec2 size = Engine::Input::REFERENCE_SIZE;
    const glm::vec2 at(Uniform(0.0f, size.x), Uniform(0.0f, size.y));
    if (roll < 0.78f)
    {
        ++m_Counts["tap anywhere"];
        input.InjectTap(at);
        return {2, 0.0f, false};
    }
    if (roll < 0.82f && Steer(scene, input))
    {
        // The gesture flag tells the caller to wait for the drag itself, whose length was drawn at
        // random, and not for a number of frames or seconds.
        return {0, 0.0f, true};
    }
    if (roll < 0.9f)
    {
        ++m_Counts["drag"];
        input.InjectDrag(at, glm::vec2(Uniform(0.0f, size.x), Uniform(0.0f, size.y)), Uniform(0.05f, 0.8f));
        return {0, 0.0f, true};
    }
    if (roll < 0.95f)
    {
        ++m_Counts["pinch"];
        // The distance is drawn in reference units and scaled to the real screen: at half the
        // reference height, the range of 400 either way becomes 200.
        input.InjectPinch(Uniform(-400.0f, 400.0f) * static_cast<float>(input.GetScreenSize().y) / size.y);
        return {1, 0.0f, false};
    }
    ++m_Counts["wait"];
    return {0, Uniform(0.1f, 4.0f), false};
}

bool MonkeyPlayer::IsProgressDue() const
{
    // A run of 50 actions reports every 10, one of 1000 every 100 and one of 5000 every 250.
    const int every = std::clamp(m_Actions / 10, 10, 250);
    return !IsDone() && ActionsDone() > 0 && ActionsDone() % every == 0;
}

std::string MonkeyPlayer::Progress() const
{
    std::ostringstream line;
    // Frames are counted from the player's construction, so those spent loading beforehand do not
    // show.
    line << "monkey: " << ActionsDone() << "/" << m_Actions << " actions, "
         << Engine::Time::FrameCount() - m_FirstFrame << " frames |";
    for (const char* name : {"purchases", "voyages", "won", "lost", "distress"})
    {
        line << " " << name << "=" << Outcome(name);
    }
    // The question mark stands until Look has found an interface manager for the first time.
    line << " | on " << (m_LastScreen.empty() ? "?" : m_LastScreen);
    return line.str();
}

std::string MonkeyPlayer::Summary() const
{
    std::ostringstream line;
    line << "monkey: actions:";
    for (const auto& [kind, count] : m_Counts)
    {
        line << " " << kind << "=" << count;
    }
    line << " | outcomes:";
    // The fixed list prints outcomes that never happened as 0, unlike the action and screen
    // counts, which show only what occurred. A new outcome name has to be added here to appear.
    for (const char* name : {"purchases", "repairs", "improvements", "looks", "boats", "shop", "missions",
                             "voyages", "won", "lost", "distress"})
    {
        line << " " << name << "=" << Outcome(name);
    }
    line << " | frames=" << Engine::Time::FrameCount() - m_FirstFrame;
    line << " | screens (actions on each):";
    for (const auto& [screen, count] : m_Screens)
    {
        line << " " << screen << "=" << count;
    }
    return line.str();
}

} // namespace Tidewake::App
