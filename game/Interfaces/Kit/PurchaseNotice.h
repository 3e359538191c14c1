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

// The answer to a purchase the game refuses (a balance too small, nothing left to repair, an element
// still locked): a short message in the player's language that shows for a moment, with the refusal
// sound and a heavy haptic. Nothing is charged or recorded.
class PurchaseNotice : public Engine::Component
{
public:
    static constexpr float SHOW_SECONDS = 2.2f;

    Engine::Ref<Engine::GameObject> m_Root;
    Engine::Ref<Engine::UI::Text> m_Text;

    void Refuse(const std::string& key);
    void Hide();
    void Update() override;

    bool IsShown() const;
    const std::string& LastKey() const { return m_LastKey; }
    int RefusalCount() const { return m_RefusalCount; }

private:
    float m_TimeLeft = 0.0f;
    std::string m_LastKey;
    int m_RefusalCount = 0;
};

} // namespace Brelto::Tidewake::Interfaces
