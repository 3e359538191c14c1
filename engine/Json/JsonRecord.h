#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// Declares how a plain record reads and writes JSON: fields in declaration order, under their exact names.
// A field that the text lacks keeps the value the record is constructed with, so records can gain fields
// without breaking saved text. Numbers are read through Engine::Json::Read, so a number that does not fit
// its field is refused instead of wrapping.
//
//   struct IntArrayWrapper { std::vector<int> m_Array; ENGINE_JSON_RECORD(IntArrayWrapper, m_Array) };
#define ENGINE_JSON_RECORD_TO(field) engine_json_j[#field] = engine_json_t.field;
#define ENGINE_JSON_RECORD_FROM(field)                                                                       \
    if (auto engine_json_it = engine_json_j.find(#field); engine_json_it != engine_json_j.end())             \
    {                                                                                                        \
        ::Engine::Json::Read(*engine_json_it, engine_json_t.field);                                          \
    }
#define ENGINE_JSON_RECORD(Type, ...)                                                                        \
    friend void to_json(nlohmann::ordered_json& engine_json_j, const Type& engine_json_t)                    \
    {                                                                                                        \
        engine_json_j = nlohmann::ordered_json::object();                                                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_RECORD_TO, __VA_ARGS__))                        \
    }                                                                                                        \
    friend void from_json(const nlohmann::ordered_json& engine_json_j, Type& engine_json_t)                  \
    {                                                                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_RECORD_FROM, __VA_ARGS__))                      \
    }

namespace Engine::Json
{

using Value = nlohmann::ordered_json;

// A number that the JSON holds but the field cannot: beyond a 32-bit integer, or beyond a float.
class RangeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

template <typename T> struct IsNumberVector : std::false_type
{
};
template <typename T, typename A>
struct IsNumberVector<std::vector<T, A>> : std::bool_constant<!std::is_same_v<T, bool>>
{
};

// Reads `value` into `out` like nlohmann's get_to, but an integer outside the field's range, or a real that
// does not stay finite in the field's type, throws RangeError rather than wrapping or turning infinite.
// Other type mismatches throw nlohmann::json::exception as get_to does.
template <typename T> void Read(const Value& value, T& out)
{
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
    {
        if (value.is_number_unsigned())
        {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            {
                throw RangeError(std::to_string(number) + " does not fit a whole number of this field");
            }
        }
        else if (value.is_number_integer())
        {
            const auto number = value.get<std::int64_t>();
            if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (number > 0 && static_cast<std::uint64_t>(number) >
                                   static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
            {
                throw RangeError(std::to_string(number) + " does not fit a whole number of this field");
            }
        }
        else if (value.is_number_float())
        {
            const double number = value.get<double>();
            if (!(number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                  number <= static_cast<double>(std::numeric_limits<T>::max())))
            {
                throw RangeError(value.dump() + " does not fit a whole number of this field");
            }
        }
        value.get_to(out);
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        value.get_to(out);
        if (value.is_number() && !std::isfinite(out))
        {
            throw RangeError(value.dump() + " is too large for this field");
        }
    }
    else if constexpr (IsNumberVector<T>::value)
    {
        if (!value.is_array())
        {
            value.get_to(out);
            return;
        }
        T items;
        items.resize(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            Read(value[i], items[i]);
        }
        out = std::move(items);
    }
    else
    {
        value.get_to(out);
    }
}

// Parses JSON text without ever throwing: nothing when the text is not JSON (a number too large for a double
// counts as not JSON), with the reason in `error` when asked.
inline std::optional<Value> Parse(const std::string& text, std::string* error = nullptr)
{
    try
    {
        return Value::parse(text);
    }
    catch (const nlohmann::json::exception& exception)
    {
        if (error != nullptr)
        {
            *error = exception.what();
        }
    }
    return std::nullopt;
}

// Compact JSON text of a record.
template <typename T> std::string ToText(const T& record)
{
    // Text typed by the player may hold broken UTF-8; it is saved with replacement characters, never refused.
    return Value(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Reads a record from JSON text; nothing when the text is not JSON or does not fit the record.
template <typename T> std::optional<T> FromText(const std::string& text, std::string* error = nullptr)
{
    auto value = Parse(text, error);
    if (!value)
    {
        return std::nullopt;
    }
    try
    {
        T record{};
        Read(*value, record);
        return record;
    }
    catch (const std::exception& exception)
    {
        if (error != nullptr)
        {
            *error = exception.what();
        }
        return std::nullopt;
    }
}

} // namespace Engine::Json
