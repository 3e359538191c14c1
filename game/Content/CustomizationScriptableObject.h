#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "engine/Math/Mathf.h"
#include "game/Data/Enumerations.h"

#include <memory>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Interfaces
{

// The catalogue of looks of one kind (sails, hull or equipment). A look is known by its position in the
// list; its colours, pattern or deck piece say how the boat models draw it, and its picture is drawn from
// the same values in the customization slots.
class CustomizationScriptableObject
{
public:
    static constexpr const char* ASSET_TYPE = "customizations";
    // The fewest looks a kind offers.
    static constexpr int MIN_LOOKS = 8;

    // How a sail look lays its second colour on the cloth.
    enum class SailPattern
    {
        Plain,
        Stripes,
        Head,
        Foot,
        Diagonal,
    };

    // The deck pieces an equipment look adds.
    enum class EquipmentPiece
    {
        None,
        Bimini,
        SolarPanels,
        Dinghy,
        WindGenerator,
        Radar,
        Kayak,
        Ensign,
        Paddleboard,
    };

    struct ElementCustomizationData
    {
        std::string m_Image;
        std::string m_TitleKey;
        int m_SoftPrice = 0;
        int m_HardPrice = 0;
        Engine::Color m_Color;
        Engine::Color m_SecondColor;
        SailPattern m_Pattern = SailPattern::Plain;
        EquipmentPiece m_Piece = EquipmentPiece::None;
    };

    // Throws Engine::AssetError naming the file and field of the first problem.
    static std::shared_ptr<CustomizationScriptableObject> FromAsset(const Engine::AssetReader& reader);

    // Problems a loaded catalogue still has: too few looks, a missing price, an equipment look without its
    // deck piece or icon.
    std::vector<Engine::AssetError> Validate(const std::string& file) const;

    // "Sail", "Hull" or "Equipment", as content writes the kind.
    static std::string TypeName(Data::CustomizationType type);

    const std::string& Name() const { return m_Name; }
    int Count() const { return static_cast<int>(m_ElementCustomizationElements.size()); }
    // The look at that index; none outside the catalogue.
    const ElementCustomizationData* Find(int index) const;

    std::string m_Name;
    Data::CustomizationType m_CustomizationType = Data::CustomizationType::Sail;
    std::vector<ElementCustomizationData> m_ElementCustomizationElements;
};

} // namespace Brelto::Tidewake::Interfaces
