/*
 * Asks the kit for a placeholder popup under the Destination popup type and adds nothing to it.
 */
#include "game/Interfaces/DestinationPopup.h"
#include "game/Interfaces/LayoutKit.h"

namespace Brelto::Tidewake::Interfaces
{

void DestinationPopup::BuildLayout(LayoutKit& kit)
{
    kit.PlaceholderPopup<DestinationPopup>(Data::PopupType::Destination, "DestinationPopup");
}

} // namespace Brelto::Tidewake::Interfaces
