#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Mathf.h"
#include "engine/UI/IPointerDownHandler.h"
#include "engine/UI/IPointerUpHandler.h"

namespace Engine::UI
{

class Graphic;

// Base of the widgets the player operates. It tints its target graphic with the look of its state:
// normal, pressed (while a pointer holds it) or disabled (not interactable, by itself or through a
// CanvasGroup above it).
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler
{
public:
    Ref<Graphic> m_TargetGraphic;
    Color m_NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_PressedColor{0.82f, 0.86f, 0.9f, 1.0f};
    Color m_DisabledColor{0.75f, 0.75f, 0.75f, 0.5f};

    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    bool IsPressed() const { return m_IsPressed && IsInteractable(); }

    void HandlePointerDown(const PointerEventData& eventData) override;
    void HandlePointerUp(const PointerEventData& eventData) override;

    void Update() override;
    void OnDisable() override;

protected:
    void ApplyLook();

private:
    bool m_Interactable = true;
    bool m_IsPressed = false;
};

} // namespace Engine::UI
