#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <string>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

// The card of the voyage screen that shows, over the sea, how far a voyage taken up again has caught up
// with the time the game was away, while that takes longer than a second.
class CatchUpBar : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_Card;
    Engine::Ref<Engine::GameObject> m_Fill;
    Engine::Ref<Engine::UI::Text> m_Percent;

    void Update() override;
    // The card is shown.
    bool IsShown() const;

private:
    int m_ShownPercent = -1;
};

} // namespace Brelto::Tidewake::Interfaces
