/*
 * Turns the saved level into a grade and a rank title: ComputeIndices does the arithmetic without
 * touching any state, and Initialization stores its result and hands the matching words to the two
 * texts.
 */
#include "game/Interfaces/Profile/RankSystem.h"

#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Tools/LocalizationSpecificWord.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Interfaces
{

std::pair<int, int> RankSystem::ComputeIndices(int level, int gradeCount, int rankCount, float levelOffset)
{
    if (gradeCount <= 0 || rankCount <= 0)
    {
        // Not a valid index into an empty list, which is why Initialization tests each list before
        // using it.
        return {0, 0};
    }
    // Keeps the divisor at one level or more, so zero and negative offsets cannot break the
    // divisions.
    const float offset = std::max(levelOffset, 1.0f);
    const int n = std::max(0, level - 1);
    // With 5 grades and an offset of 3, level 20 gives n = 19 and 6 steps: grade 1, rank 1.
    const int steps = static_cast<int>(std::floor(static_cast<float>(n) / offset));
    const int grade = steps % gradeCount;
    const int rank =
        static_cast<int>(std::floor(static_cast<float>(n) / (offset * static_cast<float>(gradeCount))));
    if (rank >= rankCount)
    {
        return {gradeCount - 1, rankCount - 1};
    }
    return {grade, rank};
}

void RankSystem::Initialization()
{
    const auto* save = Data::SaveManager::Instance();
    const auto* player = save != nullptr ? save->_SavePlayerManager() : nullptr;
    const int level = player != nullptr ? player->PlayerLevel() : 1;
    const auto [grade, rank] = ComputeIndices(level, static_cast<int>(m_Grades.size()),
                                              static_cast<int>(m_Ranks.size()), m_LevelOffset);
    m_GradeID = grade;
    m_RankID = rank;
    if (auto* word = m_LocalizationSpecificGrade.Get())
    {
        word->Initialization(m_Grades.empty() ? std::string() : m_Grades[static_cast<std::size_t>(grade)]);
    }
    if (auto* word = m_LocalizationSpecificRank.Get())
    {
        word->Initialization(m_Ranks.empty() ? std::string() : m_Ranks[static_cast<std::size_t>(rank)]);
    }
}

} // namespace Brelto::Tidewake::Interfaces
