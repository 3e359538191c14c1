/*
 * Draws one section's improvement tree, shows the details of the selected element and sells it.
 * Initialization opens the section, builds the nodes from the section's element data and selects
 * element 0; a tap on a node then leads to SelectElement. Buy checks the selected element, asks
 * for confirmation and lets the purchase call UnlockElement, which records the ownership and
 * refreshes the nodes, gauges and count. Ownership is not stored here but read from the section's
 * element manager, and m_LastElementID is the selection that these steps share.
 */
#include "game/Interfaces/Improvement/ImprovementCategory.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Services/Localization.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Data/Currencies.h"
#include "game/Data/EnumerationNames.h"
#include "game/Data/SaveAnalyticsManager.h"
#include "game/Data/SaveManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Interfaces/Buttons/HardBuyButton.h"
#include "game/Interfaces/Buttons/InfoElementButton.h"
#include "game/Interfaces/Buttons/SoftBuyButton.h"
#include "game/Interfaces/Hangar/HangarWidgets.h"
#include "game/Interfaces/Improvement/GaugeImprovementController.h"
#include "game/Interfaces/Improvement/ImprovementElement.h"
#include "game/Interfaces/Improvement/ImprovementElementButton.h"
#include "game/Interfaces/Kit/InformationPopup.h"
#include "game/Interfaces/Kit/Nodes.h"
#include "game/Interfaces/Kit/Purchase.h"
#include "game/Interfaces/Kit/PurchaseConfirmation.h"
#include "game/Interfaces/Kit/PurchaseNotice.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Tools/LocalizationManager.h"
#include "game/Tools/RomanConverter.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using W = HangarWidgets;

// Tolerates a label that was not set or no longer exists, so callers need no check of their own.
void SetText(const Engine::Ref<Engine::UI::Text>& ref, const std::string& value)
{
    if (Engine::UI::Text* text = ref.Get())
    {
        text->m_Text = value;
    }
}

// Space kept at the top of each panel for its title, which is centred 56 down and 64 high and so
// ends at 88.
constexpr float GROUP_TITLE = 104.0f;
constexpr float GROUP_GAP = 32.0f;
// Has to equal SIZE in ImprovementElement::Create; otherwise positions and panel heights no longer
// fit the drawn discs.
constexpr float NODE_SIZE = 136.0f;
} // namespace

// Gives unscaled layout units: column 0 is at x 0, and y is negative because rows go down from the
// top. BuildTree applies the visual scale and centres the columns.
glm::vec2 ImprovementCategory::ElementPosition(float columnID, float rowID)
{
    return {DISTANCE_ELEMENT_X * columnID, -(START_ELEMENT_Y + DISTANCE_ELEMENT_Y * rowID)};
}

float ImprovementCategory::GroupHeight(float positionY)
{
    return std::abs(positionY) + END_OFFSET_Y;
}

// Zero is returned without a sign. For other values the magnitude is formatted first and the sign
// is added separately, so the formatter never sees a negative number.
std::string ImprovementCategory::BonusText(float value)
{
    if (value == 0.0f)
    {
        return "0";
    }
    return Tools::LocalizationManager::WithSign(HangarWidgets::NumberText(std::abs(value)), value < 0.0f);
}

// Leaves out references whose node is gone, so an index into this result may not match one into
// m_ImprovementElements.
std::vector<ImprovementElement*> ImprovementCategory::Nodes() const
{
    std::vector<ImprovementElement*> nodes;
    for (const auto& ref : m_ImprovementElements)
    {
        if (ImprovementElement* node = ref.Get())
        {
            nodes.push_back(node);
        }
    }
    return nodes;
}

// Returns null for an ID that has no live node; callers rely on this to ignore such an ID.
ImprovementElement* ImprovementCategory::Node(int ID) const
{
    for (ImprovementElement* node : Nodes())
    {
        if (node->ID() == ID)
        {
            return node;
        }
    }
    return nullptr;
}

// Looks the section up at each call, so the answer already includes an element unlocked a moment
// ago. A section without a manager owns nothing.
bool ImprovementCategory::IsOwned(int ID) const
{
    const auto* section = Elements::ElementManager::GetElementManager(m_SectionType);
    if (section == nullptr)
    {
        return false;
    }
    const auto& owned = section->GetImprovements();
    return std::find(owned.begin(), owned.end(), ID) != owned.end();
}

void ImprovementCategory::Initialization(Data::SectionType sectionType)
{
    // Comes first because BuildTree and the count below read m_SectionType instead of the
    // argument.
    Open(sectionType);
    // SelectElement returns early if element 0 has no node; without this reset the ID selected in
    // the previous section would then remain.
    m_LastElementID = 0;
    SetText(m_SubTitle, Engine::Localization::Instance().GetString(
                            "Section_" + Data::EnumerationNames::Name(sectionType)));
    if (GaugeImprovementController* gauges = m_GaugeImprovementController.Get())
    {
        gauges->InitializationSection(sectionType, false);
    }
    BuildTree();
    UpdateImprovementCount();
    // Needs the nodes, so it has to follow BuildTree.
    SelectElement(0);
    Listen(true);
}

// Works in passes over the section's elements: measure each group, stack the group panels, compute
// every placement, draw the links, then create the nodes. The passes skip the same elements, those
// whose group index is outside the list of keys, so sizes and placements agree.
void ImprovementCategory::BuildTree()
{
    Engine::GameObject* content = ClearContent();
    if (content == nullptr)
    {
        return;
    }
    m_ImprovementElements.clear();
    const auto* section = Elements::ElementManager::GetElementManager(m_SectionType);
    if (section == nullptr)
    {
        return;
    }
    const auto& keys = section->GetGroupsKey();
    const auto& elements = section->GetElements();
    // Each group's extent first: its panel's height follows the element placed last in it.
    std::vector<float> drawnHeights(keys.size(), 0.0f);
    std::vector<float> maxColumns(keys.size(), 0.0f);
    for (const auto& element : elements)
    {
        const auto data = element->_ElementImprovementData();
        if (data.m_GroupIndex < 0 || static_cast<std::size_t>(data.m_GroupIndex) >= keys.size())
        {
            continue;
        }
        const auto group = static_cast<std::size_t>(data.m_GroupIndex);
        const float y = ElementPosition(data.m_ColumnID, data.m_RowID).y;
        // With a scaled row offset of 200 the panel is 104 + 200 + 136 + 56 = 496 high. The node's
        // centre is then placed at 104 + 200 + 68 - 24 = 348, so its disc ends at 416, 80 above
        // the panel's edge.
        drawnHeights[group] = GROUP_TITLE + std::abs(y) * VISUAL_SCALE_Y + NODE_SIZE + 56.0f;
        // The widest column is kept so that the group can be centred once all its elements are
        // known.
        maxColumns[group] = std::max(maxColumns[group], data.m_ColumnID);
    }
    LayoutKit kit = W::RuntimeKit(GetScene());
    std::vector<Engine::GameObject*> groups;
    float top = 0.0f;
    for (std::size_t g = 0; g < keys.size(); ++g)
    {
        Engine::GameObject& panel = kit.Node(*content, "ImprovementGroups");
        auto& rect = *panel.GetComponent<Engine::UI::RectTransform>();
        // Anchored to both top corners with a pivot at the top: a width delta of 0 makes the panel
        // as wide as the content, and the negative y moves it down by the panels above.
        rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect.m_Pivot = {0.5f, 1.0f};
        rect.m_SizeDelta = {0.0f, drawnHeights[g]};
        rect.m_AnchoredPosition = {0.0f, -top};
        LayoutKit::Panel(panel, Style::SURFACE, Style::RADIUS, true, false);
        auto& title = HangarWidgets::Text(kit, panel, keys[g], Style::HEADING.Sized(40.0f), Style::INK,
                                          {0.5f, 1.0f}, {0.0f, -56.0f}, {880.0f, 64.0f});
        title.m_AutoSize = true;
        title.m_FontSizeMin = 28.0f;
        title.m_FontSizeMax = 40.0f;
        groups.push_back(&panel);
        // Panels 400 and 300 high start at 0 and 432, and the content becomes 764 high, including
        // the gap after the last one.
        top += drawnHeights[g] + GROUP_GAP;
    }
    auto* contentRect = content->GetComponent<Engine::UI::RectTransform>();
    contentRect->m_SizeDelta.y = top;
    // Puts the list back at its top, since the content may still be scrolled from an earlier
    // section.
    contentRect->m_AnchoredPosition.y = 0.0f;

    const auto& owned = section->GetImprovements();
    const auto isOwned = [&](int id)
    {
        return std::find(owned.begin(), owned.end(), id) != owned.end();
    };
    // m_Parent is an index into placements, or -1 for none. The last loop adds one node per
    // placement in the same order, so the index also works for m_ImprovementElements.
    struct Placement
    {
        std::shared_ptr<const Elements::ElementScriptableObject> m_Element;
        std::size_t m_Group = 0;
        glm::vec2 m_Position{0.0f};
        int m_Parent = -1;
    };
    std::vector<Placement> placements;
    for (const auto& element : elements)
    {
        const auto data = element->_ElementImprovementData();
        if (data.m_GroupIndex < 0 || static_cast<std::size_t>(data.m_GroupIndex) >= groups.size())
        {
            continue;
        }
        Placement placement;
        placement.m_Element = element;
        placement.m_Group = static_cast<std::size_t>(data.m_GroupIndex);
        const glm::vec2 layout = ElementPosition(data.m_ColumnID, data.m_RowID);
        // Subtracting half the widest column centres the group on its panel: with columns 0 to 2,
        // they land one step left, in the middle and one step right. Links and nodes are both
        // anchored at the panel's top centre, so they use this position unchanged.
        placement.m_Position = {
            (layout.x - DISTANCE_ELEMENT_X * maxColumns[placement.m_Group] * 0.5f) * VISUAL_SCALE_X,
            -(GROUP_TITLE + std::abs(layout.y) * VISUAL_SCALE_Y + NODE_SIZE * 0.5f - 24.0f)};
        // The parent is the first element placed before whose asset is the prerequisite.
        for (std::size_t p = 0; p < placements.size() && data.m_UnlockableElement; ++p)
        {
            // Only elements already placed are searched, so a prerequisite has to be listed before
            // the elements that depend on it. If it isn't found, the element gets no parent and no
            // link.
            if (placements[p].m_Element == data.m_UnlockableElement)
            {
                placement.m_Parent = static_cast<int>(p);
                break;
            }
        }
        placements.push_back(placement);
    }
    // The links from parent to child first, so that the nodes are drawn over them.
    for (const Placement& placement : placements)
    {
        // Positions are relative to a group's own panel, so a link between two groups can't be
        // computed from them. A parent in another group still decides whether the element is
        // locked.
        if (placement.m_Parent < 0 ||
            placements[static_cast<std::size_t>(placement.m_Parent)].m_Group != placement.m_Group)
        {
            continue;
        }
        const glm::vec2 from = placements[static_cast<std::size_t>(placement.m_Parent)].m_Position;
        const glm::vec2 delta = placement.m_Position - from;
        // The link is a thin bar centred between both nodes, as long as their distance and turned
        // to their direction. From (0, -200) to (100, -300) it is centred at (50, -250), about 141
        // long and turned by -45 degrees.
        Engine::GameObject& link =
            LayoutKit::Place(kit.Node(*groups[placement.m_Group], "Link"), {0.5f, 1.0f},
                             (from + placement.m_Position) * 0.5f, {glm::length(delta), 10.0f});
        LayoutKit::Panel(link, Style::ACCENT.WithAlpha(0.25f), 5.0f, false, false);
        link.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(delta.y, delta.x))});
    }
    for (const Placement& placement : placements)
    {
        const auto data = placement.m_Element->_ElementImprovementData();
        // A parent's index is lower than its child's, so its node has already been created at this
        // point.
        ImprovementElement* parent =
            placement.m_Parent >= 0
                ? m_ImprovementElements[static_cast<std::size_t>(placement.m_Parent)].Get()
                : nullptr;
        ImprovementElement& node =
            ImprovementElement::Create(*groups[placement.m_Group], placement.m_Position);
        node.Initialization(placement.m_Element, data.m_ID, parent);
        // An element without a parent is tested against element 0, so it shows as open once
        // element 0 is owned.
        const int parentID = parent != nullptr ? parent->ID() : 0;
        // The flags mean not owned and parent not owned. The last one is false while building and
        // true after a purchase.
        node.ManageVisual(!isOwned(data.m_ID), !isOwned(parentID), false);
        m_ImprovementElements.push_back(node.SelfRef<ImprovementElement>());
    }
}

void ImprovementCategory::StopElements()
{
    for (ImprovementElement* node : Nodes())
    {
        node->Stop();
    }
}

// The click event is shared by all element buttons and carries the ID, so one subscription covers
// the whole tree, including nodes built later.
void ImprovementCategory::SubscribeOwn(std::vector<Engine::Subscription>& subscriptions)
{
    subscriptions.push_back(ImprovementElementButton::OnButtonClicked.Subscribe(
        [this](int ID) { ImprovementElementButton_OnButtonClicked(ID); }, this));
}

// The ID is the one SelectElement last wrote into the info button.
void ImprovementCategory::InfoElementButton_OnButtonClicked(int ID)
{
    if (ImprovementElement* node = Node(ID))
    {
        InformationPopup::Open(node->Element().get());
    }
}

// Also serves as a refresh: calling it with the current ID recomputes prices and state, as after a
// purchase or when the screen is shown again. An ID without a node leaves m_LastElementID and the
// details as they were.
void ImprovementCategory::SelectElement(int ID)
{
    // Done before m_LastElementID changes, since that is the way to find the node that carries the
    // ring.
    if (ImprovementElement* previous = Node(m_LastElementID))
    {
        previous->SetSelector(false);
    }
    ImprovementElement* node = Node(ID);
    if (node == nullptr)
    {
        return;
    }
    node->SetSelector(true);
    m_LastElementID = ID;
    if (InfoElementButton* info = m_InfoElementButton.Get())
    {
        info->m_ID = ID;
    }
    const auto& element = node->Element();
    const auto data = element->_ElementImprovementData();
    const auto global = element->_ElementGlobalData();
    const auto& localization = Engine::Localization::Instance();
    SetText(m_ElementTitle, localization.GetString(global.m_TitleKey) + "  " +
                                Tools::RomanConverter::IntToRoman(data.m_Rank));
    SetText(m_ElementBonus,
            localization.GetString("Improvement_Bonus", {BonusText(global.m_ElementValues.m_PerformanceValue),
                                                         BonusText(global.m_ElementValues.m_ComfortValue)}));
    // A price of 0 or less means that the element isn't sold in that currency, so its button is
    // hidden. Buy applies the same rule.
    if (auto* soft = m_SoftButtonElement.Get())
    {
        soft->GetGameObject().SetActive(data.m_SoftPrice > 0);
    }
    if (auto* hard = m_HardButtonElement.Get())
    {
        hard->GetGameObject().SetActive(data.m_HardPrice > 0);
    }
    if (Engine::UI::Text* soft = m_SoftText.Get())
    {
        soft->m_Text = HangarWidgets::CoinText(data.m_SoftPrice);
        soft->m_Color =
            HangarWidgets::PriceColor(Data::Currencies::GetSoftCurrency() >= data.m_SoftPrice, false);
    }
    if (Engine::UI::Text* hard = m_HardText.Get())
    {
        hard->m_Text = HangarWidgets::DiamondText(data.m_HardPrice);
        hard->m_Color =
            HangarWidgets::PriceColor(Data::Currencies::GetHardCurrency() >= data.m_HardPrice, true);
    }
    // Exactly one part is shown: the owned mark if the element is owned, whatever its parent's
    // state, otherwise the buttons if the parent is owned and the locked message if not.
    const bool parentOwned = IsOwned(node->ParentID());
    const bool owned = IsOwned(ID);
    SetActive(m_BuyPart, parentOwned && !owned);
    SetActive(m_UnlockedPart, owned);
    SetActive(m_LockedPart, !parentOwned && !owned);
    // The message names the parent to buy first, so it can be written only when there is a parent
    // node.
    if (!parentOwned && !owned && node->Parent() != nullptr)
    {
        SetText(m_LockedText,
                localization.GetString(
                    "Improvement_LockedBy",
                    {localization.GetString(node->Parent()->Element()->_ElementGlobalData().m_TitleKey)}));
    }
}

// Runs twice for one purchase: the button's call ends by opening the confirmation, whose callback
// calls again with confirmed set. The second call repeats all the checks, because ownership may
// have changed in between.
void ImprovementCategory::Buy(bool hard, bool confirmed)
{
    ImprovementElement* node = Node(m_LastElementID);
    PurchaseNotice* notice = m_Notice.Get();
    const auto refuse = [notice](const char* key)
    {
        if (notice != nullptr)
        {
            notice->Refuse(key);
        }
    };
    if (node == nullptr)
    {
        return;
    }
    // The buttons may still be on screen for an instant; what is owned, or behind a parent not owned, is
    // never sold.
    if (IsOwned(node->ID()))
    {
        refuse("Improvement_AlreadyOwned");
        return;
    }
    if (!IsOwned(node->ParentID()))
    {
        refuse("Improvement_ParentFirst");
        return;
    }
    const auto data = node->Element()->_ElementImprovementData();
    const int price = hard ? data.m_HardPrice : data.m_SoftPrice;
    if (price <= 0)
    {
        return;
    }
    if (!confirmed)
    {
        // The callback holds a reference instead of a bare this, because the category may be
        // destroyed before the player answers; the answer is then ignored.
        PurchaseConfirmation::Confirm(
            hard ? PurchaseConfirmation::Currency::Diamonds : PurchaseConfirmation::Currency::Coins, price,
            [self = SelfRef<ImprovementCategory>(), hard]
            {
                if (auto* category = self.Get())
                {
                    category->Buy(hard, true);
                }
            });
        return;
    }
    if (Purchase::Make(hard, price, notice, [this] { UnlockElement(); }))
    {
        // Refreshes the details once the purchase is complete, so that the price colours use the
        // balance left after paying.
        SelectElement(m_LastElementID);
    }
}

void ImprovementCategory::UnlockElement()
{
    ImprovementElement* node = Node(m_LastElementID);
    if (node == nullptr)
    {
        return;
    }
    // Has to come before the updates below: IsOwned, the gauges and the count all read the
    // ownership recorded here.
    Elements::ElementManager::UnlockElement(m_SectionType, m_LastElementID,
                                            node->Element()->GetElementTypeID());
    node->ManageVisual(false, false, true);
    // Direct children that aren't owned yet become buyable. Nodes further down stay locked, since
    // their own parent is still not owned.
    for (ImprovementElement* child : Nodes())
    {
        if (child->Parent() == node && !IsOwned(child->ID()))
        {
            child->ManageVisual(true, false, true);
        }
    }
    SelectElement(m_LastElementID);
    if (GaugeImprovementController* gauges = m_GaugeImprovementController.Get())
    {
        // Animated here, unlike in Initialization, so the bars glide from the old values to the
        // new ones.
        gauges->InitializationSection(m_SectionType, true);
    }
    UpdateImprovementCount();
    // The save manager or its analytics may be absent; the element is already unlocked by then, so
    // only the reporting is skipped.
    if (auto* save = Data::SaveManager::Instance())
    {
        if (auto* analytics = save->_SaveAnalyticsManager())
        {
            analytics->ManageHasImprovedElement(true);
            if (Elements::ElementManager::IsAllElementImproved())
            {
                analytics->ManageAllElementImproved(true);
            }
        }
    }
}

// Writes owned and total counts, for example "3 / 12".
void ImprovementCategory::UpdateImprovementCount()
{
    SetText(m_ImprovementElementCount,
            std::to_string(Elements::ElementManager::GetElementsCount(m_SectionType)) + " / " +
                std::to_string(Elements::ElementManager::GetElementsMaxCount(m_SectionType)));
}

} // namespace Brelto::Tidewake::Interfaces
