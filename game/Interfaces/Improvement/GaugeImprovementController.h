#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Elements/ElementValues.h"

namespace Brelto::Tidewake::Interfaces
{

class GaugeImprovement;

// The performance and comfort improvement gauges of the boat or of one section.
class GaugeImprovementController : public Engine::Component
{
public:
    Engine::Ref<GaugeImprovement> m_PerformanceGauge;
    Engine::Ref<GaugeImprovement> m_ComfortGauge;

    void InitializationBoat(bool withAnimation);
    void InitializationSection(Data::SectionType sectionType, bool withAnimation);
    void InitializationVoid();

private:
    void Show(Elements::ElementValues value, Elements::ElementValues unlockable,
              Elements::ElementValues total, bool withAnimation);
};

} // namespace Brelto::Tidewake::Interfaces
