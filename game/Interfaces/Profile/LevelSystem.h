#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <string>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}
namespace Brelto::Tidewake::Tools
{
class LocalizationDynamic;
}

namespace Brelto::Tidewake::Interfaces
{

// The player's level and the experience gathered towards the next one. Passing from level L to L + 1
// takes L x the library's experience offset; from the last level on, the gauge is full and reads "MAX".
class LevelSystem : public Engine::Component
{
public:
    static constexpr const char* LEVEL_MAX_TEXT = "MAX";

    struct Progress
    {
        int m_InLevel = 0;
        int m_Needed = 1;
        bool m_IsMax = false;
    };
    static Progress Compute(int level, int experience, int experienceOffset);
    // The experience text of a progress: "50 / 300", or "MAX".
    static std::string ExperienceText(const Progress& progress);

    Engine::Ref<Tools::LocalizationDynamic> m_LocalizationLevel;
    Engine::Ref<Engine::UI::Text> m_ExperienceText;
    // Scaled along x from 0 to 1 with the gauge's value.
    Engine::Ref<Engine::GameObject> m_GaugeFill;

    // Redraws level and experience from the saved values.
    void Initialization();
};

} // namespace Brelto::Tidewake::Interfaces
