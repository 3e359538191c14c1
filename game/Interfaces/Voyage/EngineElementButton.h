/*
 * Declares a button whose click event is static and so shared by its instances; the pointer it
 * carries tells one engine's button from the other's.
 */
#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Starts or stops one engine.
class EngineElementButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<EngineElementButton*> OnButtonClicked;
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "EngineElementButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
