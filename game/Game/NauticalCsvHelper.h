#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "engine/Core/Component.h"

namespace Brelto::Tidewake::Game
{

// Stand-in for the reader of the two nautical tables until the wind model is built.
class NauticalCsvHelper : public Engine::Component
{
public:
    void SetTextAssets(const Engine::TextAsset* windPower, const Engine::TextAsset* windDirection)
    {
        m_WindPower = windPower;
        m_WindDirection = windDirection;
    }
    void Initialization() {}

private:
    const Engine::TextAsset* m_WindPower = nullptr;
    const Engine::TextAsset* m_WindDirection = nullptr;
};

} // namespace Brelto::Tidewake::Game
