/*
 * Turns the store's notices into texts and shows them one at a time in a card. Each frame Update
 * flushes the store, collects new notices into a queue, counts down the one on show and, once its
 * time is up, brings the next one forward. The remaining time is the only sign of whether a notice
 * is showing, and the card's visibility is made to follow it at the end of each frame.
 */
#include "game/Interfaces/Kit/SaveNoticeBanner.h"

#include "engine/Core/GameObject.h"
#include "engine/Services/Localization.h"
#include "engine/Time/Time.h"
#include "engine/UI/Text.h"
#include "game/Interfaces/Kit/LayoutKit.h"

#include <algorithm>
#include <filesystem>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
constexpr float CARD_HEIGHT = 352.0f;
constexpr float BADGE_SIZE = 120.0f;

// What a player calls each saved record.
std::string RecordName(const std::string& key)
{
    const std::string textKey = "SaveRecord_" + key;
    auto& localization = Engine::Localization::Instance();
    const std::string name = localization.GetString(textKey);
    // A lookup that gives nothing, or only the text key back, means the record has no display
    // name; its raw key is shown instead.
    return name.empty() || name == textKey ? key : name;
}
std::string FileName(const std::string& where)
{
    // Only the last part of the path is shown: "a/b/save.txt" becomes "save.txt".
    return std::filesystem::path(where).filename().string();
}
} // namespace

void SaveNoticeBanner::BuildLayout(LayoutKit& kit)
{
    using Engine::GameObject;
    GameObject& canvas = kit.MakeCanvas("SaveNoticeCanvas", 40);
    GameObject& root = LayoutKit::Stretch(kit.Node(canvas, "Root"));
    // The component sits on the canvas and not on the card, so hiding the card doesn't hide the
    // object that has to show it again.
    auto& banner = canvas.AddComponent<SaveNoticeBanner>();
    // Half the card's height is part of the offset, so that its top edge, not its middle, lies one
    // spacing below the status bar.
    GameObject& card = kit.Card(root, "NoticeCard", {0.5f, 1.0f},
                                {0.0f, -(Style::STATUS_BAR + Style::SPACING + CARD_HEIGHT * 0.5f)},
                                {Style::CARD_WIDTH, CARD_HEIGHT}, Style::INK);
    kit.Badge(card, "mdi-alert", {0.0f, 0.5f}, {Style::MARGIN + BADGE_SIZE * 0.5f, 0.0f}, BADGE_SIZE, 64.0f,
              Style::WARNING, Style::INK_ON_DARK);
    // The text starts two spacings to the right of the badge, and its width leaves the same margin
    // on the right as the badge has on the left.
    const float textLeft = Style::MARGIN + BADGE_SIZE + 2.0f * Style::SPACING;
    const float textWidth = Style::CARD_WIDTH - textLeft - Style::MARGIN;
    // The position is that of the text's middle, hence the left edge plus half the width.
    GameObject& text = kit.TextNode(card, "NoticeText", "", Style::BODY.Sized(36.0f), Style::INK_ON_DARK,
                                    {0.0f, 0.5f}, {textLeft + textWidth * 0.5f, 0.0f},
                                    {textWidth, CARD_HEIGHT - 48.0f}, Engine::UI::TextAlignment::Left);
    banner.m_Card = card.SelfRef();
    banner.m_Text = LayoutKit::TextOf(text).SelfRef<Engine::UI::Text>();
    card.SetActive(false);
}

std::string SaveNoticeBanner::TextOf(const Engine::PreferenceNotice& notice)
{
    using Kind = Engine::PreferenceNotice::Kind;
    auto& localization = Engine::Localization::Instance();
    switch (notice.m_Kind)
    {
    // The copy sits beside the saved game; its name is what the player (or support) looks for.
    case Kind::StoreMovedAside:
        return localization.GetString("SaveNotice_StoreMovedAside", {FileName(notice.m_Where)});
    case Kind::RecordSetAside:
        // The record's name comes first and the file's second, the order in which the translated
        // text has to expect them.
        return localization.GetString("SaveNotice_RecordSetAside",
                                      {RecordName(notice.m_Key), FileName(notice.m_Where)});
    case Kind::ValueCorrected:
        return localization.GetString("SaveNotice_ValueCorrected");
    case Kind::SaveFailing:
        return localization.GetString("SaveNotice_SaveFailing");
    case Kind::SaveRecovered:
        return localization.GetString("SaveNotice_SaveRecovered");
    }
    return {};
}

void SaveNoticeBanner::Update()
{
    // Flushing before the notices are taken lets one raised by this flush be shown in the same
    // frame.
    Engine::Preferences::Store().Flush();
    for (const auto& notice : Engine::Preferences::TakeNotices())
    {
        // The text is fixed in the language of this moment; a notice still waiting isn't
        // translated again if the language changes.
        std::string text = TextOf(notice);
        // Several corrected values read as one notice.
        if (std::find(m_Waiting.begin(), m_Waiting.end(), text) == m_Waiting.end() &&
            !(IsShowing() && text == m_ShownText))
        {
            m_Waiting.push_back(std::move(text));
        }
    }
    // The countdown runs before the queue is looked at, so the next notice takes over in the frame
    // the last one ends and the card doesn't blink off between them.
    if (m_Remaining > 0.0f)
    {
        m_Remaining -= Engine::Time::DeltaTime();
    }
    if (m_Remaining <= 0.0f && !m_Waiting.empty())
    {
        // The shown text is kept as well, because the check for duplicates above compares new
        // notices with it.
        m_ShownText = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        m_Remaining = SHOW_SECONDS;
        if (auto* text = m_Text.Get())
        {
            text->SetText(m_ShownText);
        }
    }
    // The card is switched only when its state differs from the wanted one, not on every frame.
    if (auto* card = m_Card.Get(); card != nullptr && card->IsActiveSelf() != IsShowing())
    {
        card->SetActive(IsShowing());
    }
}

} // namespace Brelto::Tidewake::Interfaces
