/*
 * Turns miles and knots into localized text in the unit the player chose. The choice is read from
 * the saved player on each call and no copy is kept here, so a text built earlier keeps its old
 * unit until it is built again; OnChanged signals when.
 */
#include "game/Tools/DistanceUnit.h"

#include "engine/Math/Mathf.h"
#include "engine/Services/Localization.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Tools/Distance.h"
#include "game/Tools/LocalizationManager.h"

namespace Brelto::Tidewake::Tools
{

bool DistanceUnit::UsesKilometres()
{
    const auto* player = Data::SavedPlayer();
    return player != nullptr && player->PlayerUsesKilometres();
}

void DistanceUnit::SetUsesKilometres(bool kilometres)
{
    auto* player = Data::SavedPlayer();
    // Without a saved player there is nowhere to store the choice, and an unchanged one must not
    // raise OnChanged.
    if (player == nullptr || player->PlayerUsesKilometres() == kilometres)
    {
        return;
    }
    // Stored before the event, so that listeners calling UsesKilometres already read the new unit.
    player->SetUsesKilometres(kilometres);
    OnChanged.Invoke();
}

std::string DistanceUnit::Distance(float miles)
{
    const bool kilometres = UsesKilometres();
    // Before "::" only types and namespaces are looked up, so this names the Distance class, not
    // the method being defined.
    const float value = kilometres ? Distance::MilesToKilometres(miles) : miles;
    return Engine::Localization::Instance().GetString(
        kilometres ? "Distance_Kilometers" : "Distance_Miles",
        {LocalizationManager::FormatBigNumber(static_cast<long long>(Engine::Mathf::RoundHalfEven(value)))});
}

std::string DistanceUnit::Speed(float knots)
{
    const bool kilometres = UsesKilometres();
    const float value = kilometres ? Distance::KnotsToKilometresPerHour(knots) : knots;
    // Rounded to whole tenths before the split, so a carry reaches the units: 9.96 kn gives 100,
    // shown as "10.0".
    const int tenths = Engine::Mathf::RoundToIntHalfEven(value * 10.0f);
    const auto& localization = Engine::Localization::Instance();
    const bool french = localization.SelectedLocale() == "fr";
    const std::string number =
        std::to_string(tenths / 10) + (french ? "," : ".") + std::to_string(tenths % 10);
    return localization.GetString(kilometres ? "Speed_Kilometers" : "Speed_Knots", {number});
}

} // namespace Brelto::Tidewake::Tools
