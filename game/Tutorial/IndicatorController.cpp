/*
 * Keeps a pointer at a button while that button moves, vanishes or comes back. Show stores the
 * request and styles the pointer once; Update then looks for the button when none is held, sets
 * the visibility and writes the position. Hide clears the request, so Update returns early until
 * the next Show.
 */
#include "game/Tutorial/IndicatorController.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Time/Time.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

#include <cmath>

namespace Brelto::Tidewake::Tutorial
{

Interfaces::BaseInterfaceButton* IndicatorController::FindButton(Engine::Scene& scene,
                                                                 const std::string& className, int index)
{
    int seen = 0;
    for (auto* button : scene.FindObjectsOfType<Interfaces::BaseInterfaceButton>())
    {
        // seen++ comes last so that it counts just the buttons that pass the other tests. With
        // index 1, the first match compares 0 and raises seen to 1, and the second is returned.
        if (button->ClassName() == className && button->GetGameObject().IsActiveInHierarchy() &&
            button->IsTutorialTarget() && seen++ == index)
        {
            return button;
        }
    }
    return nullptr;
}

void IndicatorController::Show(const std::string& sprite, const std::string& button, int buttonIndex,
                               glm::vec2 positionOffset, float rotation, glm::vec2 size)
{
    m_IsShown = true;
    // Dropping the old target makes Update search for the new button; otherwise it would stay on
    // the previous one while that is active.
    m_Target = {};
    m_Button = button;
    m_ButtonIndex = buttonIndex;
    m_PositionOffset = positionOffset;
    m_Rotation = rotation;
    m_Time = 0.0f;
    if (auto* image = m_IndicatorImage.Get())
    {
        image->m_Sprite = sprite;
    }
    if (auto* root = m_Root.Get())
    {
        root->SetActive(true);
        auto* rect = root->GetComponent<Engine::UI::RectTransform>();
        rect->m_SizeDelta = m_BaseSize * size;
        // A hand turned over to point to the left would hang upside down: it is mirrored instead.
        const bool mirrored = std::cos(glm::radians(rotation)) < -0.01f;
        // At 180 the node gets angle 0 and x scale -1, so it points left but stays upright. The
        // -0.01 threshold keeps 90, whose cosine can round to just below zero, unmirrored.
        root->GetTransform().SetLocalEulerAngles(
            glm::vec3(0.0f, 0.0f, mirrored ? rotation - 180.0f : rotation));
        root->GetTransform().m_LocalScale = glm::vec3(mirrored ? -1.0f : 1.0f, 1.0f, 1.0f);
    }
    // Places the pointer at once, so it does not spend a frame at its former position.
    Update();
}

void IndicatorController::Hide()
{
    m_IsShown = false;
    m_Target = {};
    m_Button.clear();
    if (auto* root = m_Root.Get())
    {
        root->SetActive(false);
    }
}

void IndicatorController::Update()
{
    auto* root = m_Root.Get();
    if (!m_IsShown || root == nullptr)
    {
        return;
    }
    m_Time += Engine::Time::DeltaTime();
    auto* target = m_Target.Get();
    // A held target is kept while it is active, so the scene is searched again just when it is
    // gone or hidden.
    if ((target == nullptr || !target->IsActiveInHierarchy()) && !m_Button.empty())
    {
        auto* button = FindButton(GetGameObject().GetScene(), m_Button, m_ButtonIndex);
        m_Target = button != nullptr ? button->GetGameObject().SelfRef() : Engine::Ref<Engine::GameObject>{};
        target = m_Target.Get();
    }
    const bool visible = target != nullptr && target->IsActiveInHierarchy() && !m_TargetCovered;
    if (auto* image = m_IndicatorImage.Get())
    {
        // Hiding goes through the alpha and leaves the root active; this replaces whatever alpha
        // the image's colour had.
        image->m_Color.a = visible ? 1.0f : 0.0f;
    }
    if (!visible)
    {
        return;
    }
    auto* targetRect = target->GetComponent<Engine::UI::RectTransform>();
    if (targetRect == nullptr)
    {
        return;
    }
    // The pointer points along its rotation (0: to the right), so it sits before the target and nudges in.
    const float radians = glm::radians(m_Rotation);
    const glm::vec2 direction(std::cos(radians), std::sin(radians));
    // Swings 14 units either way, about once a second (6 radians per second). With rotation 0 the
    // pointer moves along x alone.
    const float nudge = 14.0f * std::sin(m_Time * 6.0f);
    root->GetComponent<Engine::UI::RectTransform>()->m_AnchoredPosition =
        targetRect->CanvasRect().Center() + m_PositionOffset + direction * nudge;
}

} // namespace Brelto::Tidewake::Tutorial
