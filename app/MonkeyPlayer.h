#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace Engine
{
class Input;
class Scene;
} // namespace Engine

namespace Tidewake::App
{

// Plays the game at random, for robustness runs: taps aimed at the buttons the interface shows (so that
// purchases, repairs and voyages do happen), taps anywhere, drags, pinches, waits, and random text while a
// text field has focus. The same seed plays the same game.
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

    MonkeyPlayer(int actions, std::uint32_t seed) : m_Remaining(actions), m_Random(seed) {}

    bool IsDone() const { return m_Remaining <= 0; }
    // Plays one action on the current frame.
    Pause Act(Engine::Scene& scene, Engine::Input& input);
    // One line about the run: actions of each kind and the screens seen.
    std::string Summary() const;

private:
    bool TapButton(Engine::Scene& scene, Engine::Input& input);
    void TypeText(Engine::Input& input);
    float Uniform(float low, float high)
    {
        return std::uniform_real_distribution<float>(low, high)(m_Random);
    }

    int m_Remaining;
    std::mt19937 m_Random;
    std::map<std::string, int> m_Counts;
    std::map<std::string, int> m_Screens;
};

} // namespace Tidewake::App
