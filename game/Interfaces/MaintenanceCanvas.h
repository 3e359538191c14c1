#pragma once

#include "game/Data/Enumerations.h"
#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// Repairs of the boat's worn elements, one section at a time.
class MaintenanceCanvas : public BaseInterface
{
public:
    // Lays the screen out with the kit (in MaintenanceCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    // Selects a section as if its section button had been pressed.
    void ChangeSection(Data::SectionType sectionType) { m_SectionType = sectionType; }
    Data::SectionType SectionType() const { return m_SectionType; }

private:
    Data::SectionType m_SectionType = Data::SectionType::Structure;
};

} // namespace Brelto::Tidewake::Interfaces
