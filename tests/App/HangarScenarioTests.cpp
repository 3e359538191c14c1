#include "Support/GameProcess.h"
#include "Support/HangarSave.h"
#include "Support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using TestSupport::CommandResult;
using TestSupport::HangarSave;
using TestSupport::Quoted;
using TestSupport::RunGame;

CommandResult RunScript(const TestSupport::TempFolder& folder, const std::string& name, const std::string& script)
{
    const auto file = folder / (name + ".txt");
    std::ofstream(file) << script;
    return RunGame("--headless --fixed-dt 0.0166667 --data-dir " + Quoted(folder / "data") + " --script " +
                   Quoted(file));
}

[[maybe_unused]] nlohmann::json Prefs(const TestSupport::TempFolder& folder)
{
    const auto result = RunGame("prefs --data-dir " + Quoted(folder / "data"));
    EXPECT_EQ(result.m_Status, 0) << result.m_Output;
    return nlohmann::json::parse(result.m_Output);
}

[[maybe_unused]] nlohmann::json Record(const nlohmann::json& prefs, const std::string& key)
{
    return nlohmann::json::parse(prefs[key].get<std::string>());
}

// Screenshots go to the temporary folder; with TIDEWAKE_SHOTS set they are kept in that folder to look at.
void KeepShots(const TestSupport::TempFolder& folder)
{
    const char* keep = std::getenv("TIDEWAKE_SHOTS");
    if (keep == nullptr)
    {
        return;
    }
    std::filesystem::create_directories(keep);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    {
        if (entry.path().extension() == ".png")
        {
            std::filesystem::copy_file(entry.path(), std::filesystem::path(keep) / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

TEST(HangarScenario, ScreensInBothLanguages)
{
    for (const std::string locale : {"en", "fr"})
    {
        TestSupport::TempFolder folder;
        HangarSave::Prepare(folder / "data", 20000, 200, locale);
        const auto path = [&](const std::string& name) { return (folder / (locale + "_" + name + ".png")).string(); };
        const auto run = RunScript(folder, "shots",
                                   "wait 3\nexpect-screen Hangar\nscreenshot " + path("hangar") +
                                       "\ntap InternButton 0\nwait 1\nexpect-screen Maintenance\nscreenshot " +
                                       path("maintenance") + "\ntap SectionButton 0\nwait 1.5\nscreenshot " +
                                       path("maintenance_structure") +
                                       "\ntap CloseMaintenanceButton\ntap CloseButton\nwait 1\ntap InternButton 1\nwait 1\n"
                                       "expect-screen Improvement\nscreenshot " +
                                       path("improvement") + "\ntap SectionButton 1\nwait 1.5\nscreenshot " +
                                       path("improvement_sails") +
                                       "\ntap CloseImprovementButton\ntap CloseButton\nwait 1\ntap InternButton 2\nwait 1\n"
                                       "expect-screen Customization\nscreenshot " +
                                       path("customization") + "\ntap CustomizationButton 0\nwait 0.5\ntap SoftBuyButton\nwait 1\nscreenshot " +
                                       path("customization_sails") + "\ntap CloseCustomizationButton\ntap CustomizationButton 2\nwait 0.3\ntap SoftBuyButton\ntap ElementButton 2\ntap SoftBuyButton\ntap ElementButton 5\ntap SoftBuyButton\nwait 1\nscreenshot " + path("customization_equipment") + "\n");
        EXPECT_EQ(run.m_Status, 0) << run.m_Output;
        KeepShots(folder);
    }
}

} // namespace
