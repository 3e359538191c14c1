/*
 * Reads one tutorial element from an asset and checks it on the way. Load takes the order number
 * and the step name, then walks the nested arrays and calls ReadStep for each innermost entry.
 * Names of steps, canvases and actions are compared with the known ones here, so a misspelt name
 * fails the read and reports its field, rather than surfacing when the tutorial runs.
 */
#include "game/Tutorial/TutorialElement.h"

#include "game/Data/EnumerationNames.h"
#include "game/Tutorial/TutorialManager.h"

#include <array>
#include <string_view>
#include <utility>

namespace Brelto::Tidewake::Tutorial
{

namespace
{
using Data::CanvasType;

// A new TutorialStep needs a row here, or Load rejects its name. The count must grow with the
// rows: a count larger than the rows would leave entries with empty names, which an empty text
// would match.
constexpr std::array<std::pair<TutorialStep, std::string_view>, 9> STEPS{{
    {TutorialStep::Null, "Null"},
    {TutorialStep::BeforeFirstSailing, "BeforeFirstSailing"},
    {TutorialStep::Maintenance, "Maintenance"},
    {TutorialStep::Improvement, "Improvement"},
    {TutorialStep::BoatShop, "BoatShop"},
    {TutorialStep::World, "World"},
    {TutorialStep::Lose, "Lose"},
    {TutorialStep::Win, "Win"},
    {TutorialStep::Mission, "Mission"},
}};

// The value that `table` gives the name `text`; a name it lacks fails the read.
template <typename Table>
typename Table::value_type::first_type ReadName(const Engine::AssetReader& reader, std::string_view field,
                                                const std::string& text, const Table& table)
{
    for (const auto& [value, name] : table)
    {
        if (name == text)
        {
            return value;
        }
    }
    // No return follows, so this function relies on Fail not coming back.
    reader.Fail(field, "names \"" + text + "\", which is not a known value");
}

// An absent or empty list gives the fallback, and any other list must hold exactly two numbers:
// [40, -20] becomes (40, -20), while [40] fails the read.
glm::vec2 Vec2(const Engine::AssetReader& reader, std::string_view field, glm::vec2 fallback)
{
    const auto values = reader.GetList<float>(field, {});
    if (values.empty())
    {
        return fallback;
    }
    if (values.size() != 2)
    {
        reader.Fail(field, "needs two numbers");
    }
    return {values[0], values[1]};
}

TutorialType ReadStep(const Engine::AssetReader& reader)
{
    TutorialType step;
    step.m_TutorialTrigger = reader.Get<std::string>("m_TutorialTrigger");
    if (step.m_TutorialTrigger.empty())
    {
        reader.Fail("m_TutorialTrigger", "is empty: a step must end on some trigger");
    }
    step.m_WaitTransitionTrigger = reader.Get<std::string>("m_WaitTransitionTrigger", "");
    step.m_LockControls = reader.Get<bool>("m_LockControls", false);
    step.m_StartTutorial = reader.GetList<std::string>("m_StartTutorial", {});
    step.m_EndTutorial = reader.GetList<std::string>("m_EndTutorial", {});
    // One loop checks both lists, carrying the field's name so that the error can point at the
    // entry, for example "m_EndTutorial[1]".
    for (const auto* field : {"m_StartTutorial", "m_EndTutorial"})
    {
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address.
        const auto& actions =
            std::string_view(field) == "m_StartTutorial" ? step.m_StartTutorial : step.m_EndTutorial;
        for (std::size_t i = 0; i < actions.size(); ++i)
        {
            if (!TutorialManager::IsAction(actions[i]))
            {
                reader.Fail(std::string(field) + "[" + std::to_string(i) + "]",
                            "names \"" + actions[i] + "\", which is not a tutorial action");
            }
        }
    }
    step.m_HasShowAnimation = reader.Get<bool>("m_HasShowAnimation", true);
    step.m_HasHideAnimation = reader.Get<bool>("m_HasHideAnimation", true);
    const auto interfaces = reader.GetList<std::string>("m_Interfaces", {});
    for (std::size_t i = 0; i < interfaces.size(); ++i)
    {
        // The order of the list is kept, and the index goes into the field name for the error.
        step.m_Interfaces.push_back(ReadName(reader, "m_Interfaces[" + std::to_string(i) + "]", interfaces[i],
                                             Data::EnumerationNames::Table<CanvasType>()));
    }
    // m_HasMessage tells a step without a message from one whose message uses the defaults: guide
    // on the right, arrow shown, lower box.
    if (reader.Has("m_Message"))
    {
        const auto message = reader.Child("m_Message");
        step.m_HasMessage = true;
        step.m_Message.m_Message = message.Get<std::string>("m_Message");
        step.m_Message.m_CharacterIsOnTheRight = message.Get<bool>("m_CharacterIsOnTheRight", true);
        step.m_Message.m_ShowMessageArrow = message.Get<bool>("m_ShowMessageArrow", true);
        step.m_Message.m_IsUp = message.Get<bool>("m_IsUp", false);
    }
    if (reader.Has("m_Indicator"))
    {
        const auto indicator = reader.Child("m_Indicator");
        step.m_HasIndicator = true;
        // An empty button name is accepted here; such an indicator does not count as pointing at a
        // button for the take-over default below.
        step.m_Indicator.m_Button = indicator.Get<std::string>("m_Button", "");
        step.m_Indicator.m_ButtonIndex = indicator.Get<int>("m_ButtonIndex", 0);
        // The member's own initial value serves as the fallback, so the default sprite is defined
        // in one place, with the type.
        step.m_Indicator.m_IndicatorSprite =
            indicator.Get<std::string>("m_IndicatorSprite", step.m_Indicator.m_IndicatorSprite);
        step.m_Indicator.m_PositionOffset = Vec2(indicator, "m_PositionOffset", {0.0f, 0.0f});
        // The asset gives a single number, stored as the z angle; x and y keep their initial
        // values.
        step.m_Indicator.m_RotationOffset.z = indicator.Get<float>("m_RotationOffset", 0.0f);
        step.m_Indicator.m_Size = Vec2(indicator, "m_Size", {1.0f, 1.0f});
    }
    const bool pointsAtButton = step.m_HasIndicator && !step.m_Indicator.m_Button.empty();
    const bool showsArrow = step.m_HasMessage && step.m_Message.m_ShowMessageArrow;
    step.m_Area = reader.Get<std::string>("m_Area", "");
    // The default depends on the message, the indicator and the area, so it must be worked out
    // after all three are read. A message that leaves out m_ShowMessageArrow gives true; one with
    // the arrow off, no button and no area gives false. A value written in the asset overrides
    // either.
    step.m_TakeOver = reader.Get<bool>("m_TakeOver", pointsAtButton || showsArrow || !step.m_Area.empty());
    return step;
}
} // namespace

TutorialElement TutorialElement::Load(const Engine::AssetReader& reader)
{
    TutorialElement element;
    element.m_OrderID = reader.Get<int>("m_OrderID");
    element.m_TutorialStep =
        ReadName(reader, "m_TutorialStep", reader.Get<std::string>("m_TutorialStep"), STEPS);
    // Sub-elements and their steps keep the order of the asset.
    for (const auto& sub : reader.Array("m_TutorialSubElements"))
    {
        TutorialSubElement subElement;
        for (const auto& step : sub.Array("m_TutorialTypes"))
        {
            subElement.m_TutorialTypes.push_back(ReadStep(step));
        }
        element.m_TutorialSubElements.push_back(std::move(subElement));
    }
    // The check is on the total, so an empty sub-element passes as long as another one holds a
    // step.
    if (element.StepCount() == 0)
    {
        reader.Fail("m_TutorialSubElements", "holds no step");
    }
    return element;
}

// Adds up the steps of all sub-elements: two of them with 3 and 2 steps give 5, and no
// sub-elements give 0.
int TutorialElement::StepCount() const
{
    int count = 0;
    for (const auto& sub : m_TutorialSubElements)
    {
        count += static_cast<int>(sub.m_TutorialTypes.size());
    }
    return count;
}

} // namespace Brelto::Tidewake::Tutorial
