#pragma once

#include "engine/Core/Ref.h"
#include "game/Interfaces/Voyage/Element.h"

namespace Engine::UI
{
class Text;
}
namespace Brelto::Tidewake::Elements
{
class ElementScriptableObject;
}

namespace Brelto::Tidewake::Interfaces
{

// An accessory on board (autopilot, furlers, watermaker): it gives no speed and burns no fuel, it only
// wears with the wind (or the current) while intact.
class AccessoryElement : public Element
{
public:
    void Initialize(const Elements::ElementScriptableObject* element, float wear,
                    float weatherKnotResistanceMax, float currentKnotResistanceMax, double maintenanceValue,
                    int id);

    void Finish() override;
    void SaveCondition() override;
    void ChangeResistance() override;
    void ResetElement() override;

    const Elements::ElementScriptableObject* Accessory() const { return m_Element; }

private:
    const Elements::ElementScriptableObject* m_Element = nullptr;
};

} // namespace Brelto::Tidewake::Interfaces
