#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Mathf.h"

#include <string>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

// One figure of the element information popup: a row with its label and its value, hidden when the
// element has nothing to show for it.
class InformationStatistic : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_Root;
    Engine::Ref<Engine::UI::Text> m_TextValue;
    // The localization key of the value's format ("{0} kn"); empty for the bare number.
    std::string m_FormatKey;

    // The value as it is; the row hides at 0.
    void ShowValue(float value);
    // The value with its sign, in `good` when it helps the boat and `bad` when it does not; the row hides
    // at 0. `higherIsBetter` tells which way helps.
    void ShowSignedValue(float value, bool higherIsBetter, Engine::Color good, Engine::Color bad);

    bool IsShown() const;
    const std::string& Text() const;

private:
    void Write(const std::string& number);
    void SetShown(bool shown);
};

} // namespace Brelto::Tidewake::Interfaces
