/*
 * Turns the saved level and total experience into a gauge, a text and a level label. Compute does
 * the arithmetic without touching the scene, and Initialization applies its result to whichever
 * widgets are set.
 */
#include "game/Interfaces/Profile/LevelSystem.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Text.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Tools/LocalizationDynamic.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

LevelSystem::Progress LevelSystem::Compute(int level, int experience, int experienceOffset)
{
    if (level > Game::LibraryManager::PLAYER_LEVEL_MAX - 1)
    {
        // 1 out of 1 keeps the gauge full without a special case in the division.
        return {1, 1, true};
    }
    const long long offset = experienceOffset;
    // Experience spent on earlier levels is offset x (1 + ... + (level - 1)). With offset 100,
    // level 3 starts at 300 and needs 300 more, so a total of 350 reads "50 / 300".
    const long long before = offset * (static_cast<long long>(level) * (level - 1) / 2);
    // At least 1, because Initialization divides by it; level 0 or offset 0 would otherwise give
    // 0.
    const long long needed = std::max(1LL, static_cast<long long>(level) * offset);
    // The clamp keeps the gauge between empty and full when the saved level and experience
    // disagree.
    const long long inLevel = std::clamp(static_cast<long long>(experience) - before, 0LL, needed);
    return {static_cast<int>(inLevel), static_cast<int>(needed), false};
}

std::string LevelSystem::ExperienceText(const Progress& progress)
{
    return progress.m_IsMax ? LEVEL_MAX_TEXT
                            : std::to_string(progress.m_InLevel) + " / " + std::to_string(progress.m_Needed);
}

void LevelSystem::Initialization()
{
    const auto* save = Data::SaveManager::Instance();
    const auto* player = save != nullptr ? save->_SavePlayerManager() : nullptr;
    const auto* library = Game::LibraryManager::Instance();
    if (player == nullptr || library == nullptr)
    {
        return;
    }
    const Progress progress =
        Compute(player->PlayerLevel(), player->PlayerExperience(), library->m_ExperienceOffset);
    if (auto* level = m_LocalizationLevel.Get())
    {
        level->ManageText(std::to_string(player->PlayerLevel()));
    }
    if (auto* text = m_ExperienceText.Get())
    {
        text->m_Text = ExperienceText(progress);
    }
    if (auto* fill = m_GaugeFill.Get())
    {
        // Both operands are cast because an integer division would give 0 until the level is
        // complete.
        fill->GetTransform().m_LocalScale.x =
            static_cast<float>(progress.m_InLevel) / static_cast<float>(progress.m_Needed);
    }
}

} // namespace Brelto::Tidewake::Interfaces
