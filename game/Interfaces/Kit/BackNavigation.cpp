/*
 * Answers the back key by pressing a button that is already on screen. The scene's buttons are
 * filtered to those that are listed, usable and uncovered, and the one earliest in the list is
 * pressed. Only when none passes do the current screen and popup types decide between a step back,
 * the question before leaving, and no answer.
 */
#include "game/Interfaces/Kit/BackNavigation.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"
#include "game/Interfaces/Kit/InterfaceManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
// Whether the topmost control under the middle of `object` lies inside it: nothing covers it. The
// tutorial's hold on a screen is not asked: the back key is always a way on.
bool IsOnTop(const Engine::GameObject& object)
{
    const auto* events = Engine::UI::EventSystem::Current();
    const auto* rect = object.GetComponent<Engine::UI::RectTransform>();
    if (events == nullptr || rect == nullptr)
    {
        return false;
    }
    // The raycast may hit a child of the button, such as its label, so the walk climbs the parents
    // until it meets the object. Reaching the root without meeting it means that something else
    // covers the centre.
    for (const Engine::GameObject* hit = events->Raycast(rect->LocalToScreen(rect->LocalRect().Center()));
         hit != nullptr;)
    {
        if (hit == &object)
        {
            return true;
        }
        const Engine::Transform* parent = hit->GetTransform().GetParent();
        hit = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return false;
}
} // namespace

const std::vector<std::string_view>& BackNavigation::BackButtons()
{
    static const std::vector<std::string_view> buttons{
        "LeaveGameNoButton",
        "PurchaseConfirmNoButton",
        "CloseFilterButton",
        "CloseFlagButton",
        "ClosePictureButton",
        "ClosePPButton",
        "CloseGTUButton",
        "CloseNavigationButton",
        "ClosePopupButton",
        "SOSNoButton",
        "FrontSailBackButton",
        "CloseMainActionButton",
        "CloseMaintenanceButton",
        "CloseImprovementButton",
        "CloseCustomizationButton",
        "CloseButton",
        "HangarButton",
        "FinishButton",
    };
    return buttons;
}

bool BackNavigation::Press(Engine::Scene& scene)
{
    auto* interfaces = InterfaceManager::Instance();
    if (interfaces == nullptr)
    {
        return false;
    }
    const auto& order = BackButtons();
    BaseInterfaceButton* chosen = nullptr;
    // The rank starts one past the last index, which is also the index an unlisted class gets
    // below, so the same comparison drops unlisted buttons.
    std::size_t rank = order.size();
    for (auto* button : scene.FindObjectsOfType<BaseInterfaceButton>())
    {
        const auto at = std::find(order.begin(), order.end(), button->ClassName());
        const auto index = static_cast<std::size_t>(at - order.begin());
        // A lower index wins: with ClosePopupButton (8) already chosen, CloseButton (15) is
        // skipped. On equal ranks the first one found stays. The raycast comes last, so it runs
        // only for buttons that passed the other tests.
        if (index >= rank || !button->GetGameObject().IsActiveInHierarchy() || !button->IsInteractable() ||
            !button->IsHandlerRegistered() || !IsOnTop(button->GetGameObject()))
        {
            continue;
        }
        chosen = button;
        rank = index;
    }
    if (chosen != nullptr)
    {
        // The reference needs no null check here: IsInteractable was true, which requires a live
        // toolkit button.
        chosen->m_Button.Get()->Press();
        return true;
    }
    const Data::CanvasType screen = interfaces->CurrentCanvasType();
    const Data::PopupType popup = interfaces->CurrentPopupType();
    // The departure's overview has no button back: it goes back to the destinations it came from.
    if (screen == Data::CanvasType::Overview && popup == Data::PopupType::Null)
    {
        interfaces->ChangeCanvas(Data::CanvasType::Destination);
        return true;
    }
    // Loading without a popup gives no answer, while Loading under a popup other than LeaveGame
    // still gets the question.
    if (screen == Data::CanvasType::Null || popup == Data::PopupType::LeaveGame ||
        (screen == Data::CanvasType::Loading && popup == Data::PopupType::Null))
    {
        return false;
    }
    interfaces->OpenPopup(Data::PopupType::LeaveGame);
    return true;
}

} // namespace Brelto::Tidewake::Interfaces
