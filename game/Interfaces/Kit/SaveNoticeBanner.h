#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Prefs/PreferenceStore.h"

#include <deque>
#include <string>

namespace Engine
{
class GameObject;
namespace UI
{
class Text;
}
} // namespace Engine

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// Tells the player, in their language, what happened to the saved game: a damaged saved game or record
// kept aside (and where), values that were corrected, saving that fails and later works again. Each
// notice shows for a few seconds in a card under the status bar, over every screen, one after another.
// It also gives the store its chance, every frame, to retry writes that failed.
class SaveNoticeBanner : public Engine::Component
{
public:
    static constexpr float SHOW_SECONDS = 6.0f;

    // Lays the banner out with the kit on a canvas above the popups.
    static void BuildLayout(LayoutKit& kit);

    // The text of one notice in the current language.
    static std::string TextOf(const Engine::PreferenceNotice& notice);

    void Update() override;

    bool IsShowing() const { return m_Remaining > 0.0f; }
    const std::string& ShownText() const { return m_ShownText; }

    Engine::Ref<Engine::GameObject> m_Card;
    Engine::Ref<Engine::UI::Text> m_Text;

private:
    std::deque<std::string> m_Waiting;
    std::string m_ShownText;
    float m_Remaining = 0.0f;
};

} // namespace Brelto::Tidewake::Interfaces
