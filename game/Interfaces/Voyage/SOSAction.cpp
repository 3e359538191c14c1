/*
 * Fills the distress panel's price when the panel is initialized, after the base class has done
 * its part.
 */
#include "game/Interfaces/Voyage/SOSAction.h"

#include "game/Gameplay/LevelFuel.h"
#include "game/Gameplay/VoyageSettlement.h"
#include "game/Tools/LocalizationDynamic.h"
#include "game/Tools/LocalizationManager.h"

namespace Brelto::Tidewake::Interfaces
{

void SOSAction::Initialization()
{
    MainAction::Initialization();
    if (auto* price = m_Price.Get())
    {
        const auto* fuel = Gameplay::LevelFuel::Instance();
        // The same settlement call as in SOSPopup::Show, so equal fuel gives an equal price in
        // both places. Without a fuel component it counts none used.
        const int rescue = Gameplay::VoyageSettlement::Compute(
                               false, 0.0f, fuel != nullptr ? fuel->FuelUsed() : 0.0f, nullptr)
                               .m_RescuePrice;
        price->ManageText(Tools::LocalizationManager::FormatBigNumber(rescue));
    }
}

} // namespace Brelto::Tidewake::Interfaces
