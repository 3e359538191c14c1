/*
 * Owns the groups of the current departure and lends them out as raw pointers. Initialization
 * replaces every group, Stop only halts them, and the finish event or TearDown calls Stop, so a
 * group outlives its voyage until the next departure.
 */
#pragma once

#include "engine/Core/Event.h"
#include "game/Gameplay/LevelAccessoryElements.h"
#include "game/Gameplay/LevelEngineElements.h"
#include "game/Gameplay/LevelFrontSailElements.h"
#include "game/Gameplay/LevelMainSailElements.h"
#include "game/Gameplay/LevelStructureElements.h"
#include "game/Patterns/SingletonComponent.h"

#include <memory>

namespace Brelto::Tidewake::Gameplay
{

// The boat's elements at sea, one group per part of the boat, created afresh at every departure.
class LevelElements : public Patterns::SingletonComponent<LevelElements>
{
public:
    void Initialization();
    void Stop();

    // These pointers are null before the first Initialization and dangle after the next one, so
    // fetch them again at each departure.
    LevelEngineElements* _LevelEngineElements() const { return m_LevelEngineElements.get(); }
    LevelMainSailElements* _LevelMainSailElements() const { return m_LevelMainSailElements.get(); }
    LevelFrontSailElements* _LevelFrontSailElements() const { return m_LevelFrontSailElements.get(); }
    LevelStructureElements* _LevelStructureElements() const { return m_LevelStructureElements.get(); }
    LevelAccessoryElements* _LevelAccessoryElements() const { return m_LevelAccessoryElements.get(); }

    void LevelGameplayData_OnFinished(bool win);

protected:
    void TearDown() override;

private:
    std::unique_ptr<LevelEngineElements> m_LevelEngineElements;
    std::unique_ptr<LevelMainSailElements> m_LevelMainSailElements;
    std::unique_ptr<LevelFrontSailElements> m_LevelFrontSailElements;
    std::unique_ptr<LevelStructureElements> m_LevelStructureElements;
    std::unique_ptr<LevelAccessoryElements> m_LevelAccessoryElements;
    // Declared last and so destroyed first, before the groups its callback reaches through Stop.
    Engine::Subscription m_FinishedSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
