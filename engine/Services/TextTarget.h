#pragma once

#include <string>

namespace Engine
{

// Something that shows a text: what the localized text components write into. A UI text widget
// implements it (or an adapter component does).
class TextTarget
{
public:
    virtual ~TextTarget() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual const std::string& GetText() const = 0;
};

} // namespace Engine
