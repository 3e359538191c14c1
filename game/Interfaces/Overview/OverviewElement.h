#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Game/LibraryManager.h"

#include <glm/glm.hpp>
#include <string>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Image;
class Text;
} // namespace Engine::UI

namespace Brelto::Tidewake::Interfaces
{

class Gauge;
class InfoElementOverviewButton;
class LayoutKit;
class OverviewElementButton;
class OverviewElements;

// One slot card of the overview: the fitted element with its rank, condition and a new mark, the change
// control on swappable slots, an empty face for a slot with nothing fitted and a lock for a slot the boat
// cannot use.
class OverviewElement : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_ElementActive;
    Engine::Ref<Engine::GameObject> m_ElementNoActive;
    Engine::Ref<Engine::GameObject> m_ElementLock;
    Engine::Ref<Engine::UI::Image> m_Image;
    Engine::Ref<Engine::UI::Text> m_Title;
    Engine::Ref<Engine::UI::Text> m_Rank;
    Engine::Ref<Gauge> m_GaugeWear;
    Engine::Ref<Engine::GameObject> m_ElementNewIcon;
    Engine::Ref<Engine::GameObject> m_ElementChangeIcon;
    Engine::Ref<OverviewElementButton> m_OverviewElementButton;
    Engine::Ref<InfoElementOverviewButton> m_InfoElementOverviewButton;

    static OverviewElement& Create(LayoutKit& kit, Engine::GameObject& parent, glm::vec2 offset,
                                   glm::vec2 size);

    void Initialization(OverviewElements* block, int index,
                        const Game::LibraryManager::ElementParameter* parameter, bool isLock, bool isNew,
                        bool containChangeIcon);
    void Stop();
    // The fitted part's name in the selected language.
    void ShowTexts();

    bool IsBroken() const { return m_IsBroken; }
    int ElementID() const { return m_ElementID; }

private:
    bool m_IsBroken = false;
    int m_ElementID = -1;
    std::string m_TitleKey;
};

} // namespace Brelto::Tidewake::Interfaces
