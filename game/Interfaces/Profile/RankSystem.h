#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace Brelto::Tidewake::Tools
{
class LocalizationSpecificWord;
}

namespace Brelto::Tidewake::Interfaces
{

// The player's grade and rank titles: every m_LevelOffset levels the grade goes up, and after the last
// grade the rank goes up and the grades start over; past the last rank both stay on the last.
class RankSystem : public Engine::Component
{
public:
    // (grade index, rank index) for a level.
    static std::pair<int, int> ComputeIndices(int level, int gradeCount, int rankCount, float levelOffset);

    std::vector<std::string> m_Grades;
    std::vector<std::string> m_Ranks;
    float m_LevelOffset = 1.0f;
    Engine::Ref<Tools::LocalizationSpecificWord> m_LocalizationSpecificGrade;
    Engine::Ref<Tools::LocalizationSpecificWord> m_LocalizationSpecificRank;

    // Redraws the titles for the saved level.
    void Initialization();

    int GradeID() const { return m_GradeID; }
    int RankID() const { return m_RankID; }

private:
    int m_GradeID = 0;
    int m_RankID = 0;
};

} // namespace Brelto::Tidewake::Interfaces
