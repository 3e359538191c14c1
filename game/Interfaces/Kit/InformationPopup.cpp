/*
 * Fills the information popup from one boat element and fits the card to the rows that apply. Open
 * looks the popup up in the interface manager, has Initialization write the texts, picture and
 * figures, then asks the manager to open it. Initialization ends in StackRows, which closes the
 * gaps of hidden rows and resizes the card. The element is remembered so that Relocalize can run
 * the same filling again in another language.
 */
#include "game/Interfaces/Kit/InformationPopup.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Elements/ElementScriptableObject.h"
#include "game/Interfaces/Hangar/HangarWidgets.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Profile/InformationStatistic.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
void SetText(const Engine::Ref<Engine::UI::Text>& ref, const std::string& value)
{
    if (Engine::UI::Text* text = ref.Get())
    {
        text->m_Text = value;
    }
}
} // namespace

// The cast also gives null when the popup registered under this type is of another class.
InformationPopup* InformationPopup::Find()
{
    auto* interfaces = InterfaceManager::Instance();
    return interfaces != nullptr
               ? dynamic_cast<InformationPopup*>(interfaces->GetPopup(Data::PopupType::Information))
               : nullptr;
}

bool InformationPopup::Open(const Elements::ElementScriptableObject* element)
{
    InformationPopup* popup = Find();
    auto* interfaces = InterfaceManager::Instance();
    if (element == nullptr || popup == nullptr || interfaces == nullptr)
    {
        return false;
    }
    // Filled before opening, so the popup does not appear with the previous element's content.
    popup->Initialization(*element);
    interfaces->OpenPopup(Data::PopupType::Information);
    return true;
}

void InformationPopup::Relocalize()
{
    // Does nothing when no element has been shown yet or when the last one no longer exists.
    if (const auto element = m_Element.lock())
    {
        Initialization(*element);
    }
}

void InformationPopup::Initialization(const Elements::ElementScriptableObject& element)
{
    // A weak reference, so the popup does not keep the element alive. It is empty if no shared_ptr
    // owns the element, and Relocalize then has nothing to rewrite.
    m_Element = element.weak_from_this();
    const auto& localization = Engine::Localization::Instance();
    const auto global = element._ElementGlobalData();
    if (Engine::UI::Image* image = m_Image.Get())
    {
        image->m_Sprite = global.m_Visual;
    }
    SetText(m_LocalizationTitle, localization.GetString(global.m_TitleKey));
    SetText(m_LocalizationDescription, localization.GetString(global.m_DescriptionKey));
    SetText(m_Performance, HangarWidgets::NumberText(global.m_ElementValues.m_PerformanceValue));
    SetText(m_Comfort, HangarWidgets::NumberText(global.m_ElementValues.m_ComfortValue));
    if (InformationStatistic* row = m_StatisticDurability.Get())
    {
        row->ShowValue(element.GetWearValue());
    }
    if (InformationStatistic* row = m_StatisticWindResistance.Get())
    {
        row->ShowValue(element.GetWeatherKnotResistanceMax());
    }
    if (InformationStatistic* row = m_StatisticOptimalWind.Get())
    {
        row->ShowValue(element.GetWeatherKnotOptimal());
    }
    if (InformationStatistic* row = m_StatisticWaterCurrentResistance.Get())
    {
        row->ShowValue(element.GetCurrentKnotResistanceMax());
    }
    if (InformationStatistic* row = m_StatisticSpeed.Get())
    {
        // The true flag counts a positive figure as a gain; the fuel row below passes false for
        // the opposite.
        row->ShowSignedValue(element.GetKnotSpeed(), true, m_PositiveMaterial, m_NegativeMaterial);
    }
    // Burning more is the cost: a positive consumption is shown as a loss.
    if (InformationStatistic* row = m_StatisticFuelConsumption.Get())
    {
        row->ShowSignedValue(element.GetFuelConsumption(), false, m_PositiveMaterial, m_NegativeMaterial);
    }
    const float impacted = element.GetImpactedWearValue();
    if (Engine::GameObject* root = m_ImpactedElementRoot.Get())
    {
        root->SetActive(impacted != 0.0f);
    }
    // With no impact the root is hidden, so its old text and figure can stay as they are.
    if (impacted != 0.0f)
    {
        // The other element's name is translated first, then inserted into the translated phrase.
        SetText(m_ImpactedElement,
                localization.GetString("Information_Impacted",
                                       {localization.GetString(element.GetImpactedElementKey())}));
        if (InformationStatistic* row = m_StatisticImpactedDurability.Get())
        {
            row->ShowSignedValue(impacted, true, m_PositiveMaterial, m_NegativeMaterial);
        }
    }
    // Has to come last: it reads which rows the steps above left active.
    StackRows();
}

void InformationPopup::StackRows()
{
    float y = 0.0f;
    bool first = true;
    int shown = 0;
    for (const auto& ref : m_Rows)
    {
        Engine::GameObject* row = ref.Get();
        if (row == nullptr)
        {
            continue;
        }
        // Objects listed in m_Rows need a RectTransform, and so does the card below.
        auto* rect = row->GetComponent<Engine::UI::RectTransform>();
        if (first)
        {
            // Read only once, from the first existing row whether shown or not, so later calls
            // start from the layout's place and not from one written by an earlier stacking.
            if (!m_IsFirstRowYKnown)
            {
                m_FirstRowY = rect->m_AnchoredPosition.y;
                m_IsFirstRowYKnown = true;
            }
            y = m_FirstRowY;
            first = false;
        }
        // A hidden row takes no step. With a first place of -640 and a height of 92, showing only
        // the first and third rows puts them at -640 and -732.
        if (row->IsActiveSelf())
        {
            rect->m_AnchoredPosition.y = y;
            y -= m_RowHeight;
            ++shown;
        }
    }
    if (Engine::GameObject* card = m_Card.Get())
    {
        // Three rows of 92 add 276 to the bare height; with none shown the card keeps just that
        // height.
        card->GetComponent<Engine::UI::RectTransform>()->m_SizeDelta.y =
            m_CardHeightWithoutRows + m_RowHeight * static_cast<float>(shown);
    }
}

} // namespace Brelto::Tidewake::Interfaces
