#pragma once

#include <initializer_list>
#include <vector>

namespace Engine
{

// A keyframed curve: cubic Hermite segments between keys, each key with its own in and out tangents
// (slopes in value per unit of time). Outside the first and last key the curve holds their values.
class AnimationCurve
{
public:
    struct Key
    {
        float m_Time = 0.0f;
        float m_Value = 0.0f;
        float m_InTangent = 0.0f;
        float m_OutTangent = 0.0f;
    };

    // The default easing of the game: a straight line from (0, 0) to (1, 1).
    AnimationCurve();
    AnimationCurve(std::initializer_list<Key> keys);
    explicit AnimationCurve(std::vector<Key> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: slow start, slow end.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float value);

    float Evaluate(float time) const;

    // Keeps the keys ordered by time; returns the index of the new key.
    int AddKey(const Key& key);
    const std::vector<Key>& Keys() const { return m_Keys; }

private:
    void SortKeys();
    std::vector<Key> m_Keys;
};

} // namespace Engine
