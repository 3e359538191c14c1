#pragma once

#include "game/Data/Enumerations.h"
#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

// Repairs of the boat's worn elements, one section at a time.
class MaintenanceCanvas : public BaseInterface
{
public:
    // Selects a section as if its section button had been pressed.
    void ChangeSection(Data::SectionType sectionType) { m_SectionType = sectionType; }
    Data::SectionType SectionType() const { return m_SectionType; }

private:
    Data::SectionType m_SectionType = Data::SectionType::Structure;
};

} // namespace Brelto::Tidewake::Interfaces
