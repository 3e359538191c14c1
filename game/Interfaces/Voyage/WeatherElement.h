#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <string>

namespace Engine::UI
{
class Image;
}

namespace Brelto::Tidewake::Interfaces
{

// A weather icon of a forecast or of a time section.
class WeatherElement : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Image> m_Image;

    void Initialization(const std::string& sprite);
};

} // namespace Brelto::Tidewake::Interfaces
