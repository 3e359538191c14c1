#pragma once

#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Tools
{

// Stand-in until the analytics service is built: it keeps the consent switch its callers use, and saves
// the consent when asked to.
class AnalyticsManager : public Patterns::SingletonComponent<AnalyticsManager>
{
public:
    void ManageAnalytics(bool isActive, bool save);
    bool IsCollecting() const { return m_IsCollecting; }

private:
    bool m_IsCollecting = false;
};

} // namespace Brelto::Tidewake::Tools
