#pragma once

namespace Brelto::Tidewake::Elements
{

// The boat's overall condition, as its condition bars show it: the mean over the parts in use, each part
// counting the same whatever its performance or comfort, of what each part counts for. A part as new counts
// 1, a worn one its condition but never more than WORN_PART_MAX, a broken one nothing. So a boat with parts
// to repair never shows a full bar, and one with most of its parts worn shows a bar clearly short.
class BoatCondition
{
public:
    static constexpr float WORN_PART_MAX = 0.75f;

    // What one part in the given condition (0 broken .. 1 as new) counts for.
    static float PartShare(float condition);
    // The bar's share from the sum of the parts' shares and their count; 0 without parts.
    static float Share(float partShares, int partCount);
};

} // namespace Brelto::Tidewake::Elements
