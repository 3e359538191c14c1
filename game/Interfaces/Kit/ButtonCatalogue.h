#pragma once

#include "game/Data/Enumerations.h"

#include <string_view>
#include <vector>

namespace Brelto::Tidewake::Interfaces
{

// The click feedback of every button class: the sound played and the haptic preset.
class ButtonCatalogue
{
public:
    enum class Haptic
    {
        None,
        Light,
        Medium,
        Heavy,
    };
    struct Entry
    {
        std::string_view m_ClassName;
        Data::AudioID m_Sound = Data::AudioID::Null;
        Haptic m_Haptic = Haptic::None;
    };

    static const std::vector<Entry>& Entries();
    // Null for a class the catalogue does not list.
    static const Entry* Find(std::string_view className);
};

} // namespace Brelto::Tidewake::Interfaces
