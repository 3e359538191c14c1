/*
 * Builds the name popup from top to bottom: the explanation, the name field, a line with the rule
 * on the left and the count on the right, and the confirm button. The nodes that change later are
 * stored as refs in the popup for its handlers. The confirm button carries an enabled and a
 * disabled face, and ManageVisual is told which state to show.
 */
#include "engine/UI/InputField.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Kit/LocalizedNodes.h"
#include "game/Interfaces/Kit/NameField.h"
#include "game/Interfaces/Profile/ChangeBoatNamePopup.h"
#include "game/Interfaces/Profile/ValidateBoatNameButton.h"
#include "game/Interfaces/Profile/ValidateBoatNameVisual.h"
#include "game/Tools/LocalizationDynamic.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::GameObject;
using Engine::UI::TextAlignment;

// One face of the confirm button, over the whole button.
GameObject& ValidateFace(LayoutKit& kit, GameObject& button, const std::string& name, Engine::Color face,
                         Engine::Color text, glm::vec2 size)
{
    // Stretched over the button, with a corner radius of half the height for round ends: 72 for a
    // height of 144.
    GameObject& node = LayoutKit::Stretch(kit.Node(button, name));
    LayoutKit::Panel(node, face, size.y * 0.5f, false, false);
    kit.TextNode(node, "Label", "ChangeBoatName_Validate", Style::BUTTON, text, {0.5f, 0.5f}, {0.0f, 0.0f},
                 size - glm::vec2(48.0f, 16.0f));
    return node;
}
} // namespace

void ChangeBoatNamePopup::BuildLayout(LayoutKit& kit)
{
    LayoutKit::PopupParts parts;
    auto& popup = kit.Popup<ChangeBoatNamePopup>(Data::PopupType::ChangeBoatName, "ChangeBoatName_Title",
                                                 780.0f, true, parts);
    GameObject& body = *parts.m_Body;
    kit.TextNode(body, "Text", "ChangeBoatName_Text", Style::BODY, Style::INK_SOFT, {0.5f, 1.0f},
                 {0.0f, -56.0f}, {840.0f, 96.0f});

    NameField::Look nameLook;
    nameLook.m_Text = Style::BODY_BOLD.Sized(44.0f);
    nameLook.m_Placeholder = Style::BODY.Sized(40.0f);
    // Clear of the pencil at the field's right end.
    nameLook.m_TextOffset = {-36.0f, 0.0f};
    // Shifted 36 to the left, the box runs from 392 left of the field's centre to 320 right of it,
    // which leaves 72 units more on the pencil's side.
    nameLook.m_TextBox = {712.0f, 112.0f};
    nameLook.m_SmallestTextSize = 28.0f;
    // Show sets the same limit again from the same constant; it must stay above MAX_NAME_LENGTH
    // for the too long state to be reachable.
    nameLook.m_CharacterLimit = FIELD_CHARACTER_LIMIT;
    auto& field =
        NameField::Build(kit, body, {0.5f, 1.0f}, {0.0f, -192.0f}, "ChangeBoatName_Placeholder", nameLook);
    popup.m_BoatNameInputField = field.SelfRef<Engine::UI::InputField>();
    kit.Icon(field.GetGameObject(), "mdi-pencil", Style::ACCENT, {1.0f, 0.5f}, {-52.0f, 0.0f}, 48.0f);

    // No text key, since the change handler writes the count. This box spans -410 to 410 and the
    // rule's -410 to 210 on the same line, so opposite alignments keep the two texts apart.
    GameObject& length = kit.TextNode(body, "Length", "", Style::NUMBER.Sized(32.0f), Style::INK_SOFT,
                                      {0.5f, 1.0f}, {0.0f, -292.0f}, {820.0f, 48.0f}, TextAlignment::Right);
    popup.m_LengthText = LayoutKit::TextOf(length).SelfRef<Engine::UI::Text>();
    auto& rule = LocalizedNodes::Dynamic(kit, body, "Rule", "ChangeBoatName_Rule", Style::BODY.Sized(30.0f),
                                         Style::INK_SOFT, {0.5f, 1.0f}, {-100.0f, -292.0f}, {620.0f, 48.0f},
                                         TextAlignment::Left);
    // The limit is passed into the localized text, so the rule follows MAX_NAME_LENGTH.
    rule.ManageText(std::to_string(MAX_NAME_LENGTH));
    popup.m_RuleText = rule.GetGameObject().GetComponent<Engine::UI::Text>()->SelfRef<Engine::UI::Text>();

    // Shared by the button and both faces, so that they cover each other exactly.
    const glm::vec2 size{840.0f, 144.0f};
    GameObject& validateNode = kit.PlacedNode(body, "Validate", {0.5f, 0.0f}, {0.0f, 88.0f}, size);
    popup.m_ValidateBoatNameButton =
        kit.Button<ValidateBoatNameButton>(validateNode, popup, Style::PRIMARY_ACTION, size.y * 0.5f)
            .SelfRef<ValidateBoatNameButton>();
    auto& visual = validateNode.AddComponent<ValidateBoatNameVisual>();
    visual.m_EnableVisual =
        ValidateFace(kit, validateNode, "Enable", Style::PRIMARY_ACTION, Style::INK_ON_DARK, size).SelfRef();
    visual.m_DisableVisual =
        ValidateFace(kit, validateNode, "Disable", Style::TRACK, Style::INK_SOFT, size).SelfRef();
    // Starts disabled, in line with m_IsNameCorrect, until Show runs the first check.
    visual.ManageVisual(false);
    popup.m_ValidateBoatNameVisual = visual.SelfRef<ValidateBoatNameVisual>();
}

} // namespace Brelto::Tidewake::Interfaces
