#pragma once

#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Tools
{

// Stand-in until this manager is built: it keeps the operations its callers use.
class VibrationManager : public Patterns::SingletonComponent<VibrationManager>
{
public:
    void SetVibrationEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }
    bool IsVibrationEnabled() const { return m_IsEnabled; }

private:
    bool m_IsEnabled = true;
};

} // namespace Brelto::Tidewake::Tools
