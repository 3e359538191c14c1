#pragma once

#include "engine/Core/Event.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Brelto::Tidewake::Interfaces
{

// Erases the analytics collected so far and withdraws the consent.
class DeleteAnalyticsButton : public BaseInterfaceButton
{
public:
    static inline Engine::Event<> OnButtonClicked;

    void ButtonClicked() override;
    std::string_view ClassName() const override { return "DeleteAnalyticsButton"; }
};

} // namespace Brelto::Tidewake::Interfaces
