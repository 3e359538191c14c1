#pragma once

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/InterfaceInput.h"
#include "game/Data/Enumerations.h"
#include "game/Interfaces/Gallery/GalleryCanvas.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine
{
class FrameDriver;
}
namespace Brelto::Tidewake::Data
{
class SaveManager;
}

namespace Tidewake::App
{

class ScriptRunner;

// The real game, headless, brought into the state one screen is pictured in. It runs on its own saved
// game in a folder of its own, in one language, with a fixed clock and frame time; everything it does goes
// through the game's own paths: its save managers, its buttons, its interface manager. A step that cannot
// be taken (a button that is not there, a screen that does not show) throws a ScreenStage::Failure.
class ScreenStage
{
public:
    struct Failure : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    ScreenStage(Engine::FrameDriver& frame, const std::filesystem::path& dataDir,
                const std::filesystem::path& assetsDir, const std::string& language);
    ~ScreenStage();
    ScreenStage(const ScreenStage&) = delete;
    ScreenStage& operator=(const ScreenStage&) = delete;

    // Writes the saved game the stage starts from, through the game's save managers, in a first run of the
    // game that ends before Start(). Without it the stage starts as a new player does.
    void SaveGame(const std::function<void(Brelto::Tidewake::Data::SaveManager&)>& write);
    // A player some days into the game: terms accepted, three boats with a few miles on them, the second
    // one selected and worn (hull, a deck fitting, engine), 12,500 coins, 340 diamonds, 3 weather tokens,
    // level 12.
    void SaveFleet();
    // Starts the game on its saved game (the loading screen shows first).
    void Start();
    // SaveFleet(), Start(), then through the loading screen into the hangar.
    void StartInHangar();

    // Plays script commands against the game, one a line, as `tidewake --script` does ("tap ShopButton",
    // "wait 1", "expect-screen GeneralShop"; see ScriptRunner).
    void Play(const std::string& script);
    // Shows a screen or opens a popup the way the game's buttons do, through the interface manager, and
    // lets its transition finish.
    void ShowCanvas(Brelto::Tidewake::Data::CanvasType canvasType);
    void OpenPopup(Brelto::Tidewake::Data::PopupType popupType);
    // Starts the game as a new player and lays a page of the widget gallery over it.
    void ShowGallery(Brelto::Tidewake::Interfaces::GalleryCanvas::Page page);
    // Runs the game for `count` frames.
    void Frames(int count);

    Engine::Scene& Scene();
    // The running game (throws a Failure before Start()).
    GameApp& App();
    Engine::FrameDriver& Frame() { return m_Frame; }

    // Draws the frame and writes it as a PNG.
    bool Picture(const std::filesystem::path& file, std::string& error);

private:
    GameOptions Options() const;
    // One frame; with a script, false once the script has ended.
    bool Step(ScriptRunner* script);

    Engine::FrameDriver& m_Frame;
    std::filesystem::path m_DataDir;
    std::filesystem::path m_AssetsDir;
    std::unique_ptr<GameApp> m_App;
    std::unique_ptr<InterfaceInput> m_Input;
};

} // namespace Tidewake::App
