#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Voyage/MainActionButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Opens the panel of the hull and rigging.
class StructureButton : public MainActionButton
{
public:
    static inline Engine::Event<MainActionButton*> OnButtonClicked;
    void ButtonClicked() override;
    std::string_view ClassName() const override { return "StructureButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
