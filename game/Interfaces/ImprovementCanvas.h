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

class GaugeImprovementController;
class ImprovementCategory;
class LayoutKit;
class PurchaseNotice;
class SectionButton;

// The boat's element trees, bought step by step: a choice of the four sections with their owned and total
// counts, then the open section's trees. It listens only while shown; the part last shown stays, unless the
// boat in use changed meanwhile, which closes the section.
class ImprovementCanvas : public BaseInterface
{
public:
    Engine::Ref<ImprovementCategory> m_ImprovementCategory;
    Engine::Ref<GaugeImprovementController> m_GaugeImprovementController;
    Engine::Ref<Engine::GameObject> m_SelectionPart;
    Engine::Ref<Engine::GameObject> m_CategoryPart;
    Engine::Ref<PurchaseNotice> m_Notice;
    std::vector<Engine::Ref<SectionButton>> m_SectionButtons;

    static void BuildLayout(LayoutKit& kit);

    void Show() override;
    void Hide() override;

    void SectionButton_OnButtonClicked(Data::SectionType sectionType);
    void CloseImprovementButton_OnButtonClicked();

private:
    void ShowSelection(bool selection);
    void RefreshSelection();

    Engine::Subscription m_SectionSubscription;
    Engine::Subscription m_CloseSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
