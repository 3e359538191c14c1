#pragma once

namespace Brelto::Tidewake::Interfaces
{

// The tick a control gives while it is turned or stepped: the drop sound and a medium haptic.
class SailFeedback
{
public:
    static void PlayTick();
    // The wind and wear figures of the voyage's current day that every sail control reads.
    static int FinishDayCount();
    static float KnotSpeedRatio(float angle, int weatherIndex);
    static float WearRatio(float angle, int weatherIndex);
    // The wear ratio of a sail set at `angle`, its flogging included: the angle's own wear plus the
    // library's flogging wear times how far the sail falls short of its best angle.
    static float SailWearRatio(float angle, int weatherIndex);
    // How well a sail set at `angle` draws: its speed ratio against the best any whole-degree angle gives
    // at this wind (1 at the best angle). A wind that no angle draws on counts as drawn in full.
    static float DrawShare(float angle, int weatherIndex);
};

} // namespace Brelto::Tidewake::Interfaces
