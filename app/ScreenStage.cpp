/*
 * Runs the real game at a fixed step so that a chosen screen can be reached and pictured. Saved
 * progress comes first, written by short-lived games on the stage's data directory; Start then
 * builds the lasting game on that directory, together with its input. Scripts, canvas changes and
 * popups move that game on through Step, and Picture draws the state it has reached. The calendar,
 * the system language and the preference store are shared by the whole process, so the destructor
 * puts them back and a stage should not overlap another. What goes wrong on the way is thrown as
 * Failure.
 */
#include "app/ScreenStage.h"

#include "app/ScriptRunner.h"
#include "engine/Calendar/DateTime.h"
#include "engine/Platform/FrameDriver.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Services/Localization.h"
#include "engine/Time/Time.h"
#include "engine/UI/Canvas.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Data/SectionData.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Tutorial/TutorialManager.h"

namespace Tidewake::App
{

namespace
{
using namespace Brelto::Tidewake;

constexpr float FRAME_SECONDS = 1.0f / 60.0f;
// Long enough for any transition of the game to end.
constexpr int SETTLE_FRAMES = 60;
} // namespace

ScreenStage::ScreenStage(Engine::FrameDriver& frame, const std::filesystem::path& dataDir,
                         const std::filesystem::path& assetsDir, const std::string& language)
    : m_Frame(frame), m_DataDir(dataDir), m_AssetsDir(assetsDir)
{
    std::filesystem::create_directories(m_DataDir);
    // A set date keeps what reads this calendar the same from one run to the next.
    Engine::Calendar::SetNow(Engine::DateTime::FromDate(2026, 3, 14, 10, 0, 0));
    Engine::Localization::SetSystemLanguageOverride(language);
}

// The game must be gone and its store replaced before the data directory is removed. The whole
// directory goes, so it must hold nothing worth keeping; the error code overload keeps a failed
// removal from throwing out of the destructor.
ScreenStage::~ScreenStage()
{
    m_Input.reset();
    m_App.reset();
    // The saved game's file closes with its store.
    Engine::Preferences::Install(std::make_unique<Engine::MemoryPreferenceStore>());
    Engine::Localization::SetSystemLanguageOverride(std::nullopt);
    Engine::Calendar::SetNow(std::nullopt);
    Engine::Time::SetFixedFrameDelta(std::nullopt);
    std::error_code ignored;
    std::filesystem::remove_all(m_DataDir, ignored);
}

GameOptions ScreenStage::Options() const
{
    GameOptions options;
    options.m_Headless = true;
    options.m_FixedDeltaTime = FRAME_SECONDS;
    options.m_DataDir = m_DataDir;
    options.m_AssetsDir = m_AssetsDir;
    return options;
}

// Starts a complete game so that its managers exist, lets the callback change the save, then
// quits. Calls can follow one another, each adding to the last, as when SaveFleet comes before a
// further change, but all must come before Start.
void ScreenStage::SaveGame(const std::function<void(Data::SaveManager&)>& write)
{
    if (m_App)
    {
        throw Failure("the saved game is written before the game starts");
    }
    GameApp first(Options());
    std::string error;
    if (first.Start(error) != GameApp::EXIT_OK)
    {
        throw Failure(error);
    }
    write(*Data::SaveManager::Instance());
    first.Quit();
}

void ScreenStage::SaveFleet()
{
    SaveGame(
        [](Data::SaveManager& save)
        {
            const auto* library = Game::LibraryManager::Instance();
            auto* player = save._SavePlayerManager();
            auto* boats = save._SaveBoatManager();
            player->SetGTUVersion(library->m_GTUANDPPVersion);
            const auto& catalogue = library->m_BoatScriptableObjects;
            // At most three boats, fewer if the catalogue is shorter; their miles come to 240, 370
            // and 500.
            const std::size_t fleet = std::min<std::size_t>(3, catalogue.size());
            for (std::size_t i = 0; i < fleet; ++i)
            {
                boats->AddBoat(catalogue[i]->Id());
                boats->UpdateMilles(catalogue[i]->Id(), 240.0f + 130.0f * static_cast<float>(i));
            }
            if (fleet > 1)
            {
                boats->SetBoatID(catalogue[1]->Id());
                boats->SetCurrentBoatID(1);
                // The selected boat is back from a rough passage: its hull, a winch and the engine show wear.
                if (auto sections = boats->GetSectionData(catalogue[1]->Id()))
                {
                    Data::SectionData::UpdateMaintenanceData(0, sections->_StructureData, 0.35f);
                    Data::SectionData::UpdateMaintenanceData(1, sections->_AcastillageData, 0.6f);
                    Data::SectionData::UpdateMaintenanceData(0, sections->_EngineData, 0.15f);
                    boats->SetSectionData(catalogue[1]->Id(), *sections);
                }
            }
            player->SetSoftCurrency(12500);
            player->SetHardCurrency(340);
            player->SetWeatherTokenCurrency(3);
            // Eleven raises, for 1 to 11. The 5,570 experience added below stays short of 5,850,
            // where level 13 would begin by the same formula (75 x 13 x 12 / 2).
            for (int level = 1; level < 12; ++level)
            {
                player->AddPlayerLevel();
            }
            // Level 12 begins at 75 x 12 x 11 / 2 = 4,950 experience (the library's offset of 75): 620 into
            // it.
            player->AddPlayerExperience(4950 + 620);
            if (auto* tutorial = Brelto::Tidewake::Tutorial::TutorialManager::Instance())
            {
                tutorial->MarkAllPlayed();
            }
        });
}

void ScreenStage::Start()
{
    if (m_App)
    {
        throw Failure("the game is already started");
    }
    m_App = std::make_unique<GameApp>(Options());
    std::string error;
    if (m_App->Start(error) != GameApp::EXIT_OK)
    {
        // Dropped so that a failed start leaves the stage as not started, and Scene goes on
        // refusing.
        m_App.reset();
        throw Failure(error);
    }
    m_Input = std::make_unique<InterfaceInput>(m_Frame.GetInput());
}

// Writes the save itself, so a further SaveGame after it throws; a screen that needs other
// progress calls SaveFleet, SaveGame and Start in turn.
void ScreenStage::StartInHangar()
{
    SaveFleet();
    Start();
    Play("wait 3\nexpect-screen Hangar\n");
}

Engine::Scene& ScreenStage::Scene()
{
    if (!m_App)
    {
        throw Failure("the game is not started");
    }
    return m_App->Scene();
}

GameApp& ScreenStage::App()
{
    // Called only for its check that the game is started.
    Scene();
    return *m_App;
}

// One frame: the script acts after the events are polled and before the input is dispatched, so
// what it puts into the input can reach the interface in the same frame. Returns false once the
// script stops, without advancing the game. Callers check through Scene first, since the input and
// the game are used here unchecked.
bool ScreenStage::Step(ScriptRunner* script)
{
    m_Frame.PollEvents(FRAME_SECONDS);
    Engine::UI::Canvas::SetScreenSize(glm::vec2(m_Frame.GetFramebufferSize()));
    if (script != nullptr && !script->BeforeUpdate(Scene(), m_Frame.GetInput()))
    {
        return false;
    }
    m_Input->Dispatch();
    m_App->Frame(FRAME_SECONDS);
    return true;
}

void ScreenStage::Frames(int count)
{
    Scene();
    for (int i = 0; i < count; ++i)
    {
        Step(nullptr);
    }
}

// Plays the script to its end, one game frame per step; a script that does not parse or ends with
// a non-zero status throws.
void ScreenStage::Play(const std::string& script)
{
    std::string error;
    auto runner = ScriptRunner::Parse(script, error);
    if (!runner)
    {
        throw Failure("script line " + error);
    }
    Scene();
    while (Step(&*runner))
    {
    }
    if (runner->Status() != 0)
    {
        throw Failure(runner->Message());
    }
}

void ScreenStage::ShowCanvas(Data::CanvasType canvasType)
{
    Scene();
    Interfaces::InterfaceManager::Instance()->ChangeCanvas(canvasType);
    Frames(SETTLE_FRAMES);
    // Checked after the 60 frames, one second of game time, so a screen that was refused or
    // replaced meanwhile is not pictured under the wrong name.
    if (Interfaces::InterfaceManager::Instance()->CurrentCanvasType() != canvasType)
    {
        throw Failure("the screen does not show");
    }
}

void ScreenStage::OpenPopup(Data::PopupType popupType)
{
    Scene();
    Interfaces::InterfaceManager::Instance()->OpenPopup(popupType);
    Frames(SETTLE_FRAMES);
    if (Interfaces::InterfaceManager::Instance()->CurrentPopupType() != popupType)
    {
        throw Failure("the popup does not open");
    }
}

// Starts the game itself, so it needs a stage not yet started.
void ScreenStage::ShowGallery(Interfaces::GalleryCanvas::Page page)
{
    Start();
    // The language is in place after the first frames.
    Frames(10);
    Interfaces::LayoutKit kit(Scene(), *Interfaces::InterfaceManager::Instance());
    auto& gallery = Interfaces::GalleryCanvas::BuildLayout(kit, page);
    // Held down, as a finger would.
    gallery.PressSample();
    Frames(2);
}

// Draws without stepping the game, so the picture shows the state the last frame left. A failed
// save returns false with the error, while a game not started throws.
bool ScreenStage::Picture(const std::filesystem::path& file, std::string& error)
{
    m_Frame.Render(&Scene());
    return m_Frame.SaveScreenshot(file.string(), &error);
}

} // namespace Tidewake::App
