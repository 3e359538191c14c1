#pragma once

#include "game/Interfaces/Profile/BaseChangeController.h"

namespace Brelto::Tidewake::Interfaces
{

// One flag per language, in the order of the language list; the saved language is marked (the first one
// when the saved code is not in the list).
class ChangeFlagController : public BaseChangeController
{
public:
    // Position of the saved language code in the language list; 0 when it is not there.
    static int SavedLanguagePosition();

protected:
    std::vector<std::string> ComputeElements() const override;
    int ComputeElementID() const override;
};

} // namespace Brelto::Tidewake::Interfaces
