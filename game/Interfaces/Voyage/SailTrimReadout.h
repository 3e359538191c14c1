#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

#include <string>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
} // namespace Engine::UI

namespace Brelto::Tidewake::Interfaces
{

// The card over an open sail panel, so that a trim is felt without closing the panel: the boat's speed, how
// much it changed since the sail's panel opened, and how well the sail draws (its share of the best speed
// any angle gives at this wind).
class SailTrimReadout : public Engine::Component
{
public:
    // Which sail the open panel trims.
    enum class Sail
    {
        None,
        Main,
        Front
    };

    Engine::Ref<Engine::GameObject> m_Card;
    Engine::Ref<Engine::UI::Text> m_Speed;
    Engine::Ref<Engine::UI::Text> m_Change;
    Engine::Ref<Engine::UI::Text> m_Share;
    // The gauge's fill, scaled along x by the share.
    Engine::Ref<Engine::GameObject> m_ShareFill;

    // The voyage screen is shown: the readout listens to the boat's speed, hidden until a sail panel opens.
    // Its texts are compared with what they show each frame, so a change of language or unit shows at once.
    void Initialization();
    void Stop();
    // Each frame: the sail of the open panel (None hides the readout), how well it draws and whether it is
    // out at all (a furled sail draws nothing). Opening another sail's panel starts the change from the
    // speed of that moment.
    void Track(Sail sail, float share, bool setOut);
    void SpeedChanged(float knots);
    Sail Tracked() const { return m_Sail; }
    // The speed the change is counted from.
    float OpeningSpeed() const { return m_OpeningSpeed; }

    // The change of speed in the player's unit with its sign: "+1.2 kn", "−0.8 kn", "0.0 kn".
    static std::string ChangeText(float knots);
    // The share in whole per cent, nearest.
    static int SharePercent(float share);

private:
    void Refresh();

    Sail m_Sail = Sail::None;
    float m_Knots = 0.0f;
    float m_OpeningSpeed = 0.0f;
    float m_DrawShare = 0.0f;
    bool m_SetOut = false;
    std::string m_ShownSpeed;
    std::string m_ShownChange;
    std::string m_ShownShare;
    Engine::Subscription m_SpeedSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
