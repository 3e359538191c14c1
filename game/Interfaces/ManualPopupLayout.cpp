/*
 * Makes the manual from the kit's placeholder popup, under the Manual popup type.
 */
#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/ManualPopup.h"

namespace Brelto::Tidewake::Interfaces
{

void ManualPopup::BuildLayout(LayoutKit& kit)
{
    kit.PlaceholderPopup<ManualPopup>(Data::PopupType::Manual, "Manual");
}

} // namespace Brelto::Tidewake::Interfaces
