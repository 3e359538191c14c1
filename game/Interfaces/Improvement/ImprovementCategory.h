#pragma once

#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Interfaces/Improvement/SectionCategory.h"

#include <glm/glm.hpp>
#include <vector>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

class GaugeImprovementController;
class ImprovementElement;
class PurchaseNotice;
class SoftBuyButton;
class HardBuyButton;
class InfoElementButton;

// One open section of the improvement screen: its elements drawn as trees in titled groups, and the
// block of the selected element (its prices, or a mark that it is owned or still locked). It listens to
// the buy buttons only while the screen shows it, and it buys only what can still be bought.
class ImprovementCategory : public SectionCategory
{
public:
    static constexpr float START_ELEMENT_Y = 50.0f;
    static constexpr float DISTANCE_ELEMENT_Y = 300.0f;
    static constexpr float DISTANCE_ELEMENT_X = 162.5f;
    static constexpr float END_OFFSET_Y = 470.0f;
    // The grid is drawn at this scale of its layout units.
    static constexpr float VISUAL_SCALE_X = 1.2f;
    static constexpr float VISUAL_SCALE_Y = 0.6f;

    Engine::Ref<Engine::UI::Text> m_SubTitle;
    Engine::Ref<Engine::UI::Text> m_ImprovementElementCount;
    Engine::Ref<GaugeImprovementController> m_GaugeImprovementController;
    // The selection block.
    Engine::Ref<Engine::UI::Text> m_ElementTitle;
    Engine::Ref<Engine::UI::Text> m_ElementBonus;
    Engine::Ref<Engine::GameObject> m_BuyPart;
    Engine::Ref<SoftBuyButton> m_SoftButtonElement;
    Engine::Ref<HardBuyButton> m_HardButtonElement;
    Engine::Ref<InfoElementButton> m_InfoElementButton;
    Engine::Ref<Engine::UI::Text> m_SoftText;
    Engine::Ref<Engine::UI::Text> m_HardText;
    Engine::Ref<Engine::GameObject> m_UnlockedPart;
    Engine::Ref<Engine::GameObject> m_LockedPart;
    Engine::Ref<Engine::UI::Text> m_LockedText;
    Engine::Ref<PurchaseNotice> m_Notice;

    // Where an element of that column and row sits in its group, and the height a group takes for an
    // element at that place, in layout units.
    static glm::vec2 ElementPosition(float columnID, float rowID);
    static float GroupHeight(float positionY);
    // "+1.5", "-0.5" or "0": a bonus value with its sign.
    static std::string BonusText(float value);

    void Initialization(Data::SectionType sectionType) override;
    void SelectElement(int ID);
    void UpdateImprovementCount();

    int LastElementID() const { return m_LastElementID; }
    std::vector<ImprovementElement*> Nodes() const;
    ImprovementElement* Node(int ID) const;

    void ImprovementElementButton_OnButtonClicked(int ID) { SelectElement(ID); }
    void SoftBuyButton_OnButtonClicked() override { Buy(false); }
    void HardBuyButton_OnButtonClicked() override { Buy(true); }
    void InfoElementButton_OnButtonClicked(int ID) override;

protected:
    // A tap on a node selects it; the nodes stop with the section.
    void SubscribeOwn(std::vector<Engine::Subscription>& subscriptions) override;
    void StopElements() override;

private:
    void BuildTree();
    // `confirmed`: the player said yes to a dear price (PurchaseConfirmation).
    void Buy(bool hard, bool confirmed = false);
    void UnlockElement();
    bool IsOwned(int ID) const;

    int m_LastElementID = 0;
    std::vector<Engine::Ref<ImprovementElement>> m_ImprovementElements;
};

} // namespace Brelto::Tidewake::Interfaces
