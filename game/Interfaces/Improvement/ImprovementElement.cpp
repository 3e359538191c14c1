/*
 * Ties one node of the tree to its element data and shows its state. Initialization fills the
 * picture, the rank and the button's id; ManageVisual then picks one of three looks and may
 * restart a grow timer, which Update runs down frame by frame as a change of scale. The timer
 * starts out past its end, so a new node stays still until a look change asks for animation.
 */
#include "game/Interfaces/Improvement/ImprovementElement.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Time/Time.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Interfaces/Improvement/ImprovementElementButton.h"
#include "game/Interfaces/Kit/Nodes.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Tools/RomanConverter.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
constexpr float GROW_SECONDS = 0.3f;
} // namespace

void ImprovementElement::Initialization(std::shared_ptr<const Elements::ElementScriptableObject> element,
                                        int ID, ImprovementElement* improvementElementParent)
{
    m_Element = std::move(element);
    m_ID = ID;
    m_ImprovementElementParent = improvementElementParent != nullptr
                                     ? improvementElementParent->SelfRef<ImprovementElement>()
                                     : Engine::Ref<ImprovementElement>();
    // The parent must have been initialized first, since its id is copied here; a root keeps 0.
    m_ImprovementParentID = improvementElementParent != nullptr ? improvementElementParent->ID() : 0;
    if (auto* button = m_ImprovementElementButton.Get())
    {
        button->m_ID = ID;
        button->EnableButton();
    }
    // Without an element, the picture and the rank keep what they showed before.
    if (m_Element)
    {
        if (Engine::GameObject* image = m_Image.Get())
        {
            image->GetComponent<Engine::UI::Image>()->m_Sprite = m_Element->_ElementGlobalData().m_Visual;
        }
        if (Engine::UI::Text* rank = m_Rank.Get())
        {
            rank->m_Text = Tools::RomanConverter::IntToRoman(m_Element->_ElementImprovementData().m_Rank);
        }
    }
}

void ImprovementElement::Stop()
{
    if (auto* button = m_ImprovementElementButton.Get())
    {
        button->DisableButton();
    }
}

void ImprovementElement::ManageVisual(bool isLock, bool isVeryLock, bool withAnimation)
{
    // isVeryLock is tested first, so it wins whatever isLock says.
    const Look look = isVeryLock ? Look::Locked : (isLock ? Look::Buyable : Look::Owned);
    // Compared before m_Look is overwritten. A new node starts as Locked, so a first call that
    // locks it counts as no change and plays no animation.
    const bool changed = look != m_Look;
    m_Look = look;
    if (auto* button = m_ImprovementElementButton.Get())
    {
        // The button reports itself as a tutorial target from this flag, so it has to follow every
        // look change.
        button->m_IsBuyable = look == Look::Buyable;
    }
    SetActive(m_BuyVisual, look == Look::Owned);
    SetActive(m_UnlockVisual, look == Look::Buyable);
    SetActive(m_LockVisual, look == Look::Locked);
    if (Engine::GameObject* image = m_Image.Get())
    {
        auto* picture = image->GetComponent<Engine::UI::Image>();
        picture->m_Color = look == Look::Owned     ? Style::INK_ON_DARK
                           : look == Look::Buyable ? Style::ACCENT
                                                   : Style::NO_CURRENCY;
    }
    m_GrowTime = withAnimation && changed ? 0.0f : GROW_SECONDS;
}

void ImprovementElement::SetSelector(bool active)
{
    SetActive(m_Selector, active);
}

void ImprovementElement::Update()
{
    if (m_GrowTime >= GROW_SECONDS)
    {
        return;
    }
    // Clamped so that a long frame ends exactly at t = 1, where the sine term is practically zero
    // and the scale settles at 1.
    m_GrowTime = std::min(m_GrowTime + Engine::Time::DeltaTime(), GROW_SECONDS);
    const float t = m_GrowTime / GROW_SECONDS;
    // A small overshoot, as the look that became visible grows in.
    const float scale = 0.7f + 0.3f * t + 0.15f * std::sin(t * 3.14159265f);
    // The scale runs from 0.7 at t = 0 through 0.7 + 0.15 + 0.15 = 1.0 at t = 0.5, peaks near 1.03
    // and comes back to 1.0.
    GetGameObject().GetTransform().m_LocalScale = glm::vec3(scale, scale, 1.0f);
}

} // namespace Brelto::Tidewake::Interfaces
