/*
 * Exposes the day's currents as parallel arrays that share one index: slot 2 of each describes the
 * third sub-period. The getters return references to the members, so a held reference shows the
 * new day's values after a refresh.
 */
#pragma once

#include "game/Gameplay/CurrentScriptableObject.h"
#include "game/Gameplay/VoyageDayListener.h"
#include "game/Patterns/SingletonComponent.h"

#include <array>
#include <memory>
#include <string>

namespace Brelto::Tidewake::Gameplay
{

// The sea current of the four sub-periods of the current voyage day, refreshed when a day ends.
class CurrentManager : public Patterns::SingletonComponent<CurrentManager>
{
public:
    static constexpr int ARRAY_COUNT = 4;

    template <typename T> using SubPeriods = std::array<T, ARRAY_COUNT>;

    void Initialization();
    void Stop();

    const SubPeriods<std::shared_ptr<const CurrentScriptableObject>>& CurrentCurrentScriptableObjects() const
    {
        return m_CurrentCurrentScriptableObjects;
    }
    const SubPeriods<std::string>& CurrentCurrentSprites() const { return m_CurrentCurrentSprites; }
    const SubPeriods<float>& CurrenCurrentPowers() const { return m_CurrenCurrentPowers; }
    const SubPeriods<float>& CurrentCurrentAngles() const { return m_CurrentCurrentAngles; }

    // Handlers for the day and voyage events; the first is also called directly by Initialization.
    void LevelTime_OnTimeFinished();
    void LevelGameplayData_OnFinished(bool win);

private:
    // An entry is null when the library has no presets, so check it before use; the power and
    // angle are still filled in.
    SubPeriods<std::shared_ptr<const CurrentScriptableObject>> m_CurrentCurrentScriptableObjects{};
    SubPeriods<std::string> m_CurrentCurrentSprites{};
    SubPeriods<float> m_CurrenCurrentPowers{};
    SubPeriods<float> m_CurrentCurrentAngles{};
    VoyageDayListener m_VoyageDay;
};

} // namespace Brelto::Tidewake::Gameplay
