/*
 * Builds text nodes whose wording comes from a localization component on the same node. Both
 * public builders go through Target, which lays out an unbound text and puts a UITextTarget beside
 * it, then add their own component and hand it that target. The returned component is the caller's
 * handle for changing the text later.
 */
#include "game/Interfaces/Kit/LocalizedNodes.h"

#include "game/Interfaces/Kit/UITextTarget.h"
#include "game/Tools/LocalizationDynamic.h"
#include "game/Tools/LocalizationSpecificWord.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
UITextTarget& Target(LayoutKit& kit, Engine::GameObject& parent, const std::string& name,
                     Style::TextLook look, Engine::Color color, glm::vec2 anchor, glm::vec2 offset,
                     glm::vec2 box, Engine::UI::TextAlignment alignment)
{
    // The empty key keeps the kit from binding this text, so the localization component added
    // afterwards does not share it with a second binding.
    Engine::GameObject& node = kit.TextNode(parent, name, "", look, color, anchor, offset, box, alignment);
    auto& target = node.AddComponent<UITextTarget>();
    target.m_Text = LayoutKit::TextOf(node).SelfRef<Engine::UI::Text>();
    return target;
}
} // namespace

Tools::LocalizationSpecificWord& LocalizedNodes::Word(LayoutKit& kit, Engine::GameObject& parent,
                                                      const std::string& name, Style::TextLook look,
                                                      Engine::Color color, glm::vec2 anchor, glm::vec2 offset,
                                                      glm::vec2 box, Engine::UI::TextAlignment alignment)
{
    auto& target = Target(kit, parent, name, look, color, anchor, offset, box, alignment);
    auto& word = target.GetGameObject().AddComponent<Tools::LocalizationSpecificWord>();
    // Unlike Dynamic, no key is set here: the caller must still give the returned component its
    // word.
    word.SetLocalizedText(target.SelfRef<UITextTarget>());
    return word;
}

Tools::LocalizationDynamic& LocalizedNodes::Dynamic(LayoutKit& kit, Engine::GameObject& parent,
                                                    const std::string& name, const std::string& key,
                                                    Style::TextLook look, Engine::Color color,
                                                    glm::vec2 anchor, glm::vec2 offset, glm::vec2 box,
                                                    Engine::UI::TextAlignment alignment)
{
    auto& target = Target(kit, parent, name, look, color, anchor, offset, box, alignment);
    auto& dynamic = target.GetGameObject().AddComponent<Tools::LocalizationDynamic>();
    // The target goes in before the key, so the component already has a text to write to when
    // SetKey runs.
    dynamic.SetElementText(target.SelfRef<UITextTarget>());
    dynamic.SetKey(key);
    return dynamic;
}

} // namespace Brelto::Tidewake::Interfaces
