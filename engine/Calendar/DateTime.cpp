/*
 * Converts between civil dates and a 64-bit count of ticks since 0001-01-01, and writes and reads
 * dates by pattern. Two day-number helpers do the calendar arithmetic relative to 1970-01-01, and
 * one constant offset shifts it to year one. FromDate is the checked way in, which the system
 * clock and the parser also pass through, while the getters and Format work back from the stored
 * ticks. Adding and subtracting use the tick count alone and need no calendar.
 */
#include "engine/Calendar/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine
{

namespace
{
// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // The year is counted from March, so a leap day falls at its very end: January 2024 belongs to
    // year 2023 here.
    y -= m <= 2 ? 1 : 0;
    // Division truncates towards zero, so negative years are shifted first to round down: year -1
    // gives era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: 1 March gives 0 and 29 February gives 337 + 29 - 1 =
    // 365. The unsigned wrap of -3 cancels out in the sum.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 Gregorian years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil, using the same March-based years and 400-year eras.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. For the last day of an era, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399, so the extra day does not spill into year 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Month 0 is March here, so 0 to 9 become March to December, and 10 and 11 become January and
    // February of the next civil year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2 ? 1 : 0));
}

// DaysFromCivil(1, 1, 1) is 306 - 719468 = -719162, so adding 719162 makes 0001-01-01 day 0.
const std::int64_t EPOCH_DAYS_FROM_YEAR_ONE = -DaysFromCivil(1, 1, 1);

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, because it indexes the table directly.
    return month == 2 && IsLeap(year) ? 29 : DAYS[month - 1];
}

// Pads with zeros up to `width`, but never cuts a longer number.
void AppendNumber(std::string& out, int value, int width)
{
    std::string digits = std::to_string(value);
    while (static_cast<int>(digits.size()) < width)
    {
        digits.insert(digits.begin(), '0');
    }
    out += digits;
}
} // namespace

std::optional<DateTime> DateTime::FromDate(int year, int month, int day, int hour, int minute, int second)
{
    // The month is tested before the day, since DaysInMonth may only be called with a valid month.
    // Second 60 is refused as well.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                              EPOCH_DAYS_FROM_YEAR_ONE;
    const std::int64_t seconds = hour * 3600 + minute * 60 + second;
    // For 0001-01-02 01:00:00 this is 1 day and 3600 seconds, or 864,000,000,000 + 36,000,000,000
    // = 900,000,000,000 ticks.
    return DateTime(days * TICKS_PER_DAY + seconds * TICKS_PER_SECOND);
}

DateTime DateTime::Now()
{
    if (auto now = Calendar::NowOverride())
    {
        return *now;
    }
    // Whole seconds only, so a time read from the system clock has no fraction of a second in its
    // ticks.
    const std::time_t wall = std::time(nullptr);
    std::tm local{};
    localtime_r(&wall, &local);
    return FromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec)
        .value_or(DateTime());
}

void DateTime::Civil(int& year, int& month, int& day) const
{
    // The division drops the time of day, leaving whole days since year one, and the offset brings
    // them back to the 1970 base that CivilFromDays expects.
    CivilFromDays(m_Ticks / TICKS_PER_DAY - EPOCH_DAYS_FROM_YEAR_ONE, year, month, day);
}

int DateTime::Year() const
{
    int y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const
{
    int y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const
{
    int y = 0, m = 0, d = 0;
    Civil(y, m, d);
    return d;
}

int DateTime::Hour() const
{
    // The remainder is the time within the day: 900,000,000,000 ticks leave 36,000,000,000, which
    // is hour 1.
    return static_cast<int>((m_Ticks % TICKS_PER_DAY) / (TICKS_PER_SECOND * 3600));
}

int DateTime::Minute() const
{
    return static_cast<int>((m_Ticks % (TICKS_PER_SECOND * 3600)) / (TICKS_PER_SECOND * 60));
}

int DateTime::Second() const
{
    return static_cast<int>((m_Ticks % (TICKS_PER_SECOND * 60)) / TICKS_PER_SECOND);
}

DateTime DateTime::AddDays(double days) const
{
    // Rounds to the nearest tick instead of truncating; half a day adds 432,000,000,000 ticks, and
    // negative values go back in time.
    return DateTime(m_Ticks +
                    static_cast<std::int64_t>(std::llround(days * static_cast<double>(TICKS_PER_DAY))));
}

DateTime DateTime::AddSeconds(double seconds) const
{
    return DateTime(m_Ticks +
                    static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(TICKS_PER_SECOND))));
}

double DateTime::DaysSince(const DateTime& other) const
{
    // Subtracts as integers before converting, because tick counts of present-day dates are too
    // large for a double to hold exactly.
    return static_cast<double>(m_Ticks - other.m_Ticks) / static_cast<double>(TICKS_PER_DAY);
}

double DateTime::SecondsSince(const DateTime& other) const
{
    return static_cast<double>(m_Ticks - other.m_Ticks) / static_cast<double>(TICKS_PER_SECOND);
}

std::string DateTime::Format(std::string_view pattern) const
{
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    std::string out;
    // Tokens are case-sensitive (MM is the month, mm the minute) and need their full length: a
    // single d is copied as text, and "ddd" gives the day followed by a d.
    for (std::size_t i = 0; i < pattern.size();)
    {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("yyyy"))
        {
            AppendNumber(out, year, 4);
            i += 4;
        }
        else if (rest.starts_with("dd"))
        {
            AppendNumber(out, day, 2);
            i += 2;
        }
        else if (rest.starts_with("MM"))
        {
            AppendNumber(out, month, 2);
            i += 2;
        }
        else if (rest.starts_with("HH"))
        {
            AppendNumber(out, Hour(), 2);
            i += 2;
        }
        else if (rest.starts_with("mm"))
        {
            AppendNumber(out, Minute(), 2);
            i += 2;
        }
        else if (rest.starts_with("ss"))
        {
            AppendNumber(out, Second(), 2);
            i += 2;
        }
        else
        {
            out += pattern[i];
            ++i;
        }
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern)
{
    // Date fields start at -1, so FromDate refuses a pattern that lacks year, month or day. A
    // missing time field counts as 0, so a date alone means midnight.
    int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0;
    std::size_t t = 0;
    auto readDigits = [&text, &t](int count, int& value)
    {
        // Needs exactly `count` digits, so "1/02/2024" does not match "dd/MM/yyyy"; signs and
        // spaces fail too.
        if (t + static_cast<std::size_t>(count) > text.size())
        {
            return false;
        }
        value = 0;
        for (int k = 0; k < count; ++k)
        {
            const char c = text[t + static_cast<std::size_t>(k)];
            if (c < '0' || c > '9')
            {
                return false;
            }
            value = value * 10 + (c - '0');
        }
        t += static_cast<std::size_t>(count);
        return true;
    };
    for (std::size_t i = 0; i < pattern.size();)
    {
        const std::string_view rest = pattern.substr(i);
        bool ok = true;
        if (rest.starts_with("yyyy"))
        {
            ok = readDigits(4, year);
            i += 4;
        }
        else if (rest.starts_with("dd"))
        {
            ok = readDigits(2, day);
            i += 2;
        }
        else if (rest.starts_with("MM"))
        {
            ok = readDigits(2, month);
            i += 2;
        }
        else if (rest.starts_with("HH"))
        {
            ok = readDigits(2, hour);
            i += 2;
        }
        else if (rest.starts_with("mm"))
        {
            ok = readDigits(2, minute);
            i += 2;
        }
        else if (rest.starts_with("ss"))
        {
            ok = readDigits(2, second);
            i += 2;
        }
        else
        {
            // Literal characters must match exactly, and text that ends early fails here.
            ok = t < text.size() && text[t] == pattern[i];
            ++t;
            ++i;
        }
        if (!ok)
        {
            return std::nullopt;
        }
    }
    // Text left over after the pattern is an error, not ignored.
    if (t != text.size())
    {
        return std::nullopt;
    }
    // The digits may still name a date that does not exist, such as 31/02, which FromDate turns
    // into an empty result.
    return FromDate(year, month, day, hour, minute, second);
}

} // namespace Engine
