/*
 * Turns table text into rows of string cells and single cells into numbers, reporting bad input as
 * an Engine::AssetError with its place in the file. The asset overload checks the line ends and
 * passes the text to the string overload, which splits it into lines and then cells. Rows may
 * differ in length, so RequireCells has to pass before cells are read by index. The parsers take
 * row and cell only to build the error position.
 */
#include "game/Tools/CsvHelper.h"

#include <algorithm>
#include <charconv>

namespace Brelto::Tidewake::Tools
{

namespace
{
// Keeps empty parts, so cell positions never shift: "a,,b" gives "a", "" and "b". A text without
// the separator, even an empty one, gives exactly one part, and a trailing separator adds an empty
// last part.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
        {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}
} // namespace

std::vector<std::vector<std::string>> CsvHelper::GetValues(const Engine::TextAsset& textAsset)
{
    // A table saved with CR LF line ends would leave a stray character at the end of every last cell.
    if (const std::size_t carriage = textAsset.m_Text.find('\r'); carriage != std::string::npos)
    {
        const auto line = static_cast<std::size_t>(
            std::count(textAsset.m_Text.begin(),
                       textAsset.m_Text.begin() + static_cast<std::ptrdiff_t>(carriage), '\n'));
        throw Engine::AssetError(textAsset.m_File.string(), "line " + std::to_string(line + 1),
                                 "has a carriage return: the table must use line-feed line ends");
    }
    return GetValues(textAsset.m_Text);
}

std::vector<std::vector<std::string>> CsvHelper::GetValues(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    const std::vector<std::string> lines = Split(text, '\n');
    // Starts at 1 to skip the header, so a text with a header alone gives no rows.
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        rows.push_back(Split(lines[i], ','));
    }
    return rows;
}

std::string CsvHelper::Position(std::size_t row, std::size_t cell)
{
    // Data row 0 is line 2 of the file: the header is line 1.
    return "line " + std::to_string(row + 2) + ", cell " + std::to_string(cell + 1);
}

void CsvHelper::RequireCells(const std::vector<std::vector<std::string>>& rows, std::size_t minimumCells,
                             const std::string& file)
{
    for (std::size_t row = 0; row < rows.size(); ++row)
    {
        if (rows[row].size() < minimumCells)
        {
            // Split turns an empty line into one empty cell, not into zero cells, hence this test.
            const bool blank = rows[row].size() == 1 && rows[row][0].empty();
            throw Engine::AssetError(file, Position(row, blank ? 0 : rows[row].size()),
                                     blank ? "is an empty line (the table must not end with a line feed)"
                                           : "is missing: the line has " + std::to_string(rows[row].size()) +
                                                 " cells, " + std::to_string(minimumCells) + " are needed");
        }
    }
}

float CsvHelper::ParseFloat(const std::string& text, const std::string& file, std::size_t row,
                            std::size_t cell)
{
    float value = 0.0f;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars does not accept a leading plus sign, so it is stepped over here.
    if (!text.empty() && *begin == '+')
    {
        ++begin;
    }
    const auto [last, error] = std::from_chars(begin, end, value, std::chars_format::general);
    if (text.empty() || error != std::errc() || last != end)
    {
        throw Engine::AssetError(file, Position(row, cell), "\"" + text + "\" is not a number");
    }
    return value;
}

int CsvHelper::ParseInt(const std::string& text, const std::string& file, std::size_t row, std::size_t cell)
{
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(begin, end, value);
    // Requiring last to reach the end refuses "3.5", where parsing stops at the point, and a
    // number too large for int arrives as an error code.
    if (text.empty() || error != std::errc() || last != end)
    {
        throw Engine::AssetError(file, Position(row, cell), "\"" + text + "\" is not a whole number");
    }
    return value;
}

} // namespace Brelto::Tidewake::Tools
