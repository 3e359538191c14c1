#include "app/MonkeyPlayer.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Input/Input.h"
#include "engine/UI/RectTransform.h"
#include "game/Interfaces/BaseInterfaceButton.h"
#include "game/Interfaces/InterfaceManager.h"

#include <array>
#include <sstream>
#include <vector>

namespace Tidewake::App
{

namespace
{
// Texts a player might type into a name field, and some they should not be able to break it with.
constexpr std::array<const char*, 8> TEXTS{
    "Sea Breeze",        "Écume", "⛵🌊", "a", "<sprite name=\"Coin\">", "\xFF\xFE broken",
    "{\"m_BoatsData\":", "\"; --"};

glm::vec2 ReferenceOf(const Engine::UI::RectTransform& rect, const Engine::Input& input)
{
    const glm::vec2 screen = rect.LocalToScreen(rect.LocalRect().Center());
    const glm::vec2 window(screen.x, static_cast<float>(input.GetScreenSize().y) - screen.y);
    return input.ScreenToReference(window);
}
} // namespace

bool MonkeyPlayer::TapButton(Engine::Scene& scene, Engine::Input& input)
{
    std::vector<std::pair<Brelto::Tidewake::Interfaces::BaseInterfaceButton*, Engine::UI::RectTransform*>>
        buttons;
    for (auto* button : scene.FindObjectsOfType<Brelto::Tidewake::Interfaces::BaseInterfaceButton>())
    {
        auto* rect = button->GetGameObject().GetComponent<Engine::UI::RectTransform>();
        if (rect != nullptr && button->GetGameObject().IsActiveInHierarchy() && button->IsInteractable() &&
            button->IsHandlerRegistered())
        {
            buttons.emplace_back(button, rect);
        }
    }
    if (buttons.empty())
    {
        return false;
    }
    const auto& [button, rect] =
        buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(m_Random)];
    ++m_Counts[std::string("tap ") + std::string(button->ClassName())];
    input.InjectTap(ReferenceOf(*rect, input));
    return true;
}

void MonkeyPlayer::TypeText(Engine::Input& input)
{
    const int choice = std::uniform_int_distribution<int>(0, 9)(m_Random);
    if (choice < 6)
    {
        input.OnText(
            TEXTS[static_cast<std::size_t>(choice + std::uniform_int_distribution<int>(0, 2)(m_Random))]);
    }
    else if (choice < 8)
    {
        input.OnKey(Engine::Key::Backspace);
    }
    else
    {
        input.OnKey(Engine::Key::Return);
    }
    ++m_Counts["type"];
}

MonkeyPlayer::Pause MonkeyPlayer::Act(Engine::Scene& scene, Engine::Input& input)
{
    --m_Remaining;
    if (const auto* interfaces = Brelto::Tidewake::Interfaces::InterfaceManager::Instance())
    {
        ++m_Screens[std::to_string(static_cast<int>(interfaces->CurrentCanvasType()))];
    }
    const float roll = Uniform(0.0f, 1.0f);
    if (input.IsTextInputActive() && roll < 0.5f)
    {
        TypeText(input);
        return {1, 0.0f, false};
    }
    if (roll < 0.7f && TapButton(scene, input))
    {
        return {2, Uniform(0.0f, 0.3f), false};
    }
    const glm::vec2 size = Engine::Input::REFERENCE_SIZE;
    const glm::vec2 at(Uniform(0.0f, size.x), Uniform(0.0f, size.y));
    if (roll < 0.8f)
    {
        ++m_Counts["tap anywhere"];
        input.InjectTap(at);
        return {2, 0.0f, false};
    }
    if (roll < 0.9f)
    {
        ++m_Counts["drag"];
        input.InjectDrag(at, glm::vec2(Uniform(0.0f, size.x), Uniform(0.0f, size.y)), Uniform(0.05f, 0.8f));
        return {0, 0.0f, true};
    }
    if (roll < 0.95f)
    {
        ++m_Counts["pinch"];
        input.InjectPinch(Uniform(-400.0f, 400.0f) * static_cast<float>(input.GetScreenSize().y) / size.y);
        return {1, 0.0f, false};
    }
    ++m_Counts["wait"];
    return {0, Uniform(0.1f, 4.0f), false};
}

std::string MonkeyPlayer::Summary() const
{
    std::ostringstream line;
    line << "monkey:";
    for (const auto& [kind, count] : m_Counts)
    {
        line << " " << kind << "=" << count;
    }
    line << " | screens (canvas type=actions):";
    for (const auto& [screen, count] : m_Screens)
    {
        line << " " << screen << "=" << count;
    }
    return line.str();
}

} // namespace Tidewake::App
