#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "game/Tutorial/TutorialStep.h"
#include "game/Tutorial/TutorialSubElement.h"

#include <vector>

namespace Brelto::Tidewake::Tutorial
{

// One tutorial (assets/data/tutorial/): tied to a screen event, with its place in the first-time sequence
// (0 or more) or, when negative, the ID of an optional tutorial that plays once on its own.
struct TutorialElement
{
    static constexpr const char* ASSET_TYPE = "tutorial";

    // Throws Engine::AssetError naming the file and the field of a bad value.
    static TutorialElement Load(const Engine::AssetReader& reader);

    int m_OrderID = -1;
    TutorialStep m_TutorialStep = TutorialStep::Null;
    std::vector<TutorialSubElement> m_TutorialSubElements;
    int m_CurrentOrderID = 0;

    int StepCount() const;
};

} // namespace Brelto::Tidewake::Tutorial
