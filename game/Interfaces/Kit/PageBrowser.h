#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <glm/glm.hpp>
#include <vector>

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

// Pages side by side under a content node that slides to the page in front: the two arrows, one dot per
// page (the one in front filled), and the easing of the content towards its target. The mission cards and
// the manual's pages browse with it.
class PageBrowser : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_LeftButton;
    Engine::Ref<Engine::GameObject> m_RightButton;
    // Parent of the dots, which the browser makes itself, centred in a row.
    Engine::Ref<Engine::GameObject> m_DotsRoot;
    Engine::Ref<Engine::GameObject> m_Content;
    float m_PositionXOffset = 1000.0f;
    float m_MoveSpeed = 8.0f;
    float m_DotSize = 24.0f;
    float m_DotSpacing = 48.0f;

    // Back to page 0 of `count`: left arrow hidden, right arrow shown, the dots rebuilt.
    void Reset(int count);
    // One page to the left or right when it stays inside the pages; the arrows show where more pages are.
    void Move(bool isLeft);
    // Eases the content towards the page in front by (frame delta x m_MoveSpeed), clamped to [0, 1].
    void ManualUpdate();
    // Puts the content on its target at once.
    void Snap();

    int CurrentIndex() const { return m_CurrentIndex; }
    int Count() const { return m_Count; }
    // Local position of page `index` under the content.
    glm::vec3 PagePosition(int index) const
    {
        return {m_PositionXOffset * static_cast<float>(index), 0.0f, 0.0f};
    }

private:
    void ShowArrows();
    void SelectDot();

    int m_Count = 0;
    int m_CurrentIndex = 0;
    glm::vec3 m_CurrentLocalPosition{0.0f};
    std::vector<Engine::Ref<Engine::GameObject>> m_Dots;
};

} // namespace Brelto::Tidewake::Interfaces
