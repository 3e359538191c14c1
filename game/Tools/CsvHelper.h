#pragma once

#include "engine/Assets/AssetDatabase.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Tools
{

// Reader of the game's comma-separated tables: lines split at line feeds, the first line is a header,
// cells split at commas without quoting or trimming.
class CsvHelper
{
public:
    static std::vector<std::vector<std::string>> GetValues(const Engine::TextAsset& textAsset);
    static std::vector<std::vector<std::string>> GetValues(const std::string& text);

    // Checks that every row has at least `minimumCells` cells; throws Engine::AssetError naming the file and
    // the line (counted from 1 in the file, header included) otherwise.
    static void RequireCells(const std::vector<std::vector<std::string>>& rows, std::size_t minimumCells,
                             const std::string& file);
    // Parses a decimal number written with "." (the same in every culture); throws Engine::AssetError naming
    // the file, line and cell when the text is not a number.
    static float ParseFloat(const std::string& text, const std::string& file, std::size_t row,
                            std::size_t cell);
    static int ParseInt(const std::string& text, const std::string& file, std::size_t row, std::size_t cell);
    static std::string Position(std::size_t row, std::size_t cell);
};

} // namespace Brelto::Tidewake::Tools
