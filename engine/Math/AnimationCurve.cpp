/*
 * Holds keys sorted by time and evaluates the curve between them. The constructors and AddKey keep
 * that order, and Evaluate relies on it for its binary search. The presets differ only in the keys
 * and slopes they supply.
 */
#include "engine/Math/AnimationCurve.h"

#include <algorithm>
#include <utility>

namespace Engine
{

AnimationCurve::AnimationCurve() : m_Keys{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}} {}

AnimationCurve::AnimationCurve(std::initializer_list<Key> keys) : m_Keys(keys)
{
    SortKeys();
}

AnimationCurve::AnimationCurve(std::vector<Key> keys) : m_Keys(std::move(keys))
{
    SortKeys();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Equal times would divide by zero, so the slope falls back to flat.
    const float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float value)
{
    return AnimationCurve{{0.0f, value, 0.0f, 0.0f}};
}

void AnimationCurve::SortKeys()
{
    // A stable sort keeps keys of equal time in the order given, which decides the value on each
    // side of a step.
    std::stable_sort(m_Keys.begin(), m_Keys.end(),
                     [](const Key& a, const Key& b) { return a.m_Time < b.m_Time; });
}

int AnimationCurve::AddKey(const Key& key)
{
    // Searching for the first later key puts a new key after those of equal time, matching
    // SortKeys.
    const auto position = std::upper_bound(m_Keys.begin(), m_Keys.end(), key.m_Time,
                                           [](float time, const Key& other) { return time < other.m_Time; });
    const auto inserted = m_Keys.insert(position, key);
    return static_cast<int>(inserted - m_Keys.begin());
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_Keys.empty())
    {
        return 0.0f;
    }
    // NaN goes to the first key rather than poisoning whatever reads the value.
    if (!(time > m_Keys.front().m_Time))
    {
        return m_Keys.front().m_Value;
    }
    if (time >= m_Keys.back().m_Time)
    {
        return m_Keys.back().m_Value;
    }
    // The two returns above guarantee a key on each side, so next is neither the first key nor the
    // end.
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                       [](float t, const Key& key) { return t < key.m_Time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.m_Time - a.m_Time;
    if (span <= 0.0f)
    {
        return b.m_Value;
    }
    // The weights use t from 0 to 1, while tangents are slopes per unit of time, hence the factor
    // span on them. EaseInOut(0, 0, 10, 100) at time 2.5 gives t = 0.25 and h01 = 0.15625, so
    // 15.625.
    const float t = (time - a.m_Time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    return h00 * a.m_Value + h10 * span * a.m_OutTangent + h01 * b.m_Value + h11 * span * b.m_InTangent;
}

} // namespace Engine
