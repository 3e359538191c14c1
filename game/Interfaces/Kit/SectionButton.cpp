/*
 * Fills a section card with one of two sets of figures and reports presses on it. The two update
 * methods each write their own texts and then show their own root and hide the other, so the last
 * one called decides what the card displays.
 */
#include "game/Interfaces/Kit/SectionButton.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Text.h"
#include "game/Elements/ElementManager.h"
#include "game/Interfaces/Kit/Nodes.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
// A text the layout did not build is skipped, as SetActive does for objects.
void SetText(const Engine::Ref<Engine::UI::Text>& ref, const std::string& value)
{
    if (Engine::UI::Text* text = ref.Get())
    {
        text->m_Text = value;
    }
}
} // namespace

void SectionButton::UpdateMaintenanceElementIndicator()
{
    using Elements::ElementManager;
    // Each count is followed directly by its sprite tag, so number and icon read as one.
    SetText(m_MaintenanceElementDestroy,
            std::to_string(ElementManager::GetElementDestroyCount(m_SectionType)) + SPRITE_ASSET_DESTROY);
    SetText(m_MaintenanceElementWear,
            std::to_string(ElementManager::GetElementWearCount(m_SectionType)) + SPRITE_ASSET_WEAR);
    SetActive(m_MaintenanceCountRoot, true);
    SetActive(m_ImprovementCountRoot, false);
}

void SectionButton::UpdateImprovementElementIndicator()
{
    using Elements::ElementManager;
    // Reads as owned out of total, such as "3 / 8".
    SetText(m_ImprovementElementCount,
            std::to_string(ElementManager::GetElementsCount(m_SectionType)) + " / " +
                std::to_string(ElementManager::GetElementsMaxCount(m_SectionType)));
    SetActive(m_MaintenanceCountRoot, false);
    SetActive(m_ImprovementCountRoot, true);
}

void SectionButton::ButtonClicked()
{
    PlayFeedback();
    // The event is static and shared by all the cards, so listeners tell them apart only by the
    // section passed along.
    OnButtonClicked.Invoke(m_SectionType);
}

} // namespace Brelto::Tidewake::Interfaces
