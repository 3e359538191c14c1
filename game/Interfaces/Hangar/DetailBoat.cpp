/*
 * Fills and shows the labels for the selected boat. Initialize stores the given strings, writes
 * the texts and turns the three roots on, while Hide turns those roots off and leaves texts and
 * strings as they were. The name goes through ChangeBoatName both here and on a later rename, so
 * label and stored name stay equal.
 */
#include "game/Interfaces/Hangar/DetailBoat.h"

#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Kit/Nodes.h"
#include "game/Tools/DistanceUnit.h"
#include "game/Tools/LocalizationManager.h"

namespace Brelto::Tidewake::Interfaces
{

void DetailBoat::Initialize(float miles, const std::string& location, const std::string& name,
                            bool isSpecialBoat)
{
    m_LocationText = location;
    m_BoatNameText = name;
    SetActive(m_ChangeBoatNameRoot, !isSpecialBoat);
    const auto& localization = Engine::Localization::Instance();
    // Capped before it is formatted, so the limit applies to miles and not to the converted unit.
    const float shown = Game::LibraryManager::CapDisplayedValue(miles);
    if (Engine::UI::Text* distance = m_Distance.Get())
    {
        distance->m_Text = localization.GetString("Hangar_Distance", {Tools::DistanceUnit::Distance(shown)});
    }
    if (Engine::UI::Text* text = m_Location.Get())
    {
        // The location is a localization key and is stored untranslated, whereas the boat's name
        // is shown as given.
        text->m_Text = localization.GetString(location);
    }
    ChangeBoatName(name);
    SetActive(m_DistanceRoot, true);
    SetActive(m_LocationRoot, true);
    SetActive(m_BoatNameRoot, true);
}

void DetailBoat::Hide()
{
    SetActive(m_DistanceRoot, false);
    SetActive(m_LocationRoot, false);
    SetActive(m_BoatNameRoot, false);
}

void DetailBoat::ChangeBoatName(const std::string& name)
{
    m_BoatNameText = name;
    if (Engine::UI::Text* text = m_BoatName.Get())
    {
        text->m_Text = name;
    }
}

} // namespace Brelto::Tidewake::Interfaces
