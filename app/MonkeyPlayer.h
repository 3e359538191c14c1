#pragma once

#include "engine/Core/Event.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Engine
{
class GameObject;
class Input;
class Scene;
} // namespace Engine

namespace Tidewake::App
{

// Plays the game at random, for robustness runs: taps aimed at the buttons the interface shows and a
// finger would reach (buttons that move the game on, buy or sail, more often than the others), drags on the
// dials and sliders on screen, taps anywhere, drags, pinches, waits (longer at sea, so that voyages end),
// and random text while a text field has focus. It counts what the game did meanwhile: purchases of each
// kind, voyages started, won and lost, distress calls, and the screens and popups it saw. The same seed
// plays the same game.
class MonkeyPlayer
{
public:
    // What the script runner waits for after an action.
    struct Pause
    {
        int m_Frames = 0;
        float m_Seconds = 0.0f;
        bool m_Gesture = false;
    };

    MonkeyPlayer(int actions, std::uint32_t seed);
    ~MonkeyPlayer();
    MonkeyPlayer(const MonkeyPlayer&) = delete;
    MonkeyPlayer& operator=(const MonkeyPlayer&) = delete;

    bool IsDone() const { return m_Remaining <= 0; }
    int Actions() const { return m_Actions; }
    int ActionsDone() const { return m_Actions - m_Remaining; }
    // Whether a progress line is due after the action just played: every tenth of the run, at most 250
    // and at least 10 actions apart, never after the last.
    bool IsProgressDue() const;
    // Plays one action on the current frame.
    Pause Act(Engine::Scene& scene, Engine::Input& input);
    // What happened, by name: "purchases" (all of them) and each kind ("repairs", "improvements", "looks",
    // "boats", "shop", "missions"), "voyages", "won", "lost", "distress".
    int Outcome(const std::string& name) const;
    // One line about the run: actions of each kind, what happened, and the screens seen.
    std::string Summary() const;
    // A short line about the run so far: actions played, frames, what happened and the screen it is on.
    // The same seed writes the same lines.
    std::string Progress() const;

private:
    struct Target
    {
        std::string m_Kind;
        Engine::GameObject* m_Object = nullptr;
        glm::vec2 m_Screen{0.0f};
    };

    std::vector<Target> Buttons(Engine::Scene& scene) const;
    bool TapButton(Engine::Scene& scene, Engine::Input& input);
    // A drag on a sail dial or a slider that a finger reaches.
    bool Steer(Engine::Scene& scene, Engine::Input& input);
    void TypeText(Engine::Input& input);
    void Balance(bool hard);
    void Look();
    float Uniform(float low, float high)
    {
        return std::uniform_real_distribution<float>(low, high)(m_Random);
    }

    // The frame of a deterministic run at sea: as long as a slow phone's, within the longest frame the clock
    // takes.
    static constexpr float SEA_FRAME_SECONDS = 0.25f;

    int m_Actions;
    int m_Remaining;
    std::mt19937 m_Random;
    int m_FirstFrame;
    std::map<std::string, int> m_Counts;
    std::map<std::string, int> m_Outcomes;
    std::map<std::string, int> m_Screens;
    std::string m_LastScreen;
    // Actions in a row on the same screen and popup.
    int m_SameScreen = 0;
    // The fixed frame the run was given, if any.
    std::optional<float> m_FrameSeconds;
    int m_Coins = 0;
    int m_Diamonds = 0;
    std::vector<Engine::Subscription> m_Subscriptions;
};

} // namespace Tidewake::App
