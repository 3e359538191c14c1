#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Interfaces/Kit/BaseInterface.h"

#include <functional>
#include <vector>

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

class PurchaseNotice;
class SectionButton;
class SectionCategory;

// What the maintenance and the improvement screens have in common: a choice of the four sections, then the
// open section. The screen listens to the section buttons and to its close button only while shown; hidden,
// its open section stays open but stops listening, so a purchase made on another screen never reaches it.
class SectionCanvas : public BaseInterface
{
public:
    Engine::Ref<Engine::GameObject> m_SelectionPart;
    Engine::Ref<Engine::GameObject> m_CategoryPart;
    Engine::Ref<PurchaseNotice> m_Notice;
    std::vector<Engine::Ref<SectionButton>> m_SectionButtons;

    void Hide() override;

    void SectionButton_OnButtonClicked(Data::SectionType sectionType);

protected:
    // The screen's open section (built or not), if it has one.
    virtual SectionCategory* Category() const = 0;
    // Called at the end of Show: listens to the section buttons, and to `close`, its close button's event.
    void ListenToButtons(Engine::Event<>& close, std::function<void()> onClose);
    // The choice of sections, or the open section.
    void ShowSelection(bool selection);

private:
    Engine::Subscription m_SectionSubscription;
    Engine::Subscription m_CloseSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
