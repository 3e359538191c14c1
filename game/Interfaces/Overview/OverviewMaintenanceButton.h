#pragma once

#include "game/Data/Enumerations.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// From the departure overview straight to the maintenance of one section.
class OverviewMaintenanceButton : public BaseInterfaceButton
{
public:
    Data::SectionType m_SectionType = Data::SectionType::Structure;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "OverviewMaintenanceButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
