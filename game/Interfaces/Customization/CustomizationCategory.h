#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"

#include <vector>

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

class CustomizationElement;
class CustomizationScriptableObject;
class HardBuyButton;
class PurchaseNotice;
class SoftBuyButton;

// The catalogue of one kind of looks, a page of slots at a time. A look not owned shows its price and is
// bought for it (recorded as owned and applied); an owned one is applied or taken off for free. Sails and
// hull wear one look at a time, so applying one takes the other off; deck pieces add up. The boat in the
// hangar shows every change at once, and wears a look not owned while it is selected, before it is paid
// for; leaving the category or the screen gives it back the looks the player owns and applied.
class CustomizationCategory : public Engine::Component
{
public:
    std::vector<const CustomizationScriptableObject*> m_CustomizationScriptableObjects;
    Engine::Ref<Engine::UI::Text> m_SubTitle;
    std::vector<Engine::Ref<CustomizationElement>> m_Elements;
    std::vector<Engine::Ref<Engine::UI::Image>> m_Dots;
    Engine::Ref<Engine::GameObject> m_LeftButton;
    Engine::Ref<Engine::GameObject> m_RightButton;
    Engine::Ref<Engine::GameObject> m_AddButton;
    Engine::Ref<Engine::GameObject> m_RemoveButton;
    // The buy block: the look's name, its prices, and the customize panel of an owned look.
    Engine::Ref<Engine::UI::Text> m_LookTitle;
    Engine::Ref<Engine::GameObject> m_BuyVisual;
    Engine::Ref<SoftBuyButton> m_SoftBuyButton;
    Engine::Ref<HardBuyButton> m_HardBuyButton;
    Engine::Ref<Engine::UI::Text> m_SoftText;
    Engine::Ref<Engine::UI::Text> m_HardText;
    Engine::Ref<Engine::GameObject> m_CustomizeVisual;
    Engine::Ref<PurchaseNotice> m_Notice;

    // Number of pages for n looks on pages of s slots (one page for no look).
    static int PageCount(int lookCount, int slotCount)
    {
        return slotCount > 0 ? (lookCount - 1) / slotCount + 1 : 1;
    }

    void Initialization(Data::CustomizationType type);
    // Shows the open kind again (back from another screen), on the page last shown.
    void Resume();
    void Stop();
    void Listen(bool listening);

    bool IsInitialized() const { return m_IsInitialized; }
    Data::CustomizationType Type() const { return m_Type; }
    int DotIndex() const { return m_DotIndex; }
    int DotCount() const { return m_DotCount; }
    int LastElementID() const { return m_LastElementID; }
    // The look the selected slot shows; -1 when it shows none.
    int SelectedLook() const;
    int LookCount() const;

    void ChangeElementsButton_OnButtonClicked(bool isLeft);
    void ElementButton_OnButtonClicked(int ID);
    void SoftBuyButton_OnButtonClicked() { Buy(false); }
    void HardBuyButton_OnButtonClicked() { Buy(true); }
    void AddButton_OnButtonClicked();
    void RemoveButton_OnButtonClicked();

private:
    void ManageElements();
    void ManageButtons();
    void SelectElement(int ID);
    // The selected look not owned is tried on the hangar boat as applying it would dress it; an owned
    // one, or none, shows the boat as the player dressed it.
    void PreviewSelected();
    // `confirmed`: the player said yes to a dear price (PurchaseConfirmation).
    void Buy(bool hard, bool confirmed = false);
    void Apply(int look);
    void ReadRecords();
    void LooksChanged();
    bool IsOwned(int look) const;
    bool IsApplied(int look) const;

    const CustomizationScriptableObject* m_CurrentCustomization = nullptr;
    Data::CustomizationType m_Type = Data::CustomizationType::Sail;
    int m_DotIndex = 0;
    int m_DotCount = 1;
    int m_LastElementID = 0;
    bool m_IsInitialized = false;
    std::vector<int> m_UnlockedCustomization;
    std::vector<int> m_AddedCustomization;
    std::vector<Engine::Subscription> m_Subscriptions;
};

} // namespace Brelto::Tidewake::Interfaces
