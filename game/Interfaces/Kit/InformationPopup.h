#pragma once

#include "engine/Core/Ref.h"
#include "engine/Math/Mathf.h"
#include "game/Interfaces/Kit/BaseInterfacePopup.h"

#include <memory>
#include <vector>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Image;
class Text;
} // namespace Engine::UI

namespace Brelto::Tidewake::Elements
{
class ElementScriptableObject;
}

namespace Brelto::Tidewake::Interfaces
{

class InformationStatistic;
class LayoutKit;

// What one boat element does: its picture, name and description, its performance and comfort, and the
// figures it brings to the boat (speed, fuel, lifespan, the wind and current it stands), each hidden when
// the element has none, and the other element whose lifespan it changes. A change of language writes the
// element shown again.
class InformationPopup : public BaseInterfacePopup
{
public:
    Engine::Ref<Engine::UI::Text> m_LocalizationTitle;
    Engine::Ref<Engine::UI::Text> m_LocalizationDescription;
    Engine::Ref<Engine::UI::Text> m_Performance;
    Engine::Ref<Engine::UI::Text> m_Comfort;
    Engine::Color m_NegativeMaterial;
    Engine::Color m_PositiveMaterial;
    Engine::Ref<InformationStatistic> m_StatisticSpeed;
    Engine::Ref<InformationStatistic> m_StatisticDurability;
    Engine::Ref<InformationStatistic> m_StatisticFuelConsumption;
    Engine::Ref<InformationStatistic> m_StatisticWindResistance;
    Engine::Ref<InformationStatistic> m_StatisticOptimalWind;
    Engine::Ref<InformationStatistic> m_StatisticWaterCurrentResistance;
    Engine::Ref<Engine::UI::Image> m_Image;
    Engine::Ref<Engine::GameObject> m_ImpactedElementRoot;
    Engine::Ref<Engine::UI::Text> m_ImpactedElement;
    Engine::Ref<InformationStatistic> m_StatisticImpactedDurability;
    // The rows in the order they stack, the shown ones one under the other from the first row's place.
    std::vector<Engine::Ref<Engine::GameObject>> m_Rows;
    float m_RowHeight = 96.0f;
    // The card grows with the rows shown: its height without any row.
    Engine::Ref<Engine::GameObject> m_Card;
    float m_CardHeightWithoutRows = 0.0f;

    // Lays the screen out with the kit (in InformationPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
    // The popup as the interface manager holds it; none before the interfaces are built.
    static InformationPopup* Find();
    // Fills the popup with `element` and opens it; false, opening nothing, when there is no popup.
    static bool Open(const Elements::ElementScriptableObject* element);

    void Initialization(const Elements::ElementScriptableObject& element);
    void Relocalize() override;

private:
    void StackRows();

    std::weak_ptr<const Elements::ElementScriptableObject> m_Element;
    float m_FirstRowY = 0.0f;
    bool m_IsFirstRowYKnown = false;
};

} // namespace Brelto::Tidewake::Interfaces
