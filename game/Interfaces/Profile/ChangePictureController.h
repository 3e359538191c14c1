#pragma once

#include "game/Interfaces/Profile/BaseChangeController.h"

namespace Brelto::Tidewake::Interfaces
{

// The profile pictures of the library; the saved one is marked (none while no picture is chosen).
class ChangePictureController : public BaseChangeController
{
protected:
    std::vector<std::string> ComputeElements() const override;
    int ComputeElementID() const override;
};

} // namespace Brelto::Tidewake::Interfaces
