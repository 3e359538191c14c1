#pragma once

namespace Brelto::Tidewake::Gameplay
{

// The four sections of a voyage day as the clock shows them: night from 00:00, morning from 06:00,
// afternoon from 12:00 and evening from 18:00. They are the sub-periods of the wind, the weather and the
// currents (the voyage clock announces them by these numbers), and the weather panel labels its columns so.
// Each section shows one row of the sky's table: the morning brings the day in, the evening takes it away.
class VoyageDaySection
{
public:
    static constexpr int COUNT = 4;

    // The rows of the sky's table: which colours a section eases from and to.
    enum class Sky
    {
        Morning, // from the night's colours (or the day's, at departure) to the day's
        Day,     // day to day
        Evening, // day to night, the light going
        Night,   // night to night
    };

    // The section of the clock hour `hour` (any real number, taken round the clock).
    static int OfHour(float hour);
    // The clock hour at which section `section` begins.
    static float StartHour(int section);
    // The sky's row that section `section` shows.
    static Sky SkyOf(int section);
    // The sun is up over the whole section (the weather icons show their day pictures).
    static bool IsDaytime(int section);
};

} // namespace Brelto::Tidewake::Gameplay
