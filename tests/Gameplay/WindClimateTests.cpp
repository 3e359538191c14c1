/*
 * Samples the game's wind and weather draws in bulk and holds them to a published climate. The
 * fixture sets a departure harbour, draws a hundred years of days through the two controllers and
 * tallies them by calendar month; the tests then compare means and shares with fixed bounds, with
 * other harbours or with the table of sea areas. Departure and destination are global, so they are
 * set before drawing and cleared in teardown. The limits for calm, fresh and strong wind come from
 * the library during set-up, before the first tally.
 */
#include "Support/GameHarness.h"
#include "engine/Prefs/PreferenceStore.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/NauticalController.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Gameplay/WeatherController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iostream>
#include <map>
#include <string>

namespace Brelto::Tidewake::Tests
{

namespace
{
// What a hundred years of forecast days give in one month, from one harbour.
struct MonthClimate
{
    // The divisor for the mean and for each share, so it has to grow by one for every day tallied.
    int m_Days = 0;
    double m_PowerSum = 0.0;
    int m_Calm = 0;         // below the first band of the library (shown as calm)
    int m_UnderFresh = 0;   // below the third band (calm or a breeze: a lull between wind spells)
    int m_StrongOrMore = 0; // from the fourth band up
    // Divided by m_AfterStrong, this gives the chance of a strong day following a strong one. Both
    // counts go to the month of the later day, so 1 February after a strong 31 January counts in
    // February.
    int m_StrongAfterStrong = 0;
    int m_AfterStrong = 0;
    std::map<std::string, int> m_Weathers; // days of each base weather, by preset name
    int m_StormUnderStrong = 0;            // storm days whose wind is not strong

    // Returns 0 for a month without days, as Share does, so an empty tally never divides by zero.
    double Mean() const { return m_Days > 0 ? m_PowerSum / m_Days : 0.0; }
    // The cast keeps the fraction: 930 days out of 3,100 give 0.3, where integer division would
    // give 0.
    double Share(int count) const { return m_Days > 0 ? static_cast<double>(count) / m_Days : 0.0; }
};

using Climate = std::array<MonthClimate, 12>;

// The published climate of every sea area and month, as tools/content/climate.py sets it out (`--cpp` prints
// these rows): mean day wind in knots, percent of calm days (under 7 kn), percent of days at 21 kn or more,
// then percent of cloudy, foggy, rainy, thundery and stormy days.
struct PublishedMonth
{
    // In knots, while the fields after it are whole percentages, which the comparison divides by
    // 100 to match the drawn shares.
    double m_Mean;
    int m_Calm;
    int m_Strong;
    int m_Cloudy;
    int m_Fog;
    int m_Rain;
    int m_Thunder;
    int m_Storm;
};

// The area name must equal the location text in the country data, since the test looks up its
// harbour by it. The months run from January at index 0.
struct PublishedArea
{
    const char* m_Area;
    std::array<PublishedMonth, 12> m_Months;
};

// clang-format off
const PublishedArea PUBLISHED[] = {
    {"Balearic", {{{13.0, 21, 16, 22, 2, 16, 2, 4}, {13.0, 21, 16, 21, 2, 15, 2, 4}, {12.5, 22, 14, 19, 2, 13, 2, 3}, {11.5, 25, 10, 16, 2, 10, 2, 2}, {10.0, 31, 5, 13, 1, 8, 3, 1}, {9.0, 36, 3, 11, 1, 6, 3, 0}, {8.5, 39, 2, 10, 1, 5, 3, 0}, {8.5, 39, 2, 11, 1, 6, 3, 0}, {10.0, 31, 5, 13, 1, 8, 7, 1}, {11.5, 25, 10, 16, 2, 10, 6, 2}, {13.0, 21, 16, 19, 2, 13, 2, 3}, {13.0, 21, 16, 21, 2, 15, 2, 4}}}},
    {"GulfOfLion", {{{16.9, 13, 32, 16, 2, 15, 1, 5}, {16.9, 13, 32, 15, 2, 14, 1, 5}, {16.9, 13, 32, 14, 2, 12, 2, 4}, {16.4, 14, 30, 12, 2, 10, 2, 3}, {14.0, 18, 20, 10, 1, 8, 3, 2}, {12.5, 22, 14, 9, 1, 6, 4, 1}, {13.0, 21, 16, 8, 1, 5, 4, 0}, {12.0, 24, 12, 9, 1, 6, 4, 1}, {12.5, 22, 14, 10, 1, 7, 7, 2}, {14.0, 18, 20, 12, 2, 10, 6, 3}, {15.9, 15, 28, 14, 2, 12, 2, 4}, {16.9, 13, 32, 15, 2, 14, 1, 5}}}},
    {"Ligurian", {{{11.2, 21, 5, 24, 3, 26, 2, 4}, {11.2, 21, 5, 23, 3, 25, 2, 4}, {10.6, 23, 4, 21, 3, 22, 2, 3}, {10.1, 26, 2, 18, 2, 18, 3, 2}, {9.1, 31, 1, 15, 2, 13, 4, 1}, {9.0, 31, 1, 13, 2, 10, 4, 0}, {9.0, 31, 1, 12, 2, 9, 4, 0}, {9.0, 31, 1, 13, 2, 10, 4, 0}, {9.1, 31, 1, 15, 2, 13, 8, 1}, {10.1, 26, 2, 18, 2, 18, 8, 2}, {11.1, 21, 5, 21, 3, 22, 8, 3}, {11.2, 21, 5, 23, 3, 25, 2, 4}}}},
    {"Bonifacio", {{{19.9, 8, 43, 22, 2, 24, 2, 9}, {19.9, 8, 43, 21, 2, 23, 2, 8}, {18.9, 9, 39, 18, 2, 19, 2, 7}, {16.9, 11, 31, 15, 2, 14, 2, 5}, {15.0, 14, 23, 12, 1, 9, 2, 3}, {16.0, 12, 27, 9, 1, 5, 2, 2}, {16.5, 11, 29, 8, 1, 4, 2, 1}, {16.0, 12, 27, 9, 1, 5, 2, 2}, {15.5, 13, 25, 11, 1, 9, 6, 3}, {16.4, 11, 29, 15, 2, 14, 6, 5}, {18.9, 9, 39, 18, 2, 19, 2, 7}, {19.9, 8, 43, 21, 2, 23, 2, 8}}}},
    {"Tyrrhenian", {{{13.0, 19, 15, 24, 2, 28, 3, 5}, {13.0, 19, 15, 23, 2, 26, 3, 5}, {12.5, 21, 13, 20, 2, 22, 3, 4}, {11.0, 25, 7, 16, 2, 16, 2, 2}, {9.5, 32, 3, 12, 1, 10, 2, 1}, {9.0, 35, 2, 9, 1, 6, 2, 0}, {9.0, 35, 2, 8, 1, 4, 2, 0}, {9.0, 35, 2, 9, 1, 6, 2, 0}, {9.5, 32, 3, 12, 1, 10, 7, 1}, {11.0, 25, 7, 16, 2, 16, 8, 2}, {12.5, 21, 13, 20, 2, 22, 8, 4}, {13.0, 19, 15, 23, 2, 26, 3, 5}}}},
    {"Alboran", {{{13.9, 18, 20, 20, 3, 18, 2, 5}, {13.9, 18, 20, 19, 3, 17, 2, 5}, {13.9, 18, 19, 18, 4, 14, 2, 4}, {13.4, 20, 17, 15, 4, 10, 2, 3}, {12.9, 21, 15, 12, 5, 5, 1, 2}, {13.4, 20, 17, 11, 6, 2, 1, 1}, {14.8, 16, 23, 10, 6, 1, 1, 0}, {14.3, 17, 21, 11, 6, 2, 1, 1}, {12.9, 21, 15, 12, 5, 5, 1, 2}, {12.9, 21, 15, 15, 4, 9, 4, 3}, {13.9, 18, 19, 18, 4, 14, 5, 4}, {13.9, 18, 20, 19, 3, 17, 2, 5}}}},
    {"CentralMed", {{{14.0, 16, 18, 24, 2, 26, 4, 6}, {14.0, 16, 18, 23, 2, 24, 4, 6}, {13.0, 18, 14, 20, 2, 20, 3, 4}, {12.0, 21, 10, 15, 2, 14, 2, 3}, {10.5, 26, 5, 11, 1, 7, 2, 2}, {10.0, 28, 4, 7, 1, 3, 1, 0}, {10.0, 28, 4, 6, 1, 1, 1, 0}, {10.0, 28, 4, 7, 1, 3, 1, 0}, {10.5, 26, 5, 10, 1, 7, 2, 1}, {12.0, 21, 10, 15, 2, 13, 6, 3}, {13.0, 18, 14, 20, 2, 20, 7, 4}, {14.0, 16, 18, 23, 2, 24, 4, 6}}}},
    {"Adriatic", {{{13.4, 25, 20, 28, 5, 32, 2, 10}, {13.4, 25, 19, 27, 5, 31, 2, 9}, {12.5, 28, 16, 24, 4, 26, 4, 8}, {11.0, 32, 11, 19, 3, 21, 5, 5}, {9.0, 41, 5, 15, 2, 16, 6, 3}, {8.5, 44, 4, 11, 1, 11, 8, 1}, {8.5, 44, 4, 10, 1, 10, 8, 0}, {8.5, 44, 4, 11, 1, 11, 8, 1}, {9.5, 38, 7, 14, 2, 15, 10, 3}, {11.0, 32, 11, 19, 3, 21, 8, 5}, {12.5, 28, 16, 24, 4, 26, 4, 8}, {13.4, 25, 19, 27, 5, 31, 2, 9}}}},
    {"Ionian", {{{13.0, 19, 15, 24, 3, 30, 4, 6}, {13.0, 19, 15, 23, 3, 28, 4, 6}, {12.0, 22, 11, 20, 2, 23, 4, 4}, {10.6, 27, 6, 15, 2, 16, 3, 3}, {9.6, 32, 3, 11, 2, 9, 2, 2}, {10.0, 30, 4, 7, 1, 4, 2, 0}, {11.0, 25, 7, 6, 1, 2, 2, 0}, {11.0, 25, 7, 7, 1, 4, 2, 0}, {10.0, 30, 4, 10, 1, 9, 2, 1}, {10.6, 27, 6, 15, 2, 16, 7, 3}, {12.0, 22, 11, 20, 2, 23, 8, 4}, {13.0, 19, 15, 23, 3, 28, 4, 6}}}},
    {"Aegean", {{{14.9, 18, 24, 26, 2, 30, 3, 6}, {14.9, 18, 24, 25, 2, 28, 3, 6}, {14.0, 20, 20, 20, 2, 23, 2, 5}, {12.0, 25, 13, 15, 1, 16, 2, 4}, {12.0, 25, 13, 10, 1, 8, 2, 2}, {15.0, 11, 22, 5, 0, 3, 1, 1}, {19.0, 7, 40, 4, 0, 1, 1, 1}, {19.0, 7, 40, 5, 0, 3, 1, 1}, {16.0, 10, 27, 9, 0, 8, 1, 2}, {14.0, 20, 21, 15, 1, 15, 5, 3}, {14.5, 19, 22, 20, 2, 23, 6, 5}, {14.9, 18, 24, 25, 2, 28, 3, 6}}}},
    {"Levant", {{{12.0, 21, 10, 24, 2, 29, 6, 4}, {12.0, 21, 10, 23, 2, 27, 6, 4}, {11.1, 24, 6, 19, 2, 22, 4, 3}, {10.1, 28, 4, 14, 2, 14, 3, 2}, {9.0, 34, 2, 8, 1, 7, 2, 1}, {9.5, 31, 3, 4, 1, 2, 0, 0}, {10.5, 26, 5, 3, 1, 0, 0, 0}, {10.5, 26, 5, 4, 1, 2, 0, 0}, {9.0, 34, 2, 8, 1, 7, 1, 1}, {8.6, 37, 2, 13, 2, 14, 6, 2}, {10.1, 28, 4, 19, 2, 22, 8, 3}, {11.6, 22, 8, 23, 2, 27, 6, 4}}}},
    {"Iberian", {{{15.9, 12, 27, 24, 3, 45, 2, 8}, {15.4, 13, 25, 24, 3, 43, 2, 7}, {14.9, 14, 22, 22, 5, 36, 2, 6}, {13.9, 16, 18, 21, 6, 26, 2, 4}, {13.4, 17, 15, 20, 8, 17, 2, 2}, {13.8, 16, 17, 18, 10, 10, 2, 1}, {14.7, 14, 21, 18, 10, 8, 2, 0}, {14.2, 15, 18, 18, 12, 10, 2, 1}, {12.4, 19, 11, 20, 8, 17, 2, 2}, {13.9, 16, 18, 21, 7, 26, 2, 4}, {14.9, 14, 22, 22, 5, 36, 2, 6}, {15.9, 12, 27, 24, 3, 43, 2, 7}}}},
    {"Biscay", {{{18.9, 9, 39, 26, 4, 52, 2, 12}, {18.4, 9, 37, 26, 4, 50, 2, 11}, {16.9, 11, 31, 26, 5, 45, 2, 9}, {14.9, 14, 22, 25, 6, 38, 3, 6}, {12.9, 18, 13, 24, 7, 32, 4, 4}, {11.9, 21, 9, 24, 8, 27, 4, 2}, {11.0, 24, 6, 24, 8, 25, 4, 1}, {11.5, 22, 8, 24, 8, 27, 4, 2}, {13.4, 17, 15, 24, 7, 32, 4, 4}, {15.4, 13, 24, 25, 6, 38, 3, 6}, {17.4, 10, 33, 26, 5, 45, 2, 9}, {18.9, 9, 39, 26, 4, 50, 2, 11}}}},
    {"Macaronesia", {{{13.0, 13, 11, 24, 0, 15, 1, 1}, {13.5, 12, 13, 25, 0, 14, 1, 1}, {14.0, 11, 15, 26, 0, 12, 1, 1}, {14.5, 10, 18, 29, 0, 8, 0, 0}, {15.5, 4, 18, 32, 0, 5, 0, 0}, {17.3, 0, 28, 33, 0, 2, 0, 0}, {19.2, 0, 41, 34, 0, 1, 0, 0}, {18.7, 0, 38, 33, 0, 2, 0, 0}, {16.3, 0, 21, 32, 0, 4, 0, 0}, {14.0, 11, 15, 29, 0, 8, 0, 0}, {13.0, 13, 11, 26, 0, 12, 1, 1}, {13.0, 13, 11, 25, 0, 14, 1, 1}}}},
    {"CapeVerde", {{{17.1, 0, 29, 18, 0, 1, 0, 0}, {17.6, 0, 32, 18, 0, 1, 0, 0}, {17.6, 0, 32, 20, 0, 1, 0, 0}, {17.1, 0, 29, 21, 0, 1, 0, 0}, {15.5, 5, 19, 22, 0, 1, 0, 0}, {14.0, 7, 11, 24, 0, 1, 0, 0}, {12.5, 17, 10, 24, 0, 1, 0, 1}, {10.6, 23, 4, 24, 0, 13, 5, 2}, {10.2, 26, 3, 22, 0, 13, 5, 3}, {11.1, 21, 5, 21, 0, 13, 5, 2}, {14.0, 13, 17, 20, 0, 1, 0, 1}, {16.7, 0, 26, 18, 0, 1, 0, 0}}}},
    {"Azores", {{{17.4, 10, 33, 28, 4, 52, 3, 10}, {17.4, 10, 33, 28, 4, 50, 3, 9}, {15.9, 12, 27, 27, 4, 44, 2, 8}, {13.9, 16, 18, 26, 5, 36, 2, 5}, {12.0, 21, 10, 25, 6, 28, 2, 3}, {10.5, 26, 5, 24, 6, 22, 1, 1}, {9.5, 31, 2, 24, 6, 20, 1, 0}, {9.5, 31, 2, 24, 6, 22, 1, 1}, {11.0, 24, 6, 25, 6, 28, 1, 3}, {13.4, 17, 16, 26, 5, 36, 2, 5}, {15.4, 13, 25, 27, 4, 44, 2, 8}, {16.9, 11, 31, 28, 4, 50, 3, 9}}}},
    {"NorthAmerica", {{{16.9, 11, 31, 26, 5, 32, 1, 10}, {16.9, 11, 31, 25, 5, 32, 2, 9}, {15.9, 12, 26, 24, 6, 30, 4, 8}, {13.9, 16, 17, 22, 9, 29, 6, 5}, {11.9, 21, 9, 20, 15, 28, 9, 3}, {10.8, 24, 5, 19, 25, 26, 11, 1}, {9.9, 28, 3, 18, 28, 26, 12, 1}, {10.1, 28, 4, 19, 20, 26, 11, 3}, {11.6, 22, 8, 20, 10, 28, 9, 6}, {13.4, 17, 16, 22, 7, 29, 7, 7}, {15.4, 13, 24, 24, 6, 30, 4, 8}, {16.4, 11, 29, 25, 5, 32, 2, 9}}}},
    {"Bermuda", {{{15.9, 11, 27, 28, 2, 40, 3, 6}, {15.9, 11, 27, 27, 2, 39, 3, 6}, {15.0, 13, 22, 26, 2, 38, 5, 4}, {13.0, 17, 13, 23, 2, 35, 6, 3}, {11.0, 23, 6, 20, 1, 32, 8, 2}, {10.0, 27, 3, 19, 1, 31, 10, 1}, {9.6, 29, 2, 18, 1, 30, 10, 2}, {9.8, 29, 4, 19, 1, 31, 10, 4}, {11.4, 23, 7, 20, 1, 32, 8, 7}, {12.6, 18, 11, 23, 2, 35, 7, 7}, {14.0, 14, 18, 26, 2, 38, 5, 6}, {15.5, 12, 24, 27, 2, 39, 3, 6}}}},
    {"Carolinas", {{{13.4, 15, 15, 24, 5, 25, 3, 4}, {13.9, 14, 17, 23, 5, 25, 5, 4}, {13.4, 15, 15, 22, 4, 27, 9, 3}, {12.5, 18, 11, 19, 3, 28, 16, 2}, {11.0, 23, 6, 16, 2, 30, 22, 1}, {10.0, 27, 3, 15, 1, 32, 26, 1}, {9.6, 29, 2, 14, 1, 32, 28, 2}, {9.9, 29, 5, 15, 1, 32, 26, 5}, {11.5, 23, 9, 16, 2, 30, 22, 9}, {12.6, 18, 11, 19, 3, 28, 16, 7}, {13.0, 17, 13, 22, 4, 27, 9, 5}, {13.4, 15, 15, 23, 5, 25, 5, 4}}}},
    {"LesserAntilles", {{{17.1, 0, 28, 16, 0, 35, 2, 0}, {17.1, 0, 28, 16, 0, 36, 2, 0}, {17.1, 0, 28, 18, 0, 38, 4, 0}, {16.0, 4, 21, 19, 0, 42, 5, 0}, {15.5, 4, 18, 20, 0, 45, 6, 0}, {16.0, 4, 21, 22, 0, 47, 8, 1}, {16.0, 4, 21, 22, 0, 48, 8, 2}, {14.0, 11, 15, 22, 0, 47, 14, 5}, {12.4, 16, 8, 20, 0, 45, 13, 8}, {11.7, 17, 5, 19, 0, 42, 11, 5}, {13.0, 13, 11, 18, 0, 38, 4, 2}, {16.6, 0, 24, 16, 0, 36, 2, 0}}}},
    {"GreaterAntilles", {{{15.5, 5, 19, 16, 0, 30, 2, 0}, {15.5, 5, 19, 16, 0, 31, 3, 0}, {15.0, 6, 16, 18, 0, 34, 4, 0}, {14.5, 6, 13, 19, 0, 38, 7, 0}, {13.5, 8, 8, 20, 0, 41, 10, 0}, {14.5, 6, 13, 22, 0, 44, 11, 1}, {15.5, 5, 19, 22, 0, 45, 12, 2}, {13.6, 12, 13, 22, 0, 44, 17, 5}, {12.0, 17, 8, 20, 0, 41, 16, 8}, {11.3, 19, 5, 19, 0, 38, 13, 5}, {12.5, 14, 9, 18, 0, 34, 4, 2}, {15.0, 6, 16, 16, 0, 31, 3, 0}}}},
    {"SouthCaribbean", {{{21.2, 0, 53, 14, 0, 15, 0, 0}, {22.2, 0, 58, 14, 0, 15, 0, 0}, {22.2, 0, 58, 15, 0, 14, 0, 0}, {20.8, 0, 50, 16, 0, 12, 0, 0}, {18.5, 2, 37, 17, 0, 11, 0, 0}, {19.0, 2, 41, 18, 0, 10, 0, 0}, {19.5, 1, 44, 18, 0, 10, 0, 0}, {17.5, 2, 30, 18, 0, 10, 0, 1}, {15.1, 4, 13, 17, 0, 11, 5, 1}, {13.6, 5, 5, 16, 0, 28, 5, 1}, {15.0, 4, 13, 15, 0, 29, 5, 0}, {20.8, 0, 50, 14, 0, 30, 0, 0}}}},
    {"WestCaribbean", {{{14.5, 9, 16, 20, 1, 20, 3, 3}, {14.5, 9, 16, 20, 1, 21, 4, 3}, {14.5, 9, 16, 20, 1, 25, 7, 2}, {14.0, 10, 14, 21, 0, 30, 12, 2}, {13.0, 11, 9, 22, 0, 35, 16, 1}, {12.5, 13, 7, 22, 0, 39, 19, 1}, {13.0, 11, 9, 22, 0, 40, 20, 2}, {11.8, 15, 5, 22, 0, 39, 19, 5}, {11.3, 19, 9, 22, 0, 35, 16, 9}, {11.4, 17, 6, 21, 0, 30, 12, 6}, {13.1, 11, 9, 20, 1, 25, 7, 4}, {14.0, 10, 14, 20, 1, 21, 4, 3}}}},
    {"EasternGulf", {{{12.5, 17, 10, 22, 6, 20, 3, 3}, {12.9, 15, 12, 22, 6, 21, 5, 3}, {13.0, 15, 12, 20, 4, 26, 11, 2}, {12.0, 18, 8, 19, 3, 31, 18, 2}, {10.5, 23, 4, 18, 2, 36, 26, 1}, {9.1, 31, 1, 16, 0, 41, 32, 1}, {8.7, 35, 2, 16, 0, 42, 34, 2}, {9.0, 35, 5, 16, 0, 41, 32, 5}, {10.8, 26, 9, 18, 1, 37, 26, 9}, {12.2, 18, 8, 19, 3, 31, 19, 6}, {12.5, 17, 10, 20, 4, 26, 11, 4}, {12.5, 17, 10, 22, 6, 21, 5, 3}}}},
    {"NorthernGulf", {{{12.9, 18, 13, 30, 10, 30, 6, 5}, {12.9, 18, 13, 29, 9, 31, 8, 5}, {12.9, 18, 13, 27, 8, 33, 13, 4}, {11.9, 21, 10, 24, 6, 36, 20, 2}, {10.5, 26, 5, 21, 3, 39, 27, 1}, {9.0, 34, 2, 19, 2, 41, 32, 1}, {8.2, 40, 2, 18, 1, 42, 34, 2}, {8.5, 40, 5, 19, 2, 41, 32, 5}, {10.3, 31, 9, 21, 3, 39, 27, 9}, {11.3, 24, 7, 24, 5, 36, 20, 7}, {12.5, 19, 11, 27, 8, 33, 13, 5}, {12.9, 18, 13, 29, 9, 31, 8, 5}}}},
    {"WesternGulf", {{{13.9, 17, 18, 26, 8, 20, 3, 8}, {13.9, 17, 18, 25, 8, 21, 4, 7}, {13.4, 18, 16, 24, 6, 23, 8, 6}, {12.5, 21, 13, 22, 4, 26, 14, 4}, {11.5, 24, 9, 20, 3, 29, 19, 2}, {10.5, 27, 6, 19, 1, 31, 23, 1}, {10.0, 30, 4, 18, 1, 32, 24, 2}, {9.8, 32, 5, 19, 1, 31, 23, 5}, {10.7, 30, 10, 20, 3, 29, 19, 10}, {12.2, 22, 11, 22, 4, 26, 14, 9}, {13.4, 18, 17, 24, 6, 23, 8, 8}, {13.9, 17, 18, 25, 8, 21, 4, 7}}}},
};
// clang-format on

// How far a hundred years of drawn days may stray from the published figures: the figures themselves are
// monthly normals known to about a knot and a few percent, and the spells make a hundred Januaries fewer
// independent samples than 3,100 days.
constexpr double MEAN_TOLERANCE = 1.5;
// An absolute margin on the share, not a relative one: a published 16 percent accepts anything
// from 8 to 24 percent.
constexpr double SHARE_TOLERANCE = 0.08;

// Months numbered 1 to 12, pooled.
MonthClimate Pool(const Climate& climate, std::initializer_list<int> months)
{
    // Sums days and counts instead of averaging monthly figures, so longer months weigh more:
    // 3,100 days at a mean of 13 and 2,800 at 10 pool to about 11.58, not 11.5. Only the wind
    // tallies are carried over; weather days and the storm check are read from single months.
    MonthClimate pooled;
    for (const int month : months)
    {
        // Callers count months from 1 and the array from 0; a 0 or a 13 in the list would index
        // outside it.
        const MonthClimate& one = climate[static_cast<std::size_t>(month - 1)];
        pooled.m_Days += one.m_Days;
        pooled.m_PowerSum += one.m_PowerSum;
        pooled.m_Calm += one.m_Calm;
        pooled.m_UnderFresh += one.m_UnderFresh;
        pooled.m_StrongOrMore += one.m_StrongOrMore;
        pooled.m_StrongAfterStrong += one.m_StrongAfterStrong;
        pooled.m_AfterStrong += one.m_AfterStrong;
    }
    return pooled;
}
} // namespace

// The shipped wind tables read through the real wind and weather draws, as the forecast shows them. Each
// case is a feature of the published climatology that assets/README.md describes; a table edit that loses
// it fails here.
class WindClimate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Game.Activate();
        m_Game.Frames(1);
        auto& store = Engine::Preferences::Store();
        // Both dates are written before the preferences are initialised, and they are fixed text,
        // so the set-up does not vary with the day the tests run.
        store.SetString(Data::SavePlayerManager::PLAYER_DATE, "01/01/2001");
        store.SetString(Data::SavePlayerManager::PLAYER_CREATE_ACCOUNT_DATE, "01/01/2000");
        Data::SaveManager::Instance()->InitializeAllPreferences();
        const auto& bands = Game::LibraryManager::Instance()->m_NauticalPowers;
        // The three reads below need three entries. A fatal failure in SetUp also keeps the test
        // body from running with limits left at 0.
        ASSERT_GE(bands.size(), 3u);
        // Three limits cut the wind into four ranges. A power below the first is calm, one from
        // the third up is strong, and a power equal to a limit counts in the range above it.
        m_CalmBelow = bands[0];
        m_FreshFrom = bands[1];
        m_StrongFrom = bands[2];
    }

    void TearDown() override
    {
        // The two IDs outlive the fixture, so they go back to -1; otherwise the next test would
        // start with this one's harbours.
        Gameplay::LevelDestination::SetDepartureID(-1);
        Gameplay::LevelDestination::SetDestinationID(-1);
    }

    // Days are counted as 100 * 365 = 36,500, so the run stops a few weeks short of a hundred
    // calendar years, which contain leap days too.
    static constexpr int YEARS = 100;

    // A hundred years of days sailed from the harbour named `country` (a key of countries.csv), towards the
    // home port.
    const Climate& Of(const std::string& country)
    {
        // A harbour is drawn once per test and then served from the map. This lets tests call Of
        // repeatedly, even twice within one expression, without another 36,500 draws.
        const auto found = m_Climates.find(country);
        if (found != m_Climates.end())
        {
            return found->second;
        }
        const auto& names = Game::CsvHelperManager::Instance()->_CountriesCsvHelper()->Names();
        // The position in the name list is the ID that LevelDestination takes. An unknown name
        // gives an index equal to the list's size, which the next check reports.
        const auto index = std::find(names.begin(), names.end(), country) - names.begin();
        EXPECT_LT(static_cast<std::size_t>(index), names.size()) << country << " is not in countries.csv";
        Gameplay::LevelDestination::SetDepartureID(static_cast<int>(index));
        // The destination is 1, or 0 when the departure is itself 1, so the two ends of the voyage
        // always differ.
        Gameplay::LevelDestination::SetDestinationID(index == 1 ? 0 : 1);

        Climate climate{};
        const auto* nautical = m_Game.Scene().FindObjectOfType<Gameplay::NauticalController>();
        const auto* weathers = m_Game.Scene().FindObjectOfType<Gameplay::WeatherController>();
        // Starts false, so day 0 is not counted as following a strong day. It is carried across
        // month and year ends, because spells do not stop there.
        bool wasStrong = false;
        for (int day = 0; day < YEARS * 365; ++day)
        {
            // Wind and weather are drawn for the same day number, which is what allows the storm
            // tally below to set one against the other.
            const int power = nautical->GetNauticalPower(day);
            const auto weather = weathers->GetRandomWeather(day);
            // Month() counts from 1, hence the minus one. The date decides the month, so leap days
            // fall where the calendar puts them.
            MonthClimate& month = climate[static_cast<std::size_t>(Gameplay::VoyageDay::Of(day).Month() - 1)];
            const bool strong = power >= m_StrongFrom;
            ++month.m_Days;
            month.m_PowerSum += power;
            month.m_Calm += power < m_CalmBelow ? 1 : 0;
            month.m_UnderFresh += power < m_FreshFrom ? 1 : 0;
            month.m_StrongOrMore += strong ? 1 : 0;
            // Here wasStrong still describes the day before. For strong, strong, weak, strong,
            // m_AfterStrong ends at 2 and m_StrongAfterStrong at 1, a chance of one half.
            month.m_AfterStrong += wasStrong ? 1 : 0;
            month.m_StrongAfterStrong += wasStrong && strong ? 1 : 0;
            ++month.m_Weathers[weather != nullptr ? weather->m_Name : ""];
            month.m_StormUnderStrong +=
                weather != nullptr && weather->m_Name == "Weather_Storm" && !strong ? 1 : 0;
            // Must stay last in the loop: set any earlier, it would compare each day with itself
            // and make every strong day look like part of a spell.
            wasStrong = strong;
        }
        // The climate is copied into the map and a reference to that entry is returned. Later
        // insertions into a std::map do not move existing entries, so a test may hold one
        // harbour's climate while drawing another.
        return m_Climates.emplace(country, climate).first->second;
    }

    TestSupport::GameHarness m_Game;
    // GoogleTest builds a new fixture object for each test, so these results are shared within a
    // test but not between tests.
    std::map<std::string, Climate> m_Climates;
    int m_CalmBelow = 0;
    int m_FreshFrom = 0;
    int m_StrongFrom = 0;
};

TEST_F(WindClimate, MistralBlowsInSpellsWithCalmsBetweenAsHardInSpringAsInWinter)
{
    for (const char* harbour : {"Country_Marseille", "Country_LaGrandeMotte"})
    {
        const Climate& climate = Of(harbour);
        // Pools every December, January and February of the run, not winters as unbroken seasons.
        const MonthClimate winter = Pool(climate, {12, 1, 2});
        const MonthClimate spring = Pool(climate, {3, 4});
        // Mistral on about one day in three, calm or light air on some days between the spells.
        EXPECT_GE(winter.Share(winter.m_StrongOrMore), 0.25) << harbour;
        // The upper bound matters as much as the lower one: a wind that blew hard nearly all
        // winter would have no spells. The calm share checked next asks for the gaps directly.
        EXPECT_LE(winter.Share(winter.m_StrongOrMore), 0.60) << harbour;
        EXPECT_GE(winter.Share(winter.m_Calm), 0.04) << harbour;
        EXPECT_GE(spring.Share(spring.m_StrongOrMore), 0.25) << harbour;
        // Spring may fall at most one knot short of winter: against a winter mean of 16.9 it has
        // to reach 15.9.
        EXPECT_GE(spring.Mean(), winter.Mean() - 1.0) << harbour;
        // The mistral still blows on some summer days, but summer is the quiet season.
        EXPECT_LT(Pool(climate, {6, 7, 8}).Mean(), winter.Mean() - 3.0) << harbour;
    }
}

TEST_F(WindClimate, MeltemiBlowsAcrossTheAegeanInJulyAndAugustWithLulls)
{
    // Rhodes and Heraklion lie in the meltemi belt as much as the Cyclades.
    for (const char* harbour : {"Country_Piraeus", "Country_Mykonos", "Country_Rhodes", "Country_Heraklion"})
    {
        // Of returns a reference into the fixture's map, so the pools below for this harbour reuse
        // the same draws.
        const Climate& climate = Of(harbour);
        const MonthClimate meltemi = Pool(climate, {7, 8});
        EXPECT_GE(meltemi.Mean(), 16.0) << harbour;
        EXPECT_GE(meltemi.Share(meltemi.m_StrongOrMore), 0.25) << harbour;
        // Lulls are counted below the second limit, so light breezes count along with calms. The
        // two bounds together ask for a wind that pauses, on 10 to 45 percent of days, without
        // being absent.
        EXPECT_GE(meltemi.Share(meltemi.m_UnderFresh), 0.10) << harbour << ": no lull between the spells";
        EXPECT_LE(meltemi.Share(meltemi.m_UnderFresh), 0.45) << harbour;
        // Guards the season's shape as well as its strength. The Aegean row of the table has 19.0
        // in July and August against 12.0 in April and May, a gap of 7 where 4 is asked for.
        EXPECT_GT(meltemi.Mean(), Pool(climate, {4, 5}).Mean() + 4.0) << harbour;
    }
    // The Levant east of the belt keeps its light summer.
    EXPECT_LT(Pool(Of("Country_Limassol"), {7, 8}).Mean(), Pool(Of("Country_Rhodes"), {7, 8}).Mean() - 3.0);
}

TEST_F(WindClimate, TheStraitOfBonifacioFunnelsTheSummerWind)
{
    const MonthClimate strait = Pool(Of("Country_Bonifacio"), {6, 7, 8});
    // The yardstick for the funnelling, taken over the same months. The table's Bonifacio row
    // stands at 16.0 to 16.5 there and its Ligurian row at 9.0, so the 6 knots demanded below
    // leave about one to spare.
    const MonthClimate riviera = Pool(Of("Country_Nice"), {6, 7, 8});
    EXPECT_GE(strait.Mean(), 15.0);
    EXPECT_GE(strait.Share(strait.m_StrongOrMore), 0.15);
    EXPECT_GT(strait.Mean(), riviera.Mean() + 6.0);
}

TEST_F(WindClimate, TradeWindsPeakInTheirSeason)
{
    // Southern Caribbean (the low-level jet): the strongest trades from December to April.
    const Climate& caribbean = Of("Country_Willemstad");
    // Starts far above any real mean, and its counterpart at zero, so the first month seen on each
    // side replaces them.
    double weakestOfSeason = 1e9;
    double strongestOutside = 0.0;
    for (int month = 1; month <= 12; ++month)
    {
        const double mean = caribbean[static_cast<std::size_t>(month - 1)].Mean();
        // The season wraps round the new year, so it cannot be written as a single range of month
        // numbers.
        if (month == 12 || month <= 4)
        {
            weakestOfSeason = std::min(weakestOfSeason, mean);
        }
        else
        {
            strongestOutside = std::max(strongestOutside, mean);
        }
    }
    // Stricter than comparing averages: each of the five season months must beat each of the other
    // seven. In the table's SouthCaribbean row the closest pair is 20.8 in April and December
    // against 19.5 in July.
    EXPECT_GT(weakestOfSeason, strongestOutside);
    // Cape Verde: strongest from December to April, weakest when the tropical waves pass, August to October.
    const Climate& capeVerde = Of("Country_Mindelo");
    // Pooled means suffice here. The CapeVerde row averages about 17.2 from December to April and
    // 10.6 from August to October, well beyond the 4 knots asked for.
    EXPECT_GT(Pool(capeVerde, {12, 1, 2, 3, 4}).Mean(), Pool(capeVerde, {8, 9, 10}).Mean() + 4.0);
    // Canaries: the trades are steadiest and strongest in summer.
    const Climate& canaries = Of("Country_LasPalmas");
    EXPECT_GT(Pool(canaries, {6, 7, 8}).Mean(), Pool(canaries, {11, 12, 1}).Mean() + 2.0);
    // An exact zero over some 9,200 summer days: one calm draw fails it. The Macaronesia row
    // likewise gives 0 percent calm from June to August.
    EXPECT_EQ(Pool(canaries, {6, 7, 8}).m_Calm, 0);
}

// Every area and month held to its published wind and weather, through the real draws of one harbour of the
// area. A table edit that drifts from the published climate fails here, naming the area and the month.
TEST_F(WindClimate, EveryAreaAndMonthKeepsItsPublishedWindAndWeather)
{
    const auto& countries = Game::CsvHelperManager::Instance()->_CountriesCsvHelper()->GetCountryData();
    // Only the presence of the variable is tested, not its value. Printing changes none of the
    // checks; it shows the drawn figures next to each area and month, which helps when tuning the
    // tables.
    const bool print = std::getenv("TIDEWAKE_PRINT_CLIMATE") != nullptr;
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (const PublishedArea& area : PUBLISHED)
    {
        // Takes the first harbour listed for the area to stand for all of it, so the order of the
        // country data decides which one is drawn.
        const auto harbour = std::find_if(countries.begin(), countries.end(),
                                          [&](const auto& c) { return c.m_Location == area.m_Area; });
        // Fatal, because the end iterator must not be dereferenced below. It also ends the test,
        // so areas later in the table go unchecked until this one has a place.
        ASSERT_NE(harbour, countries.end()) << area.m_Area << " has no place in countries.csv";
        const Climate& climate = Of(harbour->m_Name);
        for (std::size_t m = 0; m < 12; ++m)
        {
            const MonthClimate& drawn = climate[m];
            const PublishedMonth& published = area.m_Months[m];
            const std::string where = std::string(area.m_Area) + " " + months[m];
            // A preset that was never drawn in the month has no entry in the map and counts as a
            // share of 0, which is a valid result where the published figure is 0 or close to it.
            const auto share = [&](const char* preset)
            {
                const auto found = drawn.m_Weathers.find(preset);
                return found != drawn.m_Weathers.end() ? drawn.Share(found->second) : 0.0;
            };
            if (print)
            {
                // The mean is rounded to one decimal by scaling: 12.96 becomes 129.6, then 130,
                // then 13. The "fair" figure joins two presets that have no published column, so
                // it is printed but not checked.
                std::cout << where << " mean " << std::round(drawn.Mean() * 10.0) / 10.0 << " calm "
                          << std::round(100.0 * drawn.Share(drawn.m_Calm)) << " strong "
                          << std::round(100.0 * drawn.Share(drawn.m_StrongOrMore)) << " fair "
                          << std::round(100.0 * (share("Weather_Sunny") + share("Weather_FewClouds")))
                          << " cloudy " << std::round(100.0 * share("Weather_Cloudy")) << " fog "
                          << std::round(100.0 * share("Weather_Fog")) << " rain "
                          << std::round(100.0 * share("Weather_Rain")) << " thunder "
                          << std::round(100.0 * share("Weather_Thunderstorm")) << " storm "
                          << std::round(100.0 * share("Weather_Storm")) << "\n";
            }
            // Non-fatal checks from here on, so one run lists all the months that drift. For the
            // Balearic January, a published mean of 13.0 accepts 11.5 to 14.5, and 21 percent of
            // calm days accepts 13 to 29.
            EXPECT_NEAR(drawn.Mean(), published.m_Mean, MEAN_TOLERANCE) << where << ": mean day wind";
            EXPECT_NEAR(drawn.Share(drawn.m_Calm), published.m_Calm / 100.0, SHARE_TOLERANCE)
                << where << ": calm days";
            EXPECT_NEAR(drawn.Share(drawn.m_StrongOrMore), published.m_Strong / 100.0, SHARE_TOLERANCE)
                << where << ": days of 21 kn or more";
            EXPECT_NEAR(share("Weather_Cloudy"), published.m_Cloudy / 100.0, SHARE_TOLERANCE)
                << where << ": cloudy";
            EXPECT_NEAR(share("Weather_Fog"), published.m_Fog / 100.0, SHARE_TOLERANCE) << where << ": fog";
            EXPECT_NEAR(share("Weather_Rain"), published.m_Rain / 100.0, SHARE_TOLERANCE)
                << where << ": rain";
            EXPECT_NEAR(share("Weather_Thunderstorm"), published.m_Thunder / 100.0, SHARE_TOLERANCE)
                << where << ": thunder";
            EXPECT_NEAR(share("Weather_Storm"), published.m_Storm / 100.0, SHARE_TOLERANCE)
                << where << ": storm";
            // A storm always blows: no storm day under 21 kn.
            EXPECT_EQ(drawn.m_StormUnderStrong, 0) << where << ": a storm day without a strong wind";
        }
    }
}

// A day's wind leans on the day before's: after a strong day another is far likelier than on any day.
TEST_F(WindClimate, WindComesInSpellsOfSeveralDays)
{
    // Every harbour has to show the spells by itself; a persistent wind at one cannot make up for
    // another.
    for (const char* harbour :
         {"Country_Marseille", "Country_LaRochelle", "Country_Piraeus", "Country_Bonifacio"})
    {
        const MonthClimate year = Pool(Of(harbour), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        // The baseline is the share of strong days over the whole year. If days were drawn
        // independently, the share after a strong day would come out close to it.
        const double plain = year.Share(year.m_StrongOrMore);
        // Makes sure the division below has a divisor, and enough days behind it for the ratio to
        // mean something.
        ASSERT_GT(year.m_AfterStrong, 100) << harbour;
        const double afterStrong = static_cast<double>(year.m_StrongAfterStrong) / year.m_AfterStrong;
        // The margin is in absolute share: where 30 percent of all days are strong, more than 55
        // percent of the days after a strong one must be.
        EXPECT_GT(afterStrong, plain + 0.25)
            << harbour << ": " << afterStrong << " after a strong day, " << plain << " on any day";
    }
}

// Two sea areas have their own weather on the same date.
TEST_F(WindClimate, TwoAreasHaveTheirOwnWeatherOnTheSameDate)
{
    const auto* weathers = m_Game.Scene().FindObjectOfType<Gameplay::WeatherController>();
    const auto* nautical = m_Game.Scene().FindObjectOfType<Gameplay::NauticalController>();
    const auto& names = Game::CsvHelperManager::Instance()->_CountriesCsvHelper()->Names();
    // The draws depend on the global departure, so each call sets the harbour first and takes both
    // results before the next call changes it. Unlike Of, nothing is cached here, since the two
    // harbours alternate day by day.
    const auto sail = [&](const char* country, int day)
    {
        const auto index = std::find(names.begin(), names.end(), country) - names.begin();
        Gameplay::LevelDestination::SetDepartureID(static_cast<int>(index));
        Gameplay::LevelDestination::SetDestinationID(index == 1 ? 0 : 1);
        const auto weather = weathers->GetRandomWeather(day);
        return std::make_pair(weather != nullptr ? weather->m_Name : "", nautical->GetNauticalPower(day));
    };
    int sameWeather = 0;
    int sameWind = 0;
    constexpr int DAYS = 365;
    for (int day = 0; day < DAYS; ++day)
    {
        // Both calls use the same day number and so the same date, which leaves the harbour as the
        // only difference between the two draws.
        const auto biscay = sail("Country_LaRochelle", day);
        const auto newport = sail("Country_Newport", day);
        sameWeather += biscay.first == newport.first ? 1 : 0;
        sameWind += biscay.second == newport.second ? 1 : 0;
    }
    // Integer division gives limits of 182 and 73 days. Weather has only a handful of presets, so
    // two unrelated areas often agree by chance; wind strength takes many more values, so its
    // limit is tighter.
    EXPECT_LT(sameWeather, DAYS / 2);
    EXPECT_LT(sameWind, DAYS / 5);
}

} // namespace Brelto::Tidewake::Tests
