#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

class GeneralShopElementScriptableObject;

// The title and subtitle of a general shop section.
class GeneralShopElementTitle : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Text> m_LocalizationTitle;
    Engine::Ref<Engine::UI::Text> m_LocalizationSubTitle;

    void Initialization(const GeneralShopElementScriptableObject& section);
};

} // namespace Brelto::Tidewake::Interfaces
