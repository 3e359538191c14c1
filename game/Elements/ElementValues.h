#pragma once

namespace Brelto::Tidewake::Elements
{

// Performance and comfort of an element or a sum of elements; sums add each value separately.
struct ElementValues
{
    float m_PerformanceValue = 0.0f;
    float m_ComfortValue = 0.0f;

    void AddValues(const ElementValues& elementValues)
    {
        m_PerformanceValue += elementValues.m_PerformanceValue;
        m_ComfortValue += elementValues.m_ComfortValue;
    }

    bool operator==(const ElementValues&) const = default;
};

} // namespace Brelto::Tidewake::Elements
