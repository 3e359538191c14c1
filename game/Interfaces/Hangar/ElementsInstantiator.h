#pragma once

#include "game/Data/Enumerations.h"
#include "game/Elements/ElementScriptableObject.h"

#include <memory>
#include <vector>

namespace Brelto::Tidewake::Interfaces
{

// The installed elements of a section of the boat in use, as the maintenance screen lists them: for each
// type of the section, every owned element of that type the boat carries at sea (its overview's slots), or
// else the last owned element of that type in catalogue order (the most advanced), with its saved id and
// condition, in type order. A part that sails is always listed, so it can always be repaired.
class ElementsInstantiator
{
public:
    struct BaseElementData
    {
        std::shared_ptr<const Elements::ElementScriptableObject> _Element;
        int _SaveID = 0;
        float _MaintenanceValue = 1.0f;
    };

    static std::vector<BaseElementData> ComputeElements(Data::SectionType sectionType);
};

} // namespace Brelto::Tidewake::Interfaces
