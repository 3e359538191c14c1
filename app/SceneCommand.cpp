/*
 * Renders one picture of a voyage in chosen weather and saves it as a PNG. All options are checked
 * first, so a mistyped one is refused before the saved game is opened or the game started. Then a
 * copy of the saved game is installed, FrameDriver and GameApp start without a window, a boat is
 * boarded, and VoyageStage sets up the voyage, weather and camera before the frame is rendered.
 * Names of weather presets and journeys can be checked only once the game has started.
 */
#include "app/SceneCommand.h"

#include "app/Boarding.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/SavedGameCopy.h"
#include "app/VoyageStage.h"
#include "engine/Calendar/DateTime.h"
#include "engine/Core/Scene.h"
#include "engine/Platform/FrameDriver.h"
#include "engine/Platform/PlatformError.h"
#include "engine/Time/Time.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/VoyageSky.h"
#include "game/Gameplay/WeatherScriptableObject.h"

#include <charconv>
#include <cmath>
#include <iostream>

namespace Tidewake::App
{

namespace
{

constexpr const char* USAGE =
    "usage: tidewake scene --weather NAME --hour H [--wind KNOTS] [--progress P] "
    "[--satellite] [--journey NAME|ID [--backwards]] [--date dd/MM/yyyy] [--look DEGREES] [--size WxH] "
    "[--data-dir DIR] "
    "[--assets DIR] --out FILE.png\n";

// Takes the whole text or nothing: "12.5" gives 12.5 and "12kn" gives nothing. The finite test is
// needed because from_chars also reads "inf" and "nan".
std::optional<float> Number(const std::optional<std::string>& text)
{
    if (!text)
    {
        return std::nullopt;
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(value))
    {
        return std::nullopt;
    }
    return value;
}

int Refuse(const std::string& message)
{
    std::cerr << "tidewake scene: " << message << "\n" << USAGE;
    return 2;
}

} // namespace

int RunSceneCommand(const std::vector<std::string>& args)
{
    const OptionReader options(args);
    if (auto unknown = options.Problem({"--weather", "--hour", "--wind", "--progress", "--journey", "--size",
                                        "--out", "--data-dir", "--assets", "--date", "--look"},
                                       {"--satellite", "--backwards"}))
    {
        return Refuse(*unknown);
    }
    const auto weatherName = options.Value("--weather");
    const auto out = options.Value("--out");
    const auto hour = Number(options.Value("--hour"));
    if (!weatherName || weatherName->empty())
    {
        return Refuse("--weather NAME is required");
    }
    if (!out || out->empty())
    {
        return Refuse("--out FILE.png is required");
    }
    if (!hour || *hour < 0.0f || *hour >= 24.0f)
    {
        return Refuse("--hour needs an hour of the day from 0 to 23.99, not \"" +
                      options.Value("--hour").value_or("") + "\"");
    }
    // -1 stands for a missing --wind and is handed on to Show as it is. A typed negative number is
    // refused below, so the two cannot be confused.
    const auto wind = options.Value("--wind") ? Number(options.Value("--wind")) : std::optional<float>(-1.0f);
    if (!wind || (options.Value("--wind") && *wind < 0.0f))
    {
        return Refuse("--wind needs a wind speed in knots, 0 or more");
    }
    const auto progress =
        options.Value("--progress") ? Number(options.Value("--progress")) : std::optional<float>(0.3f);
    if (!progress || *progress < 0.0f || *progress > 1.0f)
    {
        return Refuse("--progress needs a share of the voyage from 0 to 1");
    }
    // The day of the voyage, for its moon.
    std::optional<Engine::DateTime> date;
    if (const auto text = options.Value("--date"))
    {
        date = Engine::DateTime::ParseExact(*text, "dd/MM/yyyy");
        if (!date)
        {
            return Refuse("--date needs a day as dd/MM/yyyy, not \"" + *text + "\"");
        }
    }
    const auto look = options.Value("--look") ? Number(options.Value("--look")) : std::optional<float>();
    // An empty `look` may mean no option or an unreadable one, so the option itself is asked
    // again. Any finite angle passes, negative ones too.
    if (options.Value("--look") && !look)
    {
        return Refuse("--look needs the camera's angle round the boat in degrees (145: the chase view)");
    }
    if (options.Flag("--backwards") && !options.Value("--journey"))
    {
        return Refuse("--backwards needs --journey");
    }
    int width = 540;
    int height = 960;
    if (const auto size = options.Value("--size"))
    {
        // Split at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because
        // "960x2" is not a number.
        const auto x = size->find('x');
        const auto w = x == std::string::npos ? std::nullopt : Number(size->substr(0, x));
        const auto h = x == std::string::npos ? std::nullopt : Number(size->substr(x + 1));
        if (!w || !h || *w < 64.0f || *h < 64.0f || *w > 8192.0f || *h > 8192.0f)
        {
            return Refuse("--size needs WIDTHxHEIGHT in pixels (64 to 8192), not \"" + *size + "\"");
        }
        // Fractions pass the check and are cut off here, so "100.7x200" makes a picture 100 pixels
        // wide.
        width = static_cast<int>(*w);
        height = static_cast<int>(*h);
    }

    // The picture is taken on a copy of the saved game: the player's file is never written.
    SavedGameCopy saved;
    std::string openError;
    // Installs the copy as the game's store, so it has to come before GameApp, which is told to
    // use the installed one.
    if (!saved.Open(ResolveDataDir(options.Value("--data-dir").value_or("")), SavedGameCopy::Use::Read,
                    openError))
    {
        std::cerr << "tidewake scene: " << openError << "\n";
        return GameApp::EXIT_FAILURE_STATUS;
    }
    GameOptions gameOptions;
    gameOptions.m_Headless = true;
    gameOptions.m_UseInstalledStore = true;
    gameOptions.m_AssetsDir = options.Value("--assets").value_or("");
    gameOptions.m_Width = width;
    gameOptions.m_Height = height;
    try
    {
        // The window and the game get the same size, so the layout fits the rendered frame.
        Engine::WindowOptions window;
        window.m_Width = width;
        window.m_Height = height;
        window.m_Headless = true;
        // Declared before the app, so it is destroyed after it.
        Engine::FrameDriver frame(window);
        GameApp app(gameOptions);
        std::string error;
        if (const int status = app.Start(error); status != GameApp::EXIT_OK)
        {
            std::cerr << "tidewake scene: " << error << "\n";
            return status;
        }
        std::string names;
        // `names` comes back with the list of presets for the refusal below.
        const auto weather = VoyageStage::FindWeather(*weatherName, names);
        if (!weather)
        {
            app.Quit();
            return Refuse("no weather preset \"" + *weatherName + "\"; the presets are " + names);
        }
        // The player's boat, or for a saved game without one the catalogue's first, as new.
        const auto& catalogue = Brelto::Tidewake::Game::LibraryManager::Instance()->m_BoatScriptableObjects;
        // No boat ID is passed when the saved game already has a boat or the catalogue is empty;
        // the second test also guards front(). A text that is not empty is a refusal.
        if (const std::string refusal =
                Board(HasSelectedBoat() || catalogue.empty() ? std::nullopt
                                                             : std::optional<int>(catalogue.front()->m_Id),
                      false);
            !refusal.empty())
        {
            app.Quit();
            return Refuse(refusal);
        }
        const auto journeyName = options.Value("--journey");
        const auto journey = journeyName ? VoyageStage::FindJourney(*journeyName) : nullptr;
        if (journeyName && !journey)
        {
            app.Quit();
            return Refuse(
                "no journey \"" + *journeyName +
                "\"; give an asset name of assets/data/journeys (Journey_013_Cartagena_Malaga) or its ID");
        }
        // A fixed step of a sixtieth of a second makes the weather advance by the same amount
        // however long a frame really takes. It is cleared again after the picture is saved.
        Engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
        VoyageStage stage(app);
        if (journey)
        {
            stage.Enter(journey, options.Flag("--backwards"));
        }
        else
        {
            stage.Enter(options.Flag("--satellite"));
        }
        if (date)
        {
            // Looked up only after Enter, once the stage has set up the voyage. If the scene has
            // no VoyageSky, the date has no effect.
            if (auto* sky = app.Scene().FindObjectOfType<Brelto::Tidewake::Gameplay::VoyageSky>())
            {
                // The date gives midnight and the hour is added in whole seconds: 13.5 becomes
                // 48600 seconds, or half past one in the afternoon.
                sky->SetDate(date->Ticks() +
                             static_cast<std::int64_t>(*hour * 3600.0f) * Engine::DateTime::TICKS_PER_SECOND);
            }
        }
        // A few seconds of weather, so the rain falls through the view.
        stage.Show(weather, *hour, *wind, *progress, 1.5f);
        if (look)
        {
            stage.Look(*look);
        }
        if (weather->IsThunder())
        {
            stage.Strike();
        }
        // The flag is used twice: Enter gets it when no journey is named, and here the satellite
        // view is opened at the same progress as the voyage.
        if (options.Flag("--satellite"))
        {
            stage.OpenSatellite(*progress);
        }
        auto& scene = app.Scene();
        // Weather, camera, lightning and satellite view must all be set by now, since this is the
        // frame that SaveScreenshot writes.
        frame.Render(&scene);
        if (!frame.SaveScreenshot(*out, &error))
        {
            std::cerr << "tidewake scene: " << error << "\n";
            app.Quit();
            return 1;
        }
        Engine::Time::SetFixedFrameDelta(std::nullopt);
        app.Quit();
        // Printed only once the file is saved, so a path on standard output means there is a
        // picture.
        std::cout << *out << "\n";
    }
    catch (const Engine::PlatformError& error)
    {
        // Platform failures, from the window as well as from rendering, become status 1 like a
        // picture that could not be saved.
        std::cerr << "tidewake scene: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace Tidewake::App
