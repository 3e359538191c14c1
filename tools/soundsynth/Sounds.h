#pragma once

#include "Dsp.h"

#include <functional>
#include <string>
#include <vector>

namespace SoundSynth
{

// One clip of the game, rendered at build time and levelled to the loudness of its family.
struct SoundRecipe
{
    std::string m_Name;
    // Target RMS level of the whole file in dBFS.
    float m_TargetRmsDb;
    bool m_Loop;
    std::function<Stereo()> m_Render;
};

std::vector<SoundRecipe> AllSounds();

} // namespace SoundSynth
