#pragma once

#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Interfaces/Improvement/SectionCanvas.h"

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

// Repairs of the boat's worn elements: a choice of the four sections with their destroyed and worn counts,
// then the open section's rows. It listens to its buttons only while shown; an open section stays open
// when the player leaves for the shop and comes back.
class MaintenanceCanvas : public SectionCanvas
{
public:
    Engine::Ref<MaintenanceCategory> m_MaintenanceCategory;
    Engine::Ref<GaugeWearController> m_GaugeWearController;

    static void BuildLayout(LayoutKit& kit);

    void Show() override;
    // The worn and broken counts are words.
    void Relocalize() override;

    // Opens a section as if its section button had been pressed.
    void ChangeSection(Data::SectionType sectionType) { SectionButton_OnButtonClicked(sectionType); }
    Data::SectionType SectionType() const;
    bool PreviousCanvasIsOverview() const { return m_PreviousCanvasIsOverview; }

    void CloseMaintenanceButton_OnButtonClicked();

protected:
    SectionCategory* Category() const override;

private:
    void RefreshSelection();

    bool m_PreviousCanvasIsOverview = false;
};

} // namespace Brelto::Tidewake::Interfaces
