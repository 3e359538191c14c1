/*
 * Runs one message box: Show fills it in and starts its growth, Update advances the scale each
 * frame, and Hide turns it off. KeepClearOf is separate from that cycle and moves the box's
 * anchored position, measuring from a remembered home position. Scale and position are thus
 * written by different methods and do not overwrite each other.
 */
#include "game/Tutorial/MessageElement.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Time/Time.h"
#include "engine/UI/RectTransform.h"
#include "game/Tools/LocalizationSpecificWord.h"
#include "game/Tutorial/NextMessageButton.h"

#include <algorithm>

namespace Brelto::Tidewake::Tutorial
{

void MessageElement::Show(const std::string& key, bool characterIsOnTheRight, bool showArrow,
                          bool withAnimation)
{
    m_IsShown = true;
    // Starting at the full duration makes the first Update compute t = 1, so the box appears at
    // its final scale.
    m_ShowTime = withAnimation ? 0.0f : m_ShowDuration;
    if (auto* root = m_Root.Get())
    {
        root->SetActive(true);
    }
    if (auto* word = m_LocalizationMessage.Get())
    {
        word->Initialization(key);
        // The text leans away from the guide's side.
        if (auto* rect = word->GetGameObject().GetComponent<Engine::UI::RectTransform>())
        {
            rect->m_AnchoredPosition.x = characterIsOnTheRight ? -88.0f : 88.0f;
        }
    }
    if (auto* left = m_CharacterLeft.Get())
    {
        left->SetActive(!characterIsOnTheRight);
    }
    if (auto* right = m_CharacterRight.Get())
    {
        right->SetActive(characterIsOnTheRight);
    }
    m_IsMessageArrowActive = showArrow;
    if (auto* arrow = m_NextMessageButton.Get())
    {
        arrow->GetGameObject().SetActive(showArrow);
        if (showArrow)
        {
            arrow->EnableButton();
        }
        else
        {
            arrow->DisableButton();
        }
    }
    // Sets the opening scale now; without it the box could be drawn once at the scale left from
    // its last showing.
    Update();
}

void MessageElement::Hide()
{
    m_IsShown = false;
    m_IsMessageArrowActive = false;
    if (auto* arrow = m_NextMessageButton.Get())
    {
        arrow->DisableButton();
    }
    if (auto* root = m_Root.Get())
    {
        root->SetActive(false);
    }
}

void MessageElement::KeepClearOf(const std::optional<Engine::UI::Rect>& area)
{
    auto* root = m_Root.Get();
    auto* rect = root != nullptr ? root->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (rect == nullptr)
    {
        return;
    }
    // Home is stored on the first call and kept from then on, so the box must still be where the
    // layout put it at that moment.
    if (!m_Home)
    {
        m_Home = rect->m_AnchoredPosition;
    }
    // Going home before measuring keeps the shifts of repeated calls from adding up, and it is
    // also the result when no shift is made below.
    rect->m_AnchoredPosition = *m_Home;
    const Engine::GameObject* parent = root->GetTransform().GetParent() != nullptr
                                           ? &root->GetTransform().GetParent()->GetGameObject()
                                           : nullptr;
    const auto* parentRect = parent != nullptr ? parent->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!area || parentRect == nullptr)
    {
        return;
    }
    const Engine::UI::Rect box = rect->CanvasRect();
    if (!box.Overlaps(*area))
    {
        return;
    }
    // Clear of the phone's status bar at the top and of the screen's edge at the bottom.
    constexpr float GAP = 24.0f;
    constexpr float TOP_CLEAR = 96.0f;
    constexpr float BOTTOM_CLEAR = 48.0f;
    const Engine::UI::Rect screen = parentRect->CanvasRect();
    // y grows upwards, so up is the positive shift and down the negative one. For a box from 480
    // to 752 and an area from 600 to 700, up is 700 + 24 - 480 = 244 and down is 600 - 24 - 752 =
    // -176.
    const float up = area->y + area->height + GAP - box.y;
    const float down = area->y - GAP - (box.y + box.height);
    const bool upFits = box.y + box.height + up <= screen.y + screen.height - TOP_CLEAR;
    const bool downFits = box.y + down >= screen.y + BOTTOM_CLEAR;
    // When both fit, the shorter shift wins and a tie goes up. In the example above 244 exceeds
    // 176, so the box moves down to 304 to 576, 24 below the area.
    if (upFits && (!downFits || up <= -down))
    {
        rect->m_AnchoredPosition.y += up;
    }
    else if (downFits)
    {
        rect->m_AnchoredPosition.y += down;
    }
}

void MessageElement::Update()
{
    auto* root = m_Root.Get();
    if (!m_IsShown || root == nullptr)
    {
        return;
    }
    m_ShowTime = std::min(m_ShowDuration, m_ShowTime + Engine::Time::DeltaTime());
    // A duration of zero or less counts as finished, which avoids dividing by zero.
    const float t = m_ShowDuration > 0.0f ? m_ShowTime / m_ShowDuration : 1.0f;
    // Grows from 0.85 with a slight overshoot, as the game's popups do.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    // At t = 0, 0.5 and 1 the scale is 0.85, 0.9625 and 1.
    root->GetTransform().m_LocalScale = glm::vec3(0.85f + 0.15f * eased);
}

} // namespace Brelto::Tidewake::Tutorial
