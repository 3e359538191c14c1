#include "game/Interfaces/ChangeBoatNamePopup.h"
#include "game/Interfaces/LayoutKit.h"

namespace Brelto::Tidewake::Interfaces
{

void ChangeBoatNamePopup::BuildLayout(LayoutKit& kit)
{
    kit.PlaceholderPopup<ChangeBoatNamePopup>(Data::PopupType::ChangeBoatName, "ChangeBoatName");
}

} // namespace Brelto::Tidewake::Interfaces
