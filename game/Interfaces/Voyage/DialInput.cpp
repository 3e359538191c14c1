/*
 * Converts the pointer's screen position to the centre node's local space for the callback; with
 * no centre, callback or valid conversion, nothing is sent.
 */
#include "game/Interfaces/Voyage/DialInput.h"

#include "engine/UI/PointerEventData.h"
#include "engine/UI/RectTransform.h"

namespace Brelto::Tidewake::Interfaces
{

void DialInput::Forward(const Engine::UI::PointerEventData& eventData)
{
    const auto* centre = m_Centre.Get();
    glm::vec2 local{0.0f};
    if (centre == nullptr || !m_OnPointer || !centre->ScreenToLocal(eventData.m_Position, local))
    {
        return;
    }
    m_OnPointer(local);
}

} // namespace Brelto::Tidewake::Interfaces
