#pragma once

#include <stdexcept>
#include <string>

namespace Engine
{

// The window, the graphics context or a graphics resource could not be created.
class PlatformError : public std::runtime_error
{
public:
    explicit PlatformError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Engine
