#pragma once

#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

// A button of the voyage's action bar: its main face, or its close face while its panel is open. The
// panel controller plays the click feedback, so these buttons play none of their own.
class MainActionButton : public BaseInterfaceButton
{
public:
    Engine::Ref<Engine::GameObject> m_MainVisual;
    Engine::Ref<Engine::GameObject> m_CloseVisual;

    void ButtonClicked() override { PlayFeedback(); }
    std::string_view ClassName() const override { return "MainActionButton"; }

    // Flips between the two faces.
    void ManageVisual();
    // Shows the main face (true) or the close face.
    void ShowMainVisual(bool isMain);
    bool IsMainActive() const { return m_IsMainActive; }

private:
    bool m_IsMainActive = true;
};

} // namespace Brelto::Tidewake::Interfaces
