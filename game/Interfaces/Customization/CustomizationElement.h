#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Content/CustomizationScriptableObject.h"
#include "game/Data/Enumerations.h"

#include <glm/glm.hpp>
#include <vector>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Image;
}

namespace Brelto::Tidewake::Interfaces
{

class ElementButton;
class LayoutKit;

// One slot of a customization page: the look's picture drawn from its own colours (a sail or hull swatch)
// or its deck piece's icon, with its not-owned and applied marks; a slot past the end of the catalogue
// shows an empty face and cannot be selected.
class CustomizationElement : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_AddVisual;
    Engine::Ref<Engine::GameObject> m_LockVisual;
    Engine::Ref<Engine::GameObject> m_NoEmptyVisual;
    Engine::Ref<Engine::GameObject> m_Selector;
    Engine::Ref<ElementButton> m_ElementButton;
    // The picture: the swatch's base, its second colour's bands and the icon.
    Engine::Ref<Engine::UI::Image> m_Base;
    std::vector<Engine::Ref<Engine::UI::Image>> m_Bands;
    Engine::Ref<Engine::UI::Image> m_Icon;

    static CustomizationElement& Create(LayoutKit& kit, Engine::GameObject& parent, int index,
                                        glm::vec2 offset, glm::vec2 size);

    void ManageVisual(bool isActive, bool isLock, bool isAddded);
    void SetSelector(bool active);
    // Draws the look of that kind on the slot's face.
    void ShowLook(Data::CustomizationType type,
                  const CustomizationScriptableObject::ElementCustomizationData& look);

    bool IsActiveSlot() const { return m_IsActive; }

private:
    bool m_IsActive = false;
};

} // namespace Brelto::Tidewake::Interfaces
