#pragma once

#include "game/Tutorial/TutorialType.h"

#include <vector>

namespace Brelto::Tidewake::Tutorial
{

// A group of steps of a tutorial element, played in order.
struct TutorialSubElement
{
    std::vector<TutorialType> m_TutorialTypes;
    int m_CurrentOrderID = 0;
};

} // namespace Brelto::Tidewake::Tutorial
