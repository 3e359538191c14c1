#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Kit/BaseInterfacePopup.h"
#include "game/Interfaces/Loading/GTUANDPPPopup.h"

#include <string>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Image;
class InputField;
class Text;
class Toggle;
} // namespace Engine::UI
namespace Brelto::Tidewake::Tools
{
class LocalizationCreationDate;
class LocalizationUnit;
} // namespace Brelto::Tidewake::Tools

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;
class ChangeFlagController;
class ChangePictureController;
class LevelSystem;
class RankSystem;
class SettingsController;

// The player's profile: name, picture and language; level, rank and the career's statistics; the settings
// (volumes, vibration, distance unit, analytics consent and deletion) and the terms and privacy texts.
// Everything is rebuilt from the saved values on each show.
class ProfilPopup : public BaseInterfacePopup
{
public:
    static constexpr const char* TOTAL_HOURS_SUFFIX = " h";
    static constexpr const char* WIN_RATE_SUFFIX = " %";

    // Lays the screen out with the kit (in ProfilPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

    // Win rate in percent: arrivals over voyages, rounded up; 0 without voyages.
    static int ComputeWinRate(float arrivals, float journeyCount);

    GTUANDPPPopup::SubPanel m_Picture;
    GTUANDPPPopup::SubPanel m_Flag;
    GTUANDPPPopup::SubPanel m_GTU;
    GTUANDPPPopup::SubPanel m_PP;
    Engine::Ref<Engine::UI::InputField> m_PlayerName;
    Engine::Ref<Engine::GameObject> m_IconChangeName;
    Engine::Ref<Engine::GameObject> m_IconValidatedName;
    Engine::Ref<ChangePictureController> m_ChangePictureController;
    Engine::Ref<ChangeFlagController> m_ChangeFlagController;
    Engine::Ref<SettingsController> m_SettingsController;
    Engine::Ref<Engine::UI::Image> m_PictureImage;
    Engine::Ref<Engine::UI::Image> m_FlagImage;
    Engine::Ref<RankSystem> m_RankSystem;
    Engine::Ref<LevelSystem> m_LevelSystem;
    Engine::Ref<Tools::LocalizationCreationDate> m_LocalizationCreationDate;
    Engine::Ref<Engine::UI::Text> m_TotalHoursText;
    Engine::Ref<Engine::UI::Text> m_JourneyCountText;
    Engine::Ref<Engine::UI::Text> m_WinRateText;
    Engine::Ref<Tools::LocalizationUnit> m_LocalizationDistanceUnit;
    Engine::Ref<Engine::UI::Toggle> m_EnableDisableAnalytics;
    // The delete button's label: it asks for a second press before deleting, then says it is done.
    Engine::Ref<Engine::UI::Text> m_DeleteAnalyticsLabel;

    void Show() override;
    void Hide() override;
    // The statistics' numbers are grouped the new language's way.
    void Relocalize() override
    {
        ShowStatistics();
        ShowDeleteAnalytics();
    }
    void ChangeName(const std::string& name);

    bool IsEditingName() const { return m_NameCanChanged; }

private:
    void ShowPicture(int id, bool withSave);
    void ShowFlag();
    void ShowStatistics();
    void ChangePseudo();
    void EndNameEditing();
    void PickPicture(int id);
    void PickFlag(int id);

    bool m_NameCanChanged = false;
    std::vector<Engine::Subscription> m_Subscriptions;
    enum class DeleteStep
    {
        Offered,
        Confirming,
        Done,
    };
    DeleteStep m_DeleteStep = DeleteStep::Offered;
    void PressDeleteAnalytics();
    void ShowDeleteAnalytics();
};

} // namespace Brelto::Tidewake::Interfaces
