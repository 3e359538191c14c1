#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI::Utf8
{

// Code points of a UTF-8 text; a malformed or truncated sequence becomes U+FFFD, one per bad byte.
std::vector<char32_t> Decode(std::string_view text);
void Append(std::string& text, char32_t codePoint);
std::string Encode(const std::vector<char32_t>& codePoints);
std::size_t CountCodePoints(std::string_view text);
// Drops the last code point (not the last byte), so a backspace never leaves half a character.
void PopBack(std::string& text);

} // namespace Engine::UI::Utf8
