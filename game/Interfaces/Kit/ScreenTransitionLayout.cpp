/*
 * Makes one full cover transition for each canvas type in the list and registers it with the
 * interface manager under that type. A canvas type missing from the list gets no transition here.
 */
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Kit/ScreenTransition.h"

#include <string>

namespace Brelto::Tidewake::Interfaces
{

void ScreenTransition::BuildLayout(LayoutKit& kit)
{
    for (const Data::CanvasType type :
         {Data::CanvasType::Hangar, Data::CanvasType::Maintenance, Data::CanvasType::Improvement,
          Data::CanvasType::Customization, Data::CanvasType::BoatShop, Data::CanvasType::GeneralShop,
          Data::CanvasType::Destination, Data::CanvasType::Overview, Data::CanvasType::Mission})
    {
        // The type's number goes into the name, so each transition's node has a name of its own.
        auto& transition = kit.CoverTransition<ScreenTransition, Tools::SizeTransitionAnimation>(
            "ScreenTransition" + std::to_string(static_cast<int>(type)), Style::BACKGROUND,
            Style::SCREEN_TRANSITION);
        kit.Interfaces().SetTransition(type, &transition);
    }
}

} // namespace Brelto::Tidewake::Interfaces
