/*
 * Has the kit make the placeholder popup that stands for the Information popup type.
 */
#include "game/Interfaces/InformationPopup.h"
#include "game/Interfaces/LayoutKit.h"

namespace Brelto::Tidewake::Interfaces
{

void InformationPopup::BuildLayout(LayoutKit& kit)
{
    kit.PlaceholderPopup<InformationPopup>(Data::PopupType::Information, "Information");
}

} // namespace Brelto::Tidewake::Interfaces
