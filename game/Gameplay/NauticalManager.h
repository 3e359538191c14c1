/*
 * Holds a day's wind as parallel arrays, so entry 2 of each describes the same sub-period.
 * Initialization has to run before the getters return anything but blanks, and a refill overwrites
 * the entries in place.
 */
#pragma once

#include "game/Gameplay/NauticalScriptableObject.h"
#include "game/Gameplay/VoyageDayListener.h"
#include "game/Patterns/SingletonComponent.h"

#include <array>
#include <memory>
#include <string>

namespace Brelto::Tidewake::Gameplay
{

// The wind of the four sub-periods of the current voyage day, refreshed when a day ends.
class NauticalManager : public Patterns::SingletonComponent<NauticalManager>
{
public:
    static constexpr int ARRAY_COUNT = 4;

    template <typename T> using SubPeriods = std::array<T, ARRAY_COUNT>;

    void Initialization();
    void Stop();

    // The getters hand out references to the live arrays; copy a value that must outlast the next
    // refill. A preset pointer may be null.
    const SubPeriods<std::shared_ptr<const NauticalScriptableObject>>&
    CurrentNauticalScriptableObjects() const
    {
        return m_CurrentNauticalScriptableObjects;
    }
    const SubPeriods<std::string>& CurrentNauticalSprites() const { return m_CurrentNauticalSprites; }
    const SubPeriods<int>& CurrentNauticalPowers() const { return m_CurrentNauticalPowers; }
    const SubPeriods<float>& CurrentNauticalAngles() const { return m_CurrentNauticalAngles; }

    void LevelTime_OnTimeFinished();
    void LevelGameplayData_OnFinished(bool win);

private:
    SubPeriods<std::shared_ptr<const NauticalScriptableObject>> m_CurrentNauticalScriptableObjects{};
    SubPeriods<std::string> m_CurrentNauticalSprites{};
    SubPeriods<int> m_CurrentNauticalPowers{};
    SubPeriods<float> m_CurrentNauticalAngles{};
    // Its callbacks capture this manager, so they must not run once it is gone.
    VoyageDayListener m_VoyageDay;
};

} // namespace Brelto::Tidewake::Gameplay
