#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

// One of the four section cards of the maintenance and improvement screens: it opens its section and
// shows either the section's destroyed and worn counts or its owned and total element counts.
class SectionButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<Data::SectionType> OnButtonClicked;

    Data::SectionType m_SectionType = Data::SectionType::Structure;
    Engine::Ref<Engine::UI::Text> m_MaintenanceElementDestroy;
    Engine::Ref<Engine::UI::Text> m_MaintenanceElementWear;
    Engine::Ref<Engine::UI::Text> m_ImprovementElementCount;
    Engine::Ref<Engine::GameObject> m_MaintenanceCountRoot;
    Engine::Ref<Engine::GameObject> m_ImprovementCountRoot;

    void UpdateMaintenanceElementIndicator();
    void UpdateImprovementElementIndicator();

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "SectionButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
