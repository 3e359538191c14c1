#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Interfaces/BaseInterface.h"

#include <vector>

namespace Engine
{
class GameObject;
class Scene;
} // namespace Engine

namespace Brelto::Tidewake::Interfaces
{

class GaugeWearController;
class LayoutKit;
class MaintenanceCategory;
class PurchaseNotice;
class SectionButton;

// Repairs of the boat's worn elements: a choice of the four sections with their destroyed and worn counts,
// then the open section's rows. It listens to its buttons only while shown; an open section stays open
// when the player leaves for the shop and comes back.
class MaintenanceCanvas : public BaseInterface
{
public:
    Engine::Ref<MaintenanceCategory> m_MaintenanceCategory;
    Engine::Ref<GaugeWearController> m_GaugeWearController;
    Engine::Ref<Engine::GameObject> m_SelectionPart;
    Engine::Ref<Engine::GameObject> m_CategoryPart;
    Engine::Ref<PurchaseNotice> m_Notice;
    std::vector<Engine::Ref<SectionButton>> m_SectionButtons;

    static void BuildLayout(LayoutKit& kit);

    void Show() override;
    void Hide() override;

    // Opens a section as if its section button had been pressed.
    void ChangeSection(Data::SectionType sectionType) { SectionButton_OnButtonClicked(sectionType); }
    Data::SectionType SectionType() const;
    bool PreviousCanvasIsOverview() const { return m_PreviousCanvasIsOverview; }

    void SectionButton_OnButtonClicked(Data::SectionType sectionType);
    void CloseMaintenanceButton_OnButtonClicked();

private:
    void ShowSelection(bool selection);
    void RefreshSelection();

    bool m_PreviousCanvasIsOverview = false;
    Engine::Subscription m_SectionSubscription;
    Engine::Subscription m_CloseSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
