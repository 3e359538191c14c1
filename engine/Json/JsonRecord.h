#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// Declares how a plain record reads and writes JSON: fields in declaration order, under their exact names.
// A field that the text lacks keeps the value the record is constructed with, so records can gain fields
// without breaking saved text.
//
//   struct IntArrayWrapper { std::vector<int> m_Array; ENGINE_JSON_RECORD(IntArrayWrapper, m_Array) };
#define ENGINE_JSON_RECORD_TO(field) engine_json_j[#field] = engine_json_t.field;
#define ENGINE_JSON_RECORD_FROM(field)                                                                       \
    if (auto engine_json_it = engine_json_j.find(#field); engine_json_it != engine_json_j.end())             \
    {                                                                                                        \
        engine_json_it->get_to(engine_json_t.field);                                                         \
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

// Compact JSON text of a record.
template <typename T> std::string ToText(const T& record)
{
    return Value(record).dump();
}

// Reads a record from JSON text; nothing when the text is not JSON or does not fit the record.
template <typename T> std::optional<T> FromText(const std::string& text)
{
    Value value = Value::parse(text, nullptr, false);
    if (value.is_discarded())
    {
        return std::nullopt;
    }
    try
    {
        T record{};
        value.get_to(record);
        return record;
    }
    catch (const nlohmann::json::exception&)
    {
        return std::nullopt;
    }
}

} // namespace Engine::Json
