#pragma once

#include "game/Data/Enumerations.h"
#include "game/Game/LibraryManager.h"

#include <vector>

namespace Brelto::Tidewake::Gameplay
{

// One group of the boat's elements at sea. Each group takes its elements on board when it is created
// (from the overview slots saved at departure) and relays what its controls announce to the voyage.
class BaseLevelElements
{
public:
    using ElementParameter = Game::LibraryManager::ElementParameter;

    virtual ~BaseLevelElements() = default;

    virtual void Initialization() = 0;
    virtual void Stop() = 0;
    virtual void ObtainElements() = 0;
    virtual void ElementsActivated() {}

    // The unlocked elements of a section list, in list order, with their ID and rank (condition 0).
    static std::vector<ElementParameter> GetElementsUnlocked(
        const std::vector<int>& unlocked,
        const std::vector<std::shared_ptr<const Elements::ElementScriptableObject>>& elements);

protected:
    // The unlocked elements of a section of the boat in use and its saved overview slots.
    struct SectionOnBoard
    {
        std::vector<ElementParameter> m_Unlocked;
        std::vector<int> m_Overviews;
    };
    static SectionOnBoard GetSectionOnBoard(Data::SectionType sectionType);
    // The unlocked element with that ID, or an empty parameter.
    static ElementParameter ParameterOf(const std::vector<ElementParameter>& unlocked, int ID);
    // The elements of the slots from `first` on that hold one (ID not -1), in slot order.
    static std::vector<ElementParameter> FilledSlots(const SectionOnBoard& section, std::size_t first);
};

} // namespace Brelto::Tidewake::Gameplay
