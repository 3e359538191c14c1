#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"

#include <string>

namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

class GaugeWear;

// The condition gauge of the boat or of one section (Elements::BoatCondition), with its counts of destroyed
// and worn elements.
class GaugeWearController : public Engine::Component
{
public:
    Engine::Ref<GaugeWear> m_WearGauge;
    Engine::Ref<Engine::UI::Text> m_MaintenanceElementDestroy;
    Engine::Ref<Engine::UI::Text> m_MaintenanceElementWear;

    void InitializationBoat(bool withAnimation);
    void InitializationSection(Data::SectionType sectionType, bool withAnimation);
    void InitializationVoid();

private:
    void Show(float value, float maxValue, int destroyed, int worn, bool withAnimation);
};

} // namespace Brelto::Tidewake::Interfaces
