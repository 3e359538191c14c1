#pragma once

#include "engine/Assets/AssetDatabase.h"

#include <string>
#include <vector>

namespace Brelto::Tidewake::Game
{

// The checks of the general shop's content: every item asset loads (a coin or token pack has its price in
// diamonds, a diamond pack its store product), every section of the library resolves, a boat item names a
// catalogue boat that the boat shop does not sell, and store products are not sold twice.
class ShopContentValidator
{
public:
    struct TextUse
    {
        std::string m_Key;
        std::string m_File;
        std::string m_Field;
    };
    struct Result
    {
        std::vector<Engine::AssetError> m_Problems;
        // The text keys the shop content uses, for the check of both languages.
        std::vector<TextUse> m_Texts;
    };

    static Result Run(const Engine::AssetDatabase& assets, const Engine::AssetReader& library);
};

} // namespace Brelto::Tidewake::Game
