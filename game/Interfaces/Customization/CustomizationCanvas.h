#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Interfaces/Kit/BaseInterface.h"

namespace Engine
{
class GameObject;
class Scene;
} // namespace Engine

namespace Brelto::Tidewake::Interfaces
{

class CustomizationCategory;
class LayoutKit;
class PurchaseNotice;

// Sails, hull and equipment looks of the player's boats, over the selected boat (which the player turns
// around): a choice of the three kinds, then one kind's catalogue. It listens only while shown.
class CustomizationCanvas : public BaseInterface
{
public:
    Engine::Ref<CustomizationCategory> m_CustomizationCategory;
    Engine::Ref<Engine::GameObject> m_SelectionPart;
    Engine::Ref<Engine::GameObject> m_CategoryPart;
    Engine::Ref<PurchaseNotice> m_Notice;

    static void BuildLayout(LayoutKit& kit);

    void Show() override;
    void Hide() override;

    void CustomizationButton_OnButtonClicked(Data::CustomizationType type);
    void CloseCustomizationButton_OnButtonClicked();

private:
    void ShowSelection(bool selection);

    Engine::Subscription m_KindSubscription;
    Engine::Subscription m_CloseSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
