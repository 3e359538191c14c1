/*
 * Keeps a current page index and derives from it the arrows, the dots and a target position for
 * the content. Reset and Move change the index and the target but leave the content where it is;
 * ManualUpdate then eases it there over several frames, or Snap puts it there in one step. Nothing
 * here calls ManualUpdate, so the owner has to call it each frame for the slide to show. Each node
 * reference is checked before use, so a layout may leave out an arrow, the dots or the content.
 */
#include "game/Interfaces/Kit/PageBrowser.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Time/Time.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/Interfaces/Kit/Style.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
const Engine::Color DOT_ON = Style::SELECTED;
const Engine::Color DOT_OFF = Style::SELECTED.WithAlpha(0.3f);
} // namespace

void PageBrowser::Reset(int count)
{
    // A negative count becomes 0, which makes no dots and leaves Move no page to go to.
    m_Count = std::max(0, count);
    m_CurrentIndex = 0;
    m_CurrentLocalPosition = glm::vec3(0.0f);
    if (auto* left = m_LeftButton.Get())
    {
        left->SetActive(false);
    }
    if (auto* right = m_RightButton.Get())
    {
        right->SetActive(true);
    }
    for (auto& dot : m_Dots)
    {
        // A dot whose object is already gone is skipped; the list is cleared afterwards in either
        // case.
        if (auto* object = dot.Get())
        {
            object->GetScene().Destroy(*object);
        }
    }
    m_Dots.clear();
    if (auto* root = m_DotsRoot.Get())
    {
        // The row spans the gaps between dots, one fewer than the pages. With 3 pages and a
        // spacing of 48 the width is 96, so the dots sit at -48, 0 and 48.
        const float width = m_DotSpacing * static_cast<float>(m_Count - 1);
        for (int i = 0; i < m_Count; ++i)
        {
            auto& dot = root->GetScene().CreateGameObject("Dot", root);
            auto& rect = dot.AddComponent<Engine::UI::RectTransform>();
            rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect.m_AnchoredPosition = {-width * 0.5f + m_DotSpacing * static_cast<float>(i), 0.0f};
            rect.m_SizeDelta = {m_DotSize, m_DotSize};
            auto& image = dot.AddComponent<Engine::UI::Image>();
            image.m_CornerRadius = m_DotSize * 0.5f;
            // The dots only show the position, so they must not catch taps meant for what lies
            // under them.
            image.m_RaycastTarget = false;
            m_Dots.push_back(dot.SelfRef());
        }
    }
    SelectDot();
}

void PageBrowser::Move(bool isLeft)
{
    // At either end the index stays as it is, without wrapping round; the arrows, dots and target
    // are then simply set again.
    const int next = m_CurrentIndex + (isLeft ? -1 : 1);
    if (next >= 0 && next < m_Count)
    {
        m_CurrentIndex = next;
    }
    ShowArrows();
    SelectDot();
    // The content moves opposite to the page: with an offset of 1000, page 2 lies at x = 2000 and
    // the content must go to -2000 to bring it to the front.
    m_CurrentLocalPosition = -PagePosition(m_CurrentIndex);
}

void PageBrowser::ShowArrows()
{
    if (auto* left = m_LeftButton.Get())
    {
        left->SetActive(m_CurrentIndex > 0);
    }
    if (auto* right = m_RightButton.Get())
    {
        right->SetActive(m_CurrentIndex < m_Count - 1);
    }
}

void PageBrowser::SelectDot()
{
    for (int i = 0; i < static_cast<int>(m_Dots.size()); ++i)
    {
        if (auto* dot = m_Dots[static_cast<std::size_t>(i)].Get())
        {
            dot->GetComponent<Engine::UI::Image>()->m_Color = i == m_CurrentIndex ? DOT_ON : DOT_OFF;
        }
    }
}

void PageBrowser::ManualUpdate()
{
    if (auto* content = m_Content.Get())
    {
        auto* rect = content->GetComponent<Engine::UI::RectTransform>();
        // At the default speed of 8, a frame of 0.05 s covers 0.4 of the remaining distance.
        // Without the clamp, a frame longer than 0.125 s would carry the content past its target.
        const float t = std::clamp(Engine::Time::DeltaTime() * m_MoveSpeed, 0.0f, 1.0f);
        const glm::vec2 target(m_CurrentLocalPosition.x, m_CurrentLocalPosition.y);
        rect->m_AnchoredPosition += (target - rect->m_AnchoredPosition) * t;
    }
}

void PageBrowser::Snap()
{
    if (auto* content = m_Content.Get())
    {
        content->GetComponent<Engine::UI::RectTransform>()->m_AnchoredPosition = {m_CurrentLocalPosition.x,
                                                                                  m_CurrentLocalPosition.y};
    }
}

} // namespace Brelto::Tidewake::Interfaces
