// The script reader of `tidewake --script`.
#include "FuzzSupport.h"
#include "app/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    Tidewake::App::ScriptRunner::Parse(FuzzSupport::Text(data, size), error);
    return 0;
}
