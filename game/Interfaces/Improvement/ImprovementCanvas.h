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

class GaugeImprovementController;
class ImprovementCategory;
class LayoutKit;

// The boat's element trees, bought step by step: a choice of the four sections with their owned and total
// counts, then the open section's trees. It listens only while shown; the part last shown stays, unless the
// boat in use changed meanwhile, which closes the section.
class ImprovementCanvas : public SectionCanvas
{
public:
    Engine::Ref<ImprovementCategory> m_ImprovementCategory;
    Engine::Ref<GaugeImprovementController> m_GaugeImprovementController;

    static void BuildLayout(LayoutKit& kit);

    void Show() override;

    void CloseImprovementButton_OnButtonClicked();

protected:
    SectionCategory* Category() const override;

private:
    void RefreshSelection();
};

} // namespace Brelto::Tidewake::Interfaces
