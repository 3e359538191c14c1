/*
 * Builds the popup for renaming a boat, from top to bottom: an explanation, the input field, a
 * line with the rule and the length, and the confirm button. The popup is created first, and
 * references to the parts it works with later are stored in it as they are built. The confirm
 * button carries two full-size faces, and its visual component is given both before its first
 * state is set.
 */
#include "engine/UI/InputField.h"
#include "game/Interfaces/ChangeBoatNamePopup.h"
#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/LocalizedNodes.h"
#include "game/Interfaces/ValidateBoatNameButton.h"
#include "game/Interfaces/ValidateBoatNameVisual.h"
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
    // The face stretches over the button, so size only serves the corner radius and the label's
    // box: for 840 by 144 that is a radius of 72 and a label of 792 by 128.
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
    // This call receives parts to fill in, so the body can be read only after it.
    auto& popup = kit.Popup<ChangeBoatNamePopup>(Data::PopupType::ChangeBoatName, "ChangeBoatName_Title",
                                                 780.0f, true, parts);
    GameObject& body = *parts.m_Body;
    kit.TextNode(body, "Text", "ChangeBoatName_Text", Style::BODY, Style::INK_SOFT, {0.5f, 1.0f},
                 {0.0f, -56.0f}, {840.0f, 96.0f});

    GameObject& fieldNode = kit.PlacedNode(body, "Name", {0.5f, 1.0f}, {0.0f, -192.0f}, {840.0f, 128.0f});
    auto& fieldFace = LayoutKit::Panel(fieldNode, Style::FIELD, 32.0f);
    fieldFace.m_OutlineWidth = 4.0f;
    fieldFace.m_OutlineColor = Style::TRACK;
    auto& field = fieldNode.AddComponent<Engine::UI::InputField>();
    // The text box is 712 wide in a field of 840, and its shift of 36 to the left puts most of the
    // spare 128 on the right, where the pencil icon sits.
    GameObject& nameText = kit.TextNode(fieldNode, "Text", "", Style::BODY_BOLD.Sized(44.0f), Style::DEEP_SEA,
                                        {0.5f, 0.5f}, {-36.0f, 0.0f}, {712.0f, 112.0f}, TextAlignment::Left);
    // A boat's name is the player's own text: shown as typed, never read as markup.
    auto& nameLabel = LayoutKit::TextOf(nameText);
    nameLabel.m_RichText = false;
    nameLabel.m_Wrap = false;
    // With wrapping off, a long name has to shrink to stay on its one line, from 44 down to 28 at
    // the least.
    nameLabel.m_AutoSize = true;
    nameLabel.m_FontSizeMin = 28.0f;
    nameLabel.m_FontSizeMax = 44.0f;
    // The field works on this label, so the label's settings above apply to what the player types.
    field.m_TextComponent = nameLabel.SelfRef<Engine::UI::Text>();
    field.m_CharacterLimit = FIELD_CHARACTER_LIMIT;
    // Same box and alignment as the typed text, so the hint stands where the name will appear.
    GameObject& placeholder =
        kit.TextNode(fieldNode, "Placeholder", "ChangeBoatName_Placeholder", Style::BODY.Sized(40.0f),
                     Style::INK_SOFT, {0.5f, 0.5f}, {-36.0f, 0.0f}, {712.0f, 112.0f}, TextAlignment::Left);
    field.m_Placeholder = LayoutKit::TextOf(placeholder).SelfRef<Engine::UI::Graphic>();
    popup.m_BoatNameInputField = field.SelfRef<Engine::UI::InputField>();
    kit.Icon(fieldNode, "mdi-pencil", Style::SEA, {1.0f, 0.5f}, {-52.0f, 0.0f}, 48.0f);

    // Shares its height with the rule below: the length is aligned right in a box of 820, the rule
    // left in a narrower one of 620.
    GameObject& length = kit.TextNode(body, "Length", "", Style::NUMBER.Sized(32.0f), Style::INK_SOFT,
                                      {0.5f, 1.0f}, {0.0f, -292.0f}, {820.0f, 48.0f}, TextAlignment::Right);
    popup.m_LengthText = LayoutKit::TextOf(length).SelfRef<Engine::UI::Text>();
    auto& rule = LocalizedNodes::Dynamic(kit, body, "Rule", "ChangeBoatName_Rule", Style::BODY.Sized(30.0f),
                                         Style::INK_SOFT, {0.5f, 1.0f}, {-100.0f, -292.0f}, {620.0f, 48.0f},
                                         TextAlignment::Left);
    // The rule's text takes the limit from the constant, so the number shown follows
    // MAX_NAME_LENGTH. The field's own limit is a separate constant.
    rule.ManageText(std::to_string(MAX_NAME_LENGTH));
    popup.m_RuleText = rule.GetGameObject().GetComponent<Engine::UI::Text>()->SelfRef<Engine::UI::Text>();

    const glm::vec2 size{840.0f, 144.0f};
    GameObject& validateNode = kit.PlacedNode(body, "Validate", {0.5f, 0.0f}, {0.0f, 88.0f}, size);
    kit.Button<ValidateBoatNameButton>(validateNode, popup, Style::SEA, size.y * 0.5f);
    auto& visual = validateNode.AddComponent<ValidateBoatNameVisual>();
    visual.m_EnableVisual =
        ValidateFace(kit, validateNode, "Enable", Style::SEA, Style::FOAM, size).SelfRef();
    visual.m_DisableVisual =
        ValidateFace(kit, validateNode, "Disable", Style::TRACK, Style::INK_SOFT, size).SelfRef();
    // Starts in the disabled state, and only once both faces are assigned, since they are what
    // this visual has to work with.
    visual.ManageVisual(false);
    popup.m_ValidateBoatNameVisual = visual.SelfRef<ValidateBoatNameVisual>();
}

} // namespace Brelto::Tidewake::Interfaces
