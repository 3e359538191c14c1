#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Game/LibraryManager.h"

#include <vector>

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

class OverviewElement;

// One section's block of the departure overview: the elements fitted on the boat, one card per slot.
// Structure, engine and accessory fit the best owned element of each type (a newly unlocked one of equal
// or higher rank replaces the fitted one); sails fit a main sail and up to three front sails, the second
// and third only with their furlers. Only sails can be swapped, for another sail of the slot's kind.
class OverviewElements : public Engine::Component
{
public:
    using ElementParameter = Game::LibraryManager::ElementParameter;

    static inline Engine::Event<> OnElementUpdated;
    static constexpr int SAIL_SLOTS = 4;

    Data::SectionType m_SectionType = Data::SectionType::Structure;
    std::vector<Engine::Ref<OverviewElement>> m_OverviewElements;
    Engine::Ref<Engine::GameObject> m_OverviewMaintenanceButtonVisual;

    void Initialization();
    void Stop();

    // The candidates of a slot: for the main sail every owned main sail, for a front slot the last owned
    // sail of each front type.
    std::vector<ElementParameter> Candidates(int index) const;
    void OverviewPopupElementButton_OnButtonClicked(OverviewElements* block, int index, int newID);

    const std::vector<ElementParameter>& Fitted() const { return m_Fitted; }
    const std::vector<ElementParameter>& ElementParameters() const { return m_ElementParameters; }
    bool IsBroken() const;
    bool HasNewElements(int index) const;
    bool IsElementLocked(int index) const;

private:
    std::vector<ElementParameter> GetSpecificElementParameters(const std::vector<ElementParameter>& saved);
    std::vector<ElementParameter> SailElementParameters(const std::vector<ElementParameter>& saved);
    // Clears the new flags of `type`'s new parameters and returns the one of highest rank (ties to the
    // later), or none.
    std::optional<ElementParameter> TakeNew(int type, std::optional<ElementParameter> current);
    const ElementParameter* Find(int ID) const;
    void UpdateOverview(int index, int ID);
    void RemoveNew(int ID);
    void ShowCards();
    static int TypeOf(const ElementParameter& parameter);

    std::vector<ElementParameter> m_ElementParameters;
    std::vector<ElementParameter> m_NewParameters;
    std::vector<ElementParameter> m_Fitted;
    // The slot each fitted parameter is shown in (sails leave locked slots empty).
    std::vector<int> m_Slots;
    bool m_IsSecondFurlerExist = false;
    bool m_IsThirdFurlerExist = false;
    Engine::Subscription m_PopupSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
