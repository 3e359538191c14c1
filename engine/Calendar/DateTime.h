#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

// A calendar date and time of day without time zone, counted in ticks of 100 ns since 0001-01-01 00:00.
class DateTime
{
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 86'400;

    DateTime() = default;
    explicit DateTime(std::int64_t ticks) : m_Ticks(ticks) {}
    // Returns nothing for a date that does not exist (31/02, month 13, year 0).
    static std::optional<DateTime> FromDate(int year, int month, int day, int hour = 0, int minute = 0,
                                            int second = 0);

    // The local date and time now; `Calendar::SetNow` replaces it in tests.
    static DateTime Now();
    static DateTime Today() { return Now().DatePart(); }

    std::int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    DateTime DatePart() const { return DateTime(m_Ticks - m_Ticks % TICKS_PER_DAY); }

    DateTime AddDays(double days) const;
    DateTime AddSeconds(double seconds) const;
    // Difference this - other in fractional days.
    double DaysSince(const DateTime& other) const;
    double SecondsSince(const DateTime& other) const;

    // Patterns understand dd, MM, yyyy, HH, mm, ss; every other character stands for itself.
    std::string Format(std::string_view pattern) const;
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    // The general date-time text of the game ("dd/MM/yyyy HH:mm:ss"), which ParseGeneral reads back exactly.
    std::string ToGeneralString() const { return Format(GENERAL_PATTERN); }
    static std::optional<DateTime> ParseGeneral(std::string_view text)
    {
        return ParseExact(text, GENERAL_PATTERN);
    }

    auto operator<=>(const DateTime&) const = default;

    static constexpr std::string_view GENERAL_PATTERN = "dd/MM/yyyy HH:mm:ss";

private:
    void Civil(int& year, int& month, int& day) const;
    std::int64_t m_Ticks = 0;
};

// Replaces the clock for tests and deterministic runs.
class Calendar
{
public:
    static void SetNow(std::optional<DateTime> now) { s_Now = now; }
    static std::optional<DateTime> NowOverride() { return s_Now; }

private:
    static inline std::optional<DateTime> s_Now;
};

} // namespace Engine
