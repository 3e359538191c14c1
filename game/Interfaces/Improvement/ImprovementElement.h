#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Elements/ElementScriptableObject.h"

#include <glm/glm.hpp>
#include <memory>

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

class ImprovementElementButton;

// One node of an improvement tree: owned, buyable (its parent is owned) or locked behind its parent.
class ImprovementElement : public Engine::Component
{
public:
    enum class Look
    {
        Owned,
        Buyable,
        Locked,
    };

    Engine::Ref<Engine::GameObject> m_BuyVisual;
    Engine::Ref<Engine::GameObject> m_UnlockVisual;
    Engine::Ref<Engine::GameObject> m_LockVisual;
    Engine::Ref<Engine::GameObject> m_Selector;
    Engine::Ref<ImprovementElementButton> m_ImprovementElementButton;
    Engine::Ref<Engine::UI::Text> m_Rank;
    Engine::Ref<Engine::GameObject> m_Image;

    // Builds a node's widgets under a group's content, its centre at `position`.
    static ImprovementElement& Create(Engine::GameObject& content, glm::vec2 position);

    void Initialization(std::shared_ptr<const Elements::ElementScriptableObject> element, int ID,
                        ImprovementElement* improvementElementParent);
    void Stop();
    // Owned when neither flag is set, buyable when only isLock is, locked when isVeryLock is.
    void ManageVisual(bool isLock, bool isVeryLock, bool withAnimation);
    void SetSelector(bool active);
    void Update() override;

    int ID() const { return m_ID; }
    int ParentID() const { return m_ImprovementParentID; }
    ImprovementElement* Parent() const { return m_ImprovementElementParent.Get(); }
    const std::shared_ptr<const Elements::ElementScriptableObject>& Element() const { return m_Element; }
    Look CurrentLook() const { return m_Look; }

private:
    std::shared_ptr<const Elements::ElementScriptableObject> m_Element;
    int m_ID = 0;
    int m_ImprovementParentID = 0;
    Engine::Ref<ImprovementElement> m_ImprovementElementParent;
    Look m_Look = Look::Locked;
    float m_GrowTime = 1.0f;
};

} // namespace Brelto::Tidewake::Interfaces
