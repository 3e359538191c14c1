/*
 * Replaces the haptics device with a recorder and checks that the global switch mutes presets and
 * that impact strengths rise from light to heavy. The backend and the switch are static state, so
 * the test puts both back before it looks at the results.
 */
#include "engine/Services/Haptics.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
struct Recorder final : Engine::HapticsBackend
{
    explicit Recorder(std::vector<float>& pulses) : m_Pulses(pulses) {}
    void Pulse(float strength, int) override { m_Pulses.push_back(strength); }
    std::vector<float>& m_Pulses;
};
} // namespace

TEST(Haptics, SwitchSilencesPresets)
{
    std::vector<float> pulses;
    Engine::Haptics::SetBackend(std::make_unique<Recorder>(pulses));
    Engine::Haptics::SetEnabled(true);
    Engine::Haptics::Play(Engine::HapticPreset::LightImpact);
    Engine::Haptics::Play(Engine::HapticPreset::HeavyImpact);
    Engine::Haptics::SetEnabled(false);
    Engine::Haptics::Play(Engine::HapticPreset::MediumImpact);
    Engine::Haptics::SetEnabled(true);
    // The recorder writes into a local vector by reference, so it must be uninstalled before that
    // vector goes away.
    Engine::Haptics::SetBackend(nullptr);

    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_LT(pulses[0], pulses[1]) << "a heavy impact is stronger than a light one";
    // The medium preset was played only while muted, so its strength comes from the pattern table.
    const auto medium = Engine::Haptics::PatternOf(Engine::HapticPreset::MediumImpact);
    EXPECT_GT(medium.m_Strength, pulses[0]);
    EXPECT_LT(medium.m_Strength, pulses[1]);
}
