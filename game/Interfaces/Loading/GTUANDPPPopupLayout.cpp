/*
 * Builds the consent gate and the two text panels that open over it. BuildLayout creates the
 * popup, fills its body from top to bottom and stores references to the parts that Show and Hide
 * work on later. The link rows and close buttons are tied to the panels only through their
 * classes' static events, which the popup subscribes to while it is shown. BuildTextPanel is
 * shared, so it takes the owner and the card as arguments.
 */
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Toggle.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Loading/AcceptGTUButton.h"
#include "game/Interfaces/Loading/CloseGTUButton.h"
#include "game/Interfaces/Loading/ClosePPButton.h"
#include "game/Interfaces/Loading/GTUANDPPPopup.h"
#include "game/Interfaces/Loading/OpenGTUButton.h"
#include "game/Interfaces/Loading/OpenPPButton.h"

namespace Brelto::Tidewake::Interfaces
{

using Engine::GameObject;

// The full text of the terms or of the privacy policy, over the whole card, with its own close button.
template <typename CloseT>
GTUANDPPPopup::SubPanel GTUANDPPPopup::BuildTextPanel(LayoutKit& kit, BaseInterface& popup, GameObject& card,
                                                      const char* name, const std::string& titleKey,
                                                      const std::string& textKey)
{
    // The caller gets a panel without show or hide transitions, so OpenSubPanel and CloseSubPanel
    // switch it at once unless the caller sets them.
    GTUANDPPPopup::SubPanel panel;
    GameObject& root = LayoutKit::Stretch(kit.Node(card, name));
    LayoutKit::Panel(root, Style::PANEL, Style::RADIUS);
    kit.TextNode(root, "Title", titleKey, Style::TITLE.Sized(56.0f), Style::INK, {0.5f, 1.0f}, {0.0f, -96.0f},
                 {700.0f, 112.0f});
    kit.RoundButton<CloseT>(root, popup, "mdi-close", {1.0f, 1.0f}, {-80.0f, -80.0f}, Style::CLOSE_BUTTON);
    // The view fills the panel up to the margins, with a deeper inset at the top that keeps the
    // title and the close button clear of the scrolling text.
    GameObject& view = LayoutKit::Stretch(kit.Node(root, "ScrollView"), {Style::MARGIN, Style::MARGIN},
                                          {Style::MARGIN, Style::POPUP_TITLE_BAND});
    LayoutKit::Panel(view, Style::SURFACE, Style::RADIUS_SMALL);
    const auto scroll = kit.ScrollView(view, 2400.0f, 32.0f);
    // The text keeps clear of the white panel's rounded edges.
    GameObject& body = LayoutKit::Stretch(kit.Node(*scroll.m_Content, "Text"), {40.0f, 0.0f}, {40.0f, 32.0f});
    auto& text = LayoutKit::Label(body, textKey, Style::BODY.Sized(34.0f), Style::INK,
                                  Engine::UI::TextAlignment::Left);
    // A text shorter than the scroll content starts at its top instead of floating in the middle.
    text.m_VerticalAlignment = Engine::UI::TextVerticalAlignment::Top;
    // Scrolling starts locked, the same state CloseSubPanel leaves behind; OpenSubPanel unlocks
    // it.
    scroll.m_Scroll->m_Horizontal = false;
    scroll.m_Scroll->m_Vertical = false;
    // The panel keeps references to these parts because the open and close methods reach them
    // through it alone.
    panel.m_Root = root.SelfRef();
    panel.m_ScrollRect = scroll.m_Scroll->SelfRef<Engine::UI::ScrollRect>();
    panel.m_Content = LayoutKit::Rect(*scroll.m_Content).SelfRef<Engine::UI::RectTransform>();
    // The panel covers the whole card, so it must start hidden or it would lie over the gate.
    root.SetActive(false);
    return panel;
}

// The template's body is in this file only, so other files can link just the versions instantiated
// here. A further close button class needs its own line like these two.
template GTUANDPPPopup::SubPanel GTUANDPPPopup::BuildTextPanel<CloseGTUButton>(LayoutKit&, BaseInterface&,
                                                                               GameObject&, const char*,
                                                                               const std::string&,
                                                                               const std::string&);
template GTUANDPPPopup::SubPanel GTUANDPPPopup::BuildTextPanel<ClosePPButton>(LayoutKit&, BaseInterface&,
                                                                              GameObject&, const char*,
                                                                              const std::string&,
                                                                              const std::string&);

namespace
{

// A card-wide row that opens one of the two texts.
template <typename ButtonT>
void LinkRow(LayoutKit& kit, GTUANDPPPopup& popup, GameObject& body, const char* key, const char* icon,
             float y)
{
    // The offset y counts from the body's top edge, so rows further down take a more negative
    // value.
    GameObject& node = kit.PlacedNode(body, "LinkRow", {0.5f, 1.0f}, {0.0f, y}, {840.0f, 136.0f});
    // The button sits on the row's own node, so the whole row answers a press, not just its label
    // or chevron.
    kit.Button<ButtonT>(node, popup, Style::SURFACE, 28.0f);
    kit.Icon(node, icon, Style::ACCENT, {0.0f, 0.5f}, {72.0f, 0.0f}, 64.0f);
    kit.TextNode(node, "Label", key, Style::BODY_BOLD, Style::INK, {0.0f, 0.5f}, {400.0f, 0.0f},
                 {560.0f, 96.0f}, Engine::UI::TextAlignment::Left);
    kit.Icon(node, "mdi-chevron-right", Style::ACCENT, {1.0f, 0.5f}, {-64.0f, 0.0f}, 64.0f);
}
} // namespace

void GTUANDPPPopup::BuildLayout(LayoutKit& kit)
{
    LayoutKit::PopupParts parts;
    auto& popup = kit.Popup<GTUANDPPPopup>(Data::PopupType::GTUANDPP, "GTU_Title", 1320.0f, false, parts);
    GameObject& body = *parts.m_Body;
    // The notice and the welcome take the same place and size; Show turns exactly one of them on,
    // so they don't overlap.
    GameObject& notice = kit.PlacedNode(body, "UpdateNotice", {0.5f, 1.0f}, {0.0f, -56.0f}, {840.0f, 96.0f});
    LayoutKit::Panel(notice, Style::HIGHLIGHT.WithAlpha(0.3f), Style::RADIUS_SMALL, false, false);
    kit.TextNode(notice, "Text", "GTU_Update", Style::BODY_MEDIUM.Sized(34.0f), Style::INK, {0.5f, 0.5f},
                 {0.0f, 0.0f}, {780.0f, 88.0f});
    popup.m_GTUANDPPUpdate = notice.SelfRef();
    GameObject& welcome = kit.TextNode(body, "Welcome", "GTU_Welcome", Style::HEADING.Sized(44.0f),
                                       Style::ACCENT, {0.5f, 1.0f}, {0.0f, -56.0f}, {840.0f, 96.0f});
    popup.m_GTUANDPPWelcome = welcome.SelfRef();
    kit.TextNode(body, "Intro", "GTU_Intro", Style::BODY.Sized(38.0f), Style::INK, {0.5f, 1.0f},
                 {0.0f, -240.0f}, {840.0f, 200.0f});
    // The rows are 592 - 432 = 160 apart and 136 high, which leaves a gap of 24 between them.
    LinkRow<OpenGTUButton>(kit, popup, body, "GTU_Terms", "mdi-file-document", -432.0f);
    LinkRow<OpenPPButton>(kit, popup, body, "GTU_Privacy", "mdi-shield-outline", -592.0f);

    GameObject& consent = kit.PlacedNode(body, "ConsentRow", {0.5f, 1.0f}, {0.0f, -780.0f}, {840.0f, 160.0f});
    kit.TextNode(consent, "Label", "GTU_Analytics", Style::BODY.Sized(36.0f), Style::INK, {0.0f, 0.5f},
                 {300.0f, 0.0f}, {600.0f, 150.0f}, Engine::UI::TextAlignment::Left);
    // Show sets this switch from the saved consent and Hide reads it back, so without the
    // reference each closing would save a refusal.
    popup.m_EnableDisableAnalytics =
        kit.Switch(consent, {1.0f, 0.5f}, {-90.0f, 0.0f}).SelfRef<Engine::UI::Toggle>();

    kit.PillButton<AcceptGTUButton>(body, popup, "GTU_Accept", {0.5f, 0.0f}, {0.0f, 80.0f});
    // The text panels are children of the card, not of the body, so that they cover the title and
    // the accept button too. Both are built after the body's contents.
    popup.m_GTU =
        BuildTextPanel<CloseGTUButton>(kit, popup, *parts.m_Card, "TermsPanel", "GTU_Terms", "GTU_TermsText");
    popup.m_PP = BuildTextPanel<ClosePPButton>(kit, popup, *parts.m_Card, "PrivacyPanel", "GTU_Privacy",
                                               "GTU_PrivacyText");
}

} // namespace Brelto::Tidewake::Interfaces
