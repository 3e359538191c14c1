/*
 * Turns the milestone counts of a finished voyage into markers and builds a small disc with an
 * icon for each. Compute is plain arithmetic with no scene access. Initialization clears the nodes
 * of the last run, stores the new markers and places a node per marker, keeping its reference for
 * the next Clear.
 */
#include "game/Interfaces/Voyage/Outcome/DistanceCondition.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/LayoutKit.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

// With 3 tokens to win and 2 paid, the markers stand at 0.25, 0.5 and 0.75, and the first two are
// ticked. Negative gains count as none.
std::vector<DistanceCondition::Marker> DistanceCondition::Compute(int tokenGain, int diamondGain, int tokens,
                                                                  int diamonds)
{
    std::vector<Marker> markers;
    const int g = std::max(0, tokenGain);
    const int d = std::max(0, diamondGain);
    for (int i = 1; i <= g; ++i)
    {
        markers.push_back({static_cast<float>(i) / static_cast<float>(g + 1), false, i <= tokens});
    }
    for (int i = 1; i <= d; ++i)
    {
        // The last diamond stands exactly at the harbour.
        markers.push_back(
            {i == d ? 1.0f : static_cast<float>(i) / static_cast<float>(d), true, i <= diamonds});
    }
    return markers;
}

void DistanceCondition::Clear()
{
    for (const auto& ref : m_Objects)
    {
        if (Engine::GameObject* object = ref.Get())
        {
            // Hidden first, so an old marker can't show beside its replacement should the
            // destruction take effect later.
            object->SetActive(false);
            GetScene().Destroy(*object);
        }
    }
    m_Objects.clear();
}

void DistanceCondition::Initialization(int tokenGain, int diamondGain, int tokens, int diamonds)
{
    Clear();
    m_Markers = Compute(tokenGain, diamondGain, tokens, diamonds);
    auto* interfaces = InterfaceManager::Instance();
    // The markers are stored by now, so Markers() answers even when no nodes can be built.
    if (interfaces == nullptr)
    {
        return;
    }
    LayoutKit kit(GetScene(), *interfaces);
    for (const Marker& marker : m_Markers)
    {
        Engine::GameObject* root = (marker.m_IsDiamond ? m_DiamondRoot : m_TokenRoot).Get();
        if (root == nullptr)
        {
            continue;
        }
        // The row's centre is zero: on a bar of 888, a marker at 0.25 lands at -222 and one at 1
        // at 444.
        const float x = (marker.m_At - 0.5f) * m_Length;
        Engine::GameObject& node =
            kit.PlacedNode(*root, "Milestone", {0.5f, 0.5f}, {x, 0.0f}, {m_MarkerSize, m_MarkerSize});
        LayoutKit::Panel(node, marker.m_Ticked ? Style::SURFACE : Style::SURFACE.WithAlpha(0.55f),
                         m_MarkerSize * 0.5f, false, false);
        kit.Icon(node, marker.m_IsDiamond ? "Diamond" : "SkipCoin",
                 marker.m_Ticked ? Style::INK_ON_DARK : Style::INK_ON_DARK.WithAlpha(0.45f), {0.5f, 0.5f},
                 {0.0f, 0.0f}, m_MarkerSize * 0.8f);
        if (marker.m_Ticked)
        {
            const float tick = m_MarkerSize * 0.55f;
            kit.Badge(node, "mdi-check-bold", {1.0f, 1.0f}, {-tick * 0.15f, -tick * 0.15f}, tick,
                      tick * 0.75f, Style::SUCCESS, Style::INK_ON_DARK);
        }
        m_Objects.push_back(node.SelfRef());
    }
}

} // namespace Brelto::Tidewake::Interfaces
