/*
 * Works out which elements a section sails with, saves that choice and shows it on the block's
 * cards. Initialization gathers the unlocked elements, the new ones and the saved choice, lets new
 * elements replace or fill slots, then draws the cards and listens to the popup. A popup choice
 * changes the fitted list, saves it and redraws. m_Fitted and m_Slots are parallel: entry i of
 * m_Slots is the card index of entry i of m_Fitted, so both must change together. Stop ends the
 * listening.
 */
#include "game/Interfaces/Overview/OverviewElements.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "game/Data/EnumerationNames.h"
#include "game/Elements/ElementManager.h"
#include "game/Interfaces/Overview/OverviewElement.h"
#include "game/Interfaces/Overview/OverviewPopupElementButton.h"

#include <algorithm>
#include <optional>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Elements::ElementManager;

// Calls `f` with the saved record of the section, as the element manager's section operations take it.
template <typename F> auto WithSection(Data::SectionType type, F&& f)
{
    // Each case passes a different member pointer type, so `f` has to be generic and must return
    // the same type for all of them. Structure leaves the switch and uses the last return, which
    // also gives the function a result for a value outside the cases.
    switch (type)
    {
    case Data::SectionType::Acastillage:
        return f(&Data::SectionData::_AcastillageData);
    case Data::SectionType::Engine:
        return f(&Data::SectionData::_EngineData);
    case Data::SectionType::Accessory:
        return f(&Data::SectionData::_AccessoryData);
    case Data::SectionType::Structure:
        break;
    }
    return f(&Data::SectionData::_StructureData);
}

// Loops over the other sails start at this number plus one, so they rely on those types being
// numbered after the main sail.
constexpr int MAIN_SAIL = static_cast<int>(Data::SailType::MainSail);
} // namespace

int OverviewElements::TypeOf(const ElementParameter& parameter)
{
    return parameter._Element ? parameter._Element->GetElementTypeID() : -1;
}

// The pointer leads into m_ElementParameters and is valid only until that list changes; null means
// the ID is not among the unlocked elements.
const OverviewElements::ElementParameter* OverviewElements::Find(int ID) const
{
    const auto found = std::find_if(m_ElementParameters.begin(), m_ElementParameters.end(),
                                    [ID](const ElementParameter& parameter) { return parameter._ID == ID; });
    return found != m_ElementParameters.end() ? &*found : nullptr;
}

void OverviewElements::UpdateOverview(int index, int ID)
{
    WithSection(m_SectionType,
                [&](auto section) { ElementManager::UpdateOverviewElement(index, ID, section); });
}

// Clears the flag in the saved record and in the local list, so the two stay in step. It erases
// from m_NewParameters, so callers loop over a copy of that list.
void OverviewElements::RemoveNew(int ID)
{
    WithSection(m_SectionType, [&](auto section) { ElementManager::RemoveNewElementID(ID, section); });
    std::erase_if(m_NewParameters, [ID](const ElementParameter& parameter) { return parameter._ID == ID; });
}

// The lists are emptied first, so this can run again for fresh data. Without an element manager no
// element is known, every Find fails, and the new and saved lists stay empty too.
void OverviewElements::Initialization()
{
    m_ElementParameters.clear();
    m_NewParameters.clear();
    const auto* section = ElementManager::GetElementManager(m_SectionType);
    if (section != nullptr)
    {
        const auto& unlocked = section->GetImprovements();
        const auto& conditions = section->GetMaintenances();
        for (const auto& element : section->GetElements())
        {
            const int id = element->_ElementImprovementData().m_ID;
            const auto found = std::find(unlocked.begin(), unlocked.end(), id);
            if (found == unlocked.end())
            {
                continue;
            }
            // Conditions are matched to unlocked IDs by position: the ID at position 2 takes the
            // third condition. An unlocked element with no condition entry counts as fully
            // maintained.
            const auto position = static_cast<std::size_t>(found - unlocked.begin());
            m_ElementParameters.push_back(
                ElementParameter{element, id, element->_ElementImprovementData().m_Rank,
                                 position < conditions.size() ? conditions[position] : 1.0f});
        }
    }
    const auto newIDs = WithSection(m_SectionType, [](auto s) { return ElementManager::GetNewElements(s); });
    for (const int id : newIDs)
    {
        if (const ElementParameter* parameter = Find(id))
        {
            m_NewParameters.push_back(*parameter);
        }
    }
    std::vector<ElementParameter> saved;
    for (const int id :
         WithSection(m_SectionType, [](auto s) { return ElementManager::GetOverviewElements(s); }))
    {
        // Empty slots (-1) and IDs that are no longer unlocked are dropped from the saved choice.
        if (const ElementParameter* parameter = id != -1 ? Find(id) : nullptr)
        {
            saved.push_back(*parameter);
        }
    }
    // The furler flags must be known before the sails are assigned, because IsElementLocked reads
    // them there and again in ShowCards.
    if (m_SectionType == Data::SectionType::Acastillage)
    {
        m_IsSecondFurlerExist = ElementManager::IsElementTypeIDExist(
            static_cast<int>(Data::AccessoryType::SecondFurler), &Data::SectionData::_AccessoryData);
        m_IsThirdFurlerExist = ElementManager::IsElementTypeIDExist(
            static_cast<int>(Data::AccessoryType::ThirdFurler), &Data::SectionData::_AccessoryData);
    }
    m_Fitted = GetSpecificElementParameters(saved);
    ShowCards();
    if (Engine::GameObject* shortcut = m_OverviewMaintenanceButtonVisual.Get())
    {
        // Any wear at all brings up the shortcut, whereas IsBroken waits for a condition of 0. At
        // 0.9 the shortcut shows and the section still counts as sound.
        shortcut->SetActive(std::any_of(m_Fitted.begin(), m_Fitted.end(),
                                        [](const ElementParameter& p)
                                        { return p._MaintenanceValue < 1.0f; }));
    }
    // The callback captures this block, so the subscription has to be dropped before the block
    // goes away; Stop does that.
    m_PopupSubscription = OverviewPopupElementButton::OnButtonClicked.Subscribe(
        [this](OverviewElements* block, int index, int newID)
        { OverviewPopupElementButton_OnButtonClicked(block, index, newID); },
        this);
}

void OverviewElements::Stop()
{
    m_PopupSubscription.Reset();
    for (const auto& ref : m_OverviewElements)
    {
        if (OverviewElement* card = ref.Get())
        {
            card->Stop();
        }
    }
}

// Returns the best element for a type and uses up all its new flags, even those of elements that
// lose. With a current rank of 2 and new ones of ranks 1 and 2, the new rank 2 is returned and
// both flags are cleared. An equal rank goes to the new element, and with no current one the bar
// is -1.
std::optional<OverviewElements::ElementParameter>
OverviewElements::TakeNew(int type, std::optional<ElementParameter> current)
{
    int best = current ? current->_Rank : -1;
    const std::vector<ElementParameter> news = m_NewParameters;
    for (const ElementParameter& parameter : news)
    {
        if (TypeOf(parameter) != type)
        {
            continue;
        }
        RemoveNew(parameter._ID);
        if (parameter._Rank >= best)
        {
            current = parameter;
            best = parameter._Rank;
        }
    }
    return current;
}

// Besides returning the list, this refills m_Slots, clears new flags and saves the result, so it
// is not a plain query.
std::vector<OverviewElements::ElementParameter>
OverviewElements::GetSpecificElementParameters(const std::vector<ElementParameter>& saved)
{
    if (m_SectionType == Data::SectionType::Acastillage)
    {
        return SailElementParameters(saved);
    }
    std::vector<ElementParameter> result;
    m_Slots.clear();
    for (int type = 0; type < Data::EnumerationNames::TypeCount(m_SectionType); ++type)
    {
        std::optional<ElementParameter> current;
        const auto found = std::find_if(saved.begin(), saved.end(),
                                        [type](const ElementParameter& p) { return TypeOf(p) == type; });
        if (found != saved.end())
        {
            current = *found;
        }
        current = TakeNew(type, current);
        if (current)
        {
            result.push_back(*current);
            // Cards are packed without gaps, while the saved record is indexed by type. If only
            // types 0 and 2 have an element, they take cards 0 and 1 but are saved at 0 and 2.
            m_Slots.push_back(static_cast<int>(m_Slots.size()));
            UpdateOverview(type, current->_ID);
        }
    }
    return result;
}

// Handles the main sail first, for slot 0, then goes through the other slots in order. Locked
// slots are skipped and get no entry in m_Slots.
std::vector<OverviewElements::ElementParameter>
OverviewElements::SailElementParameters(const std::vector<ElementParameter>& saved)
{
    std::vector<ElementParameter> result;
    m_Slots.clear();
    std::optional<ElementParameter> main;
    const auto savedMain = std::find_if(saved.begin(), saved.end(),
                                        [](const ElementParameter& p) { return TypeOf(p) == MAIN_SAIL; });
    if (savedMain != saved.end())
    {
        main = *savedMain;
    }
    // A main sail newly unlocked replaces one of equal rank; without any, rank 0 is the bar.
    int best = main ? main->_Rank : 0;
    const std::vector<ElementParameter> news = m_NewParameters;
    for (const ElementParameter& parameter : news)
    {
        if (TypeOf(parameter) == MAIN_SAIL)
        {
            RemoveNew(parameter._ID);
            if (parameter._Rank >= best)
            {
                main = parameter;
                best = parameter._Rank;
            }
        }
    }
    if (main)
    {
        result.push_back(*main);
        m_Slots.push_back(0);
        UpdateOverview(0, main->_ID);
    }
    // A working copy records the sails added along the way, so that a later slot does not pick a
    // type already taken.
    std::vector<ElementParameter> working = saved;
    for (int slot = 1; slot < SAIL_SLOTS; ++slot)
    {
        if (IsElementLocked(slot))
        {
            continue;
        }
        std::optional<ElementParameter> current;
        if (static_cast<std::size_t>(slot) < working.size())
        {
            // A slot with a saved sail keeps its type and only moves to a new sail of that type if
            // the rank is at least equal.
            current = TakeNew(TypeOf(working[static_cast<std::size_t>(slot)]),
                              working[static_cast<std::size_t>(slot)]);
        }
        else
        {
            // A free slot takes the first type that is not yet in use and has a new sail. With a
            // main sail and one other saved, slot 2 searches here; the sail it finds is appended,
            // and slot 3 then searches among the remaining types. Older sails are not put into
            // free slots by themselves.
            for (int type = MAIN_SAIL + 1;
                 type < Data::EnumerationNames::TypeCount(m_SectionType) && !current; ++type)
            {
                const bool present =
                    std::any_of(working.begin(), working.end(),
                                [type](const ElementParameter& p) { return TypeOf(p) == type; });
                if (!present)
                {
                    current = TakeNew(type, std::nullopt);
                }
            }
            if (current)
            {
                working.push_back(*current);
            }
        }
        if (current)
        {
            result.push_back(*current);
            m_Slots.push_back(slot);
            UpdateOverview(slot, current->_ID);
        }
    }
    return result;
}

// Slot 2 depends on the second furler and slot 3 on the third, each on its own; slots 0 and 1 are
// never locked.
bool OverviewElements::IsElementLocked(int index) const
{
    if (m_SectionType != Data::SectionType::Acastillage)
    {
        return false;
    }
    return (index == 3 && !m_IsThirdFurlerExist) || (index == 2 && !m_IsSecondFurlerExist);
}

bool OverviewElements::HasNewElements(int index) const
{
    if (m_SectionType != Data::SectionType::Acastillage)
    {
        return !m_NewParameters.empty();
    }
    // Main sails concern slot 0 and other sails the remaining slots. For a new sail of another
    // type, index 1 compares false with false and is marked, while index 0 compares false with
    // true and is not.
    return std::any_of(m_NewParameters.begin(), m_NewParameters.end(),
                       [index](const ElementParameter& p)
                       { return (TypeOf(p) == MAIN_SAIL) == (index == 0); });
}

bool OverviewElements::IsBroken() const
{
    return std::any_of(m_Fitted.begin(), m_Fitted.end(),
                       [](const ElementParameter& p) { return p._Element && p._MaintenanceValue <= 0.0f; });
}

// Only sails can be swapped, so other sections get an empty list. The result holds copies and does
// not depend on the block's lists afterwards.
std::vector<OverviewElements::ElementParameter> OverviewElements::Candidates(int index) const
{
    std::vector<ElementParameter> candidates;
    if (m_SectionType != Data::SectionType::Acastillage)
    {
        return candidates;
    }
    if (index == 0)
    {
        // Only main sails can be hoisted as the main sail.
        std::copy_if(m_ElementParameters.begin(), m_ElementParameters.end(), std::back_inserter(candidates),
                     [](const ElementParameter& p) { return TypeOf(p) == MAIN_SAIL; });
        return candidates;
    }
    for (int type = MAIN_SAIL + 1; type < Data::EnumerationNames::TypeCount(m_SectionType); ++type)
    {
        // Going backwards offers only the last unlocked element of each type. With A1, A2 and B1
        // in the list, the candidates are A2 and B1.
        for (auto it = m_ElementParameters.rbegin(); it != m_ElementParameters.rend(); ++it)
        {
            if (TypeOf(*it) == type)
            {
                candidates.push_back(*it);
                break;
            }
        }
    }
    return candidates;
}

void OverviewElements::OverviewPopupElementButton_OnButtonClicked(OverviewElements* block, int index,
                                                                  int newID)
{
    const ElementParameter* chosen = Find(newID);
    // The event is shared by all blocks, so each one has to ignore choices meant for another. An
    // unknown ID, an index out of range or a locked slot changes nothing.
    if (block != this || m_SectionType != Data::SectionType::Acastillage || chosen == nullptr || index < 0 ||
        index >= SAIL_SLOTS || IsElementLocked(index))
    {
        return;
    }
    const ElementParameter parameter = *chosen;
    // A sail fitted in another slot leaves it, so that one sail never sits in two slots.
    for (std::size_t i = 0; i < m_Fitted.size(); ++i)
    {
        // With sails 10, 11 and 12 in slots 0, 1 and 2, choosing 12 for slot 1 saves -1 for slot 2
        // and removes that entry; slot 1 then changes from 11 to 12, and slot 2 is empty. Leaving
        // the loop right after the erase matters, as the positions have shifted.
        if (m_Fitted[i]._ID == newID && m_Slots[i] != index)
        {
            UpdateOverview(m_Slots[i], -1);
            m_Fitted.erase(m_Fitted.begin() + static_cast<std::ptrdiff_t>(i));
            m_Slots.erase(m_Slots.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    const auto slot = std::find(m_Slots.begin(), m_Slots.end(), index);
    if (slot != m_Slots.end())
    {
        m_Fitted[static_cast<std::size_t>(slot - m_Slots.begin())] = parameter;
    }
    else
    {
        // An empty slot has no entry yet, so one is appended. The lists are therefore not sorted
        // by slot, and lookups go through m_Slots.
        m_Fitted.push_back(parameter);
        m_Slots.push_back(index);
    }
    UpdateOverview(index, newID);
    // Choosing a new sail marks its whole type as seen, while choosing one already seen leaves the
    // other flags alone.
    const bool wasNew = std::any_of(m_NewParameters.begin(), m_NewParameters.end(),
                                    [newID](const ElementParameter& p) { return p._ID == newID; });
    if (wasNew)
    {
        const int type = TypeOf(parameter);
        const std::vector<ElementParameter> news = m_NewParameters;
        for (const ElementParameter& other : news)
        {
            if (TypeOf(other) == type)
            {
                RemoveNew(other._ID);
            }
        }
    }
    // The cards are redrawn before the event goes out, so listeners find the block and its cards
    // already up to date.
    ShowCards();
    OnElementUpdated.Invoke();
}

void OverviewElements::ShowCards()
{
    // The sail block shows all its slots, even empty or locked ones, whereas the other sections
    // show only as many cards as they have fitted elements.
    const int slots =
        m_SectionType == Data::SectionType::Acastillage ? SAIL_SLOTS : static_cast<int>(m_Fitted.size());
    for (int i = 0; i < static_cast<int>(m_OverviewElements.size()); ++i)
    {
        OverviewElement* card = m_OverviewElements[static_cast<std::size_t>(i)].Get();
        if (card == nullptr)
        {
            continue;
        }
        card->GetGameObject().SetActive(i < slots);
        const auto slot = std::find(m_Slots.begin(), m_Slots.end(), i);
        const ElementParameter* parameter =
            slot != m_Slots.end() ? &m_Fitted[static_cast<std::size_t>(slot - m_Slots.begin())] : nullptr;
        // Surplus cards are initialised too, with a null parameter, so they keep no old element ID
        // or broken state. The new mark needs a fitted element, so an empty slot is not flagged.
        card->Initialization(this, i, parameter, IsElementLocked(i),
                             parameter != nullptr && HasNewElements(i),
                             m_SectionType == Data::SectionType::Acastillage && !IsElementLocked(i));
    }
}

} // namespace Brelto::Tidewake::Interfaces
