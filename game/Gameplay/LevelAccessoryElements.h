#pragma once

#include "game/Gameplay/BaseLevelElements.h"

namespace Brelto::Tidewake::Gameplay
{

// The accessories on board; they give no speed and use no fuel.
class LevelAccessoryElements : public BaseLevelElements
{
public:
    LevelAccessoryElements() { ObtainElements(); }

    void Initialization() override {}
    void Stop() override {}
    void ObtainElements() override
    {
        m_Accessories = FilledSlots(GetSectionOnBoard(Data::SectionType::Accessory), 0);
    }

    const std::vector<ElementParameter>& Accessories() const { return m_Accessories; }

private:
    std::vector<ElementParameter> m_Accessories;
};

} // namespace Brelto::Tidewake::Gameplay
