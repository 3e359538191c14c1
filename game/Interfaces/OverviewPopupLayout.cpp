/*
 * Builds the overview popup from the kit's placeholder and keeps no refs to its nodes.
 */
#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/OverviewPopup.h"

namespace Brelto::Tidewake::Interfaces
{

void OverviewPopup::BuildLayout(LayoutKit& kit)
{
    kit.PlaceholderPopup<OverviewPopup>(Data::PopupType::Overview, "OverviewPopup");
}

} // namespace Brelto::Tidewake::Interfaces
