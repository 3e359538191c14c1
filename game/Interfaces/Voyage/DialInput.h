#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/IDragHandler.h"
#include "engine/UI/IPointerDownHandler.h"

#include <functional>
#include <glm/vec2.hpp>

namespace Engine::UI
{
class RectTransform;
}

namespace Brelto::Tidewake::Interfaces
{

// The touch area of a sail dial: every press and drag on it is handed on as the pointer's offset from the
// dial's centre, in canvas units with y up.
class DialInput : public Engine::Component,
                  public Engine::UI::IPointerDownHandler,
                  public Engine::UI::IDragHandler
{
public:
    // A node that sits on the dial's centre and does not turn.
    Engine::Ref<Engine::UI::RectTransform> m_Centre;
    std::function<void(glm::vec2)> m_OnPointer;

    void HandlePointerDown(const Engine::UI::PointerEventData& eventData) override { Forward(eventData); }
    void HandleBeginDrag(const Engine::UI::PointerEventData& eventData) override { Forward(eventData); }
    void HandleDrag(const Engine::UI::PointerEventData& eventData) override { Forward(eventData); }
    void HandleEndDrag(const Engine::UI::PointerEventData&) override {}

private:
    void Forward(const Engine::UI::PointerEventData& eventData);
};

} // namespace Brelto::Tidewake::Interfaces
