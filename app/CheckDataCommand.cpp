#include "app/CheckDataCommand.h"

#include "app/CommandLine.h"
#include "game/Game/ContentValidator.h"

#include <iostream>

namespace Tidewake::App
{

int RunCheckDataCommand(const std::vector<std::string>& args)
{
    const OptionReader options(args);
    if (auto unknown = options.Problem({"--assets"}, {}))
    {
        std::cerr << "tidewake check-data: " << *unknown << "\nusage: tidewake check-data [--assets DIR]\n";
        return 2;
    }
    const auto root = ResolveAssetsDir(options.Value("--assets").value_or(""));
    const auto problems = Brelto::Tidewake::Game::ContentValidator::Run(root);
    for (const auto& problem : problems)
    {
        std::cout << problem.what() << "\n";
    }
    if (problems.empty())
    {
        std::cout << "check-data: " << root.string() << ": no problems\n";
        return 0;
    }
    std::cout << "check-data: " << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
    return 1;
}

} // namespace Tidewake::App
