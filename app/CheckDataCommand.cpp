/*
 * Validates the assets folder and, with --sail, also tries the voyages that SailCheck sails on it.
 * Both passes add to one list of problems, which decides the closing line and the exit status: 0
 * when it is empty, 1 when it is not. Status 2 means that the options were bad or the sail check
 * reported an error.
 */
#include "app/CheckDataCommand.h"

#include "app/CommandLine.h"
#include "app/SailCheck.h"
#include "game/Game/ContentValidator.h"

#include <iostream>

namespace Tidewake::App
{

int RunCheckDataCommand(const std::vector<std::string>& args)
{
    const OptionReader options(args);
    if (auto unknown = options.Problem({"--assets"}, {"--sail"}))
    {
        std::cerr << "tidewake check-data: " << *unknown
                  << "\nusage: tidewake check-data [--assets DIR] [--sail]\n";
        return 2;
    }
    const auto root = ResolveAssetsDir(options.Value("--assets").value_or(""));
    auto problems = Brelto::Tidewake::Game::ContentValidator::Run(root);
    for (const auto& problem : problems)
    {
        std::cout << problem.what() << "\n";
    }
    // Voyages are sailed only on content without problems, so the list holds nothing but lost
    // voyages afterwards: 3 won of 5 ends with "2 problems" and status 1.
    if (problems.empty() && options.Flag("--sail"))
    {
        std::string error;
        const auto voyages = SailCheck::Run(root, error);
        if (!error.empty())
        {
            std::cerr << "tidewake check-data: " << error << "\n";
            return 2;
        }
        int won = 0;
        for (const auto& voyage : voyages)
        {
            if (voyage.m_Won)
            {
                ++won;
                continue;
            }
            // Two reason codes are spelled out for the reader; another one is printed as it came.
            const std::string why = voyage.m_Reason == "fuel"   ? "the tank runs dry with no wind to sail on"
                                    : voyage.m_Reason == "days" ? "it does not arrive within the days allowed"
                                                                : voyage.m_Reason;
            // Adding the lost voyage to the list is what turns the exit status to 1.
            problems.emplace_back("journeys/" + voyage.m_Journey + ".json",
                                  "sailed on " + voyage.m_Date + " with " + voyage.m_Boat,
                                  "cannot be won: " + why);
            std::cout << problems.back().what() << "\n";
        }
        std::cout << "check-data --sail: " << won << " of " << voyages.size() << " voyages won\n";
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
