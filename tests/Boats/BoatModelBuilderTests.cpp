/*
 * Builds boat models, single hull and sail meshes and the harbour coast, and checks their
 * geometry, colours and triangle counts without opening a window. Measure reduces a whole model to
 * a few numbers for the size tests, while PartOf and SailsOf pull out the vertex colours of named
 * parts for the tests of looks. The parts are found by the names of their game objects, such as
 * Body and MainSailCloth, so renaming one in the builder breaks these tests. In the model's axes x
 * runs along the hull, y is up and z goes across.
 */
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Boats/BoatLooks.h"
#include "game/Boats/BoatModelBuilder.h"
#include "game/Gameplay/HarbourSceneryBuilder.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Boats::BoatModelBuilder;
using Data::BoatBrand;
using Data::BoatType;

struct ModelStats
{
    std::size_t m_Triangles = 0;
    int m_Parts = 0;
    // The bounds start inside out, so if no Body is found the length comes out hugely negative and
    // the size checks fail.
    glm::vec3 m_Min{1e9f};
    glm::vec3 m_Max{-1e9f};
    bool m_SailsDoubleSided = false;
    bool m_BodySingleSided = false;
    int m_Sails = 0;
};

ModelStats Measure(BoatType type, int size, BoatBrand brand = BoatBrand::Lagoon)
{
    // The scene lives only for this call; stats holds plain values, so nothing in it points into
    // the destroyed model.
    Engine::Scene scene;
    Engine::GameObject& model = scene.CreateGameObject("Boat");
    BoatModelBuilder::Build(model, type, size, brand);
    ModelStats stats;
    for (auto* renderer : model.GetComponentsInChildren<Engine::MeshRenderer>())
    {
        // A furled roll is hidden while its sail is set.
        if (!renderer->GetGameObject().IsActiveInHierarchy())
        {
            continue;
        }
        ++stats.m_Parts;
        const auto& mesh = *renderer->GetMesh();
        // Three indices make one triangle.
        stats.m_Triangles += mesh.GetTriangles().size() / 3;
        const std::string& name = renderer->GetGameObject().GetName();
        if (name == "Body")
        {
            stats.m_BodySingleSided = !renderer->GetMaterial()->IsDoubleSided();
            // The bounds come from the Body alone, so the boom and the sails have no part in the
            // measured length, height or beam.
            stats.m_Min = mesh.GetBoundsMin();
            stats.m_Max = mesh.GetBoundsMax();
        }
        if (name == "MainSailCloth" || name == "FrontSailCloth")
        {
            // Flat cloth with a belly shape to either side, the starboard one set in full.
            stats.m_SailsDoubleSided =
                renderer->GetMaterial()->IsDoubleSided() && mesh.GetBlendShapeIndex("BellyLeft") == 0 &&
                mesh.GetBlendShapeIndex("BellyRight") == 1 && renderer->GetBlendShapeWeight(1) == 100.0f;
            ++stats.m_Sails;
        }
    }
    return stats;
}

TEST(BoatModelBuilderTests, EveryBoatIsFourCheapMeshesSizedByItsLength)
{
    struct Case
    {
        BoatType m_Type;
        int m_Size;
    };
    for (const Case& c :
         {Case{BoatType::Monocoque, 36}, Case{BoatType::Monocoque, 45}, Case{BoatType::Multicoque, 37},
          Case{BoatType::Multicoque, 46}, Case{BoatType::Multicoque, 70}})
    {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.m_Type) << " " << c.m_Size << " ft");
        const ModelStats stats = Measure(c.m_Type, c.m_Size);
        // Body, boom and the two sails' cloths.
        EXPECT_EQ(stats.m_Parts, 4);
        EXPECT_EQ(stats.m_Sails, 2);
        EXPECT_TRUE(stats.m_BodySingleSided);
        EXPECT_TRUE(stats.m_SailsDoubleSided);
        EXPECT_LT(stats.m_Triangles, 4000u);
        // The expected length comes from the builder's own conversion from feet, and the mesh may
        // differ from it by 3 %.
        const float length = BoatModelBuilder::ModelLength(c.m_Size);
        // Hull from transom to stem (the boom and the rig stay inside it).
        EXPECT_NEAR(stats.m_Max.x - stats.m_Min.x, length, length * 0.03f);
        // Afloat: the waterline at y = 0, the rig well above it.
        EXPECT_LT(stats.m_Min.y, 0.0f);
        // The Body carries the rig too, so its top is well above the deck: more than 0.7 of the
        // hull length.
        EXPECT_GT(stats.m_Max.y, length * 0.7f);
    }

    const ModelStats small = Measure(BoatType::Multicoque, 37);
    const ModelStats big = Measure(BoatType::Multicoque, 70);
    // 70 ft to 37 ft is a ratio of about 1.89; asking for more than 1.7 leaves room for the
    // tolerance on each length.
    EXPECT_GT(big.m_Max.x - big.m_Min.x, 1.7f * (small.m_Max.x - small.m_Min.x));
    EXPECT_GT(big.m_Max.y, small.m_Max.y);
    // Catamarans are much beamier than monohulls of their length.
    const ModelStats mono = Measure(BoatType::Monocoque, 45);
    const ModelStats cat = Measure(BoatType::Multicoque, 45);
    // The extent along z is the beam, compared at the same 45 ft so that length plays no part.
    EXPECT_GT(cat.m_Max.z - cat.m_Min.z, 1.4f * (mono.m_Max.z - mono.m_Min.z));
}

TEST(BoatModelBuilderTests, HullSkinFacesOutwardAndSailsBellyToLeeward)
{
    const float length = 4.0f;
    const float beam = 1.2f;
    const auto hull = BoatModelBuilder::HullMesh(length, beam, 0.5f, Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    const auto& p = hull->GetVertices();
    const auto& t = hull->GetTriangles();
    // Counts the triangles that pass the filter below. With this length and beam they lie more
    // than 0.24 off the centreline, below y = -0.1 and within 1.6 of midships, which leaves out
    // the deck, the keel line and the ends.
    int sides = 0;
    for (std::size_t i = 0; i < t.size(); i += 3)
    {
        const glm::vec3 centre = (p[t[i]] + p[t[i + 1]] + p[t[i + 2]]) / 3.0f;
        // The cross product of two edges points to the side from which the corners run
        // counter-clockwise. It is not normalised, since only its sign matters.
        const glm::vec3 face = glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]);
        // Topsides and bilges well off the centreline: their fronts look outboard (the renderer culls the
        // rest, so an inside-out hull would vanish).
        if (std::abs(centre.z) > beam * 0.2f && centre.y < -0.1f && std::abs(centre.x) < length * 0.4f)
        {
            ++sides;
            // One test serves both sides: at positive z the front must point to positive z, at
            // negative z to negative z, and the product is above zero in both cases.
            EXPECT_GT(face.z * centre.z, 0.0f) << "triangle " << i / 3;
        }
    }
    // Guards against a filter that lets nothing through, which would make the loop pass without a
    // check.
    EXPECT_GT(sides, 50);

    const auto sail =
        BoatModelBuilder::SailMesh(glm::vec3(0.0f, 4.0f, 0.0f), glm::vec3(0.0f), glm::vec3(-2.0f, 0.0f, 0.0f),
                                   Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_GT(sail->GetBoundsMax().z, 0.1f);
    // The cloth bellies to one side only: nothing lies at negative z beyond rounding.
    EXPECT_GT(sail->GetBoundsMin().z, -1e-4f);
    // Read from astern, a filled sail shows its curve: a belly of 15 % of the chord (fuller low down), and a
    // leech that falls off to leeward aloft, by sin(0.22) of the section's chord at half height.
    float footDepth = 0.0f;
    // The start value of -1 matches neither expected result, so a vertex that is not found fails
    // the checks below.
    float leechAtHalf = -1.0f;
    float leechAtFoot = -1.0f;
    for (const glm::vec3& p : sail->GetVertices())
    {
        footDepth = std::abs(p.y) < 1e-4f ? std::max(footDepth, p.z) : footDepth;
        // The sail is a triangle with its head at (0, 4) and its aft lower corner at (-2, 0), so
        // halfway up the leech passes through (-1, 2).
        if (std::abs(p.y - 2.0f) < 1e-4f && std::abs(p.x + 1.0f) < 1e-4f)
        {
            leechAtHalf = p.z;
        }
        if (std::abs(p.y) < 1e-4f && std::abs(p.x + 2.0f) < 1e-4f)
        {
            leechAtFoot = p.z;
        }
    }
    // The foot is 2 long: 0.15 * 2 * 0.55 = 0.165 of depth at the very bottom.
    EXPECT_NEAR(footDepth, 0.15f * 2.0f * 0.55f, 0.01f);
    // At half height the chord is 1, so the expected offset is sin(0.22) itself, about 0.218.
    EXPECT_NEAR(leechAtHalf, std::sin(0.22f), 0.005f);
    EXPECT_NEAR(leechAtFoot, 0.0f, 1e-4f);
}

// Colours of the part `name` of a model, and its triangle count.
std::pair<std::vector<Engine::Color>, std::size_t> PartOf(const Engine::GameObject& model,
                                                          const std::string& name)
{
    // Takes the first part of that name and copies its colours, so the result does not depend on
    // the mesh. Hidden parts are not skipped here, unlike in Measure.
    for (auto* renderer : model.GetComponentsInChildren<Engine::MeshRenderer>())
    {
        if (renderer->GetGameObject().GetName() == name)
        {
            const auto& mesh = *renderer->GetMesh();
            return {mesh.GetColors(), mesh.GetTriangles().size() / 3};
        }
    }
    // A missing part gives no colours and zero triangles, so a check that expects a colour fails.
    return {};
}

// The colours and triangles of both sails' cloths.
std::pair<std::vector<Engine::Color>, std::size_t> SailsOf(const Engine::GameObject& model)
{
    auto [colors, triangles] = PartOf(model, "MainSailCloth");
    const auto [front, frontTriangles] = PartOf(model, "FrontSailCloth");
    colors.insert(colors.end(), front.begin(), front.end());
    return {colors, triangles + frontTriangles};
}

bool Has(const std::vector<Engine::Color>& colors, Engine::Color color)
{
    // One vertex of the colour is enough; the test says that the colour is used, not how much of
    // it or where.
    return std::find(colors.begin(), colors.end(), color) != colors.end();
}

TEST(BoatModelBuilderTests, AppliedLooksRecolourHullAndSailsAndAddDeckPiecesOnBothHullTypes)
{
    using Look = Boats::BoatLooks::Look;
    using Piece = Interfaces::CustomizationScriptableObject::EquipmentPiece;
    Boats::BoatLooks looks;
    Look sail;
    sail.m_Color = Engine::Color::FromHex(0x112233);
    sail.m_SecondColor = Engine::Color::FromHex(0xAA0000);
    sail.m_Pattern = Interfaces::CustomizationScriptableObject::SailPattern::Stripes;
    looks.m_Sail = sail;
    Look hull;
    hull.m_Color = Engine::Color::FromHex(0x0B3C5D);
    hull.m_SecondColor = Engine::Color::FromHex(0xF5B700);
    looks.m_Hull = hull;
    // Walks the enumerators by value, both ends included, so a piece added between them is covered
    // without a change here.
    for (int piece = static_cast<int>(Piece::Bimini); piece <= static_cast<int>(Piece::Paddleboard); ++piece)
    {
        Look equipment;
        equipment.m_Piece = static_cast<Piece>(piece);
        // Adds the piece's number to the blue channel, so each piece has a colour of its own and a
        // missing one can be told by it: number 3 gives 0x00AA03.
        equipment.m_Color = Engine::Color::FromHex(0x00AA00 + static_cast<unsigned>(piece));
        looks.m_Equipment.push_back(equipment);
    }
    for (const BoatType type : {BoatType::Monocoque, BoatType::Multicoque})
    {
        SCOPED_TRACE(static_cast<int>(type));
        Engine::Scene scene;
        Engine::GameObject& plain = scene.CreateGameObject("Plain");
        // The same boat without looks is the yardstick for the triangle count and the sail colour
        // below.
        BoatModelBuilder::Build(plain, type, 45, BoatBrand::Lagoon);
        Engine::GameObject& dressed = scene.CreateGameObject("Dressed");
        BoatModelBuilder::Build(dressed, type, 45, BoatBrand::Lagoon, looks);
        const auto [sails, sailTriangles] = SailsOf(dressed);
        EXPECT_TRUE(Has(sails, sail.m_Color));
        EXPECT_TRUE(Has(sails, sail.m_SecondColor)) << "the stripes are drawn";
        const auto [body, bodyTriangles] = PartOf(dressed, "Body");
        EXPECT_TRUE(Has(body, hull.m_Color));
        EXPECT_TRUE(Has(body, hull.m_SecondColor));
        for (const Look& piece : looks.m_Equipment)
        {
            EXPECT_TRUE(Has(body, piece.m_Color)) << "piece " << static_cast<int>(piece.m_Piece);
        }
        // The pieces are built into the Body mesh, so they show as extra triangles there and not
        // as further parts.
        EXPECT_GT(bodyTriangles, PartOf(plain, "Body").second);
        EXPECT_LT(bodyTriangles + sailTriangles, 7000u) << "still a cheap model with every piece on deck";
        // Proves that the sail colour found on the dressed boat comes from the looks and is not
        // one that the brand uses anyway.
        EXPECT_FALSE(Has(SailsOf(plain).first, sail.m_Color)) << "the brand's colours without looks";
    }
}

TEST(BoatModelBuilderTests, HarbourShoreIsOneModestMeshBehindTheRow)
{
    const auto coast = Gameplay::HarbourSceneryBuilder::CoastMesh();
    EXPECT_LT(coast->GetTriangles().size() / 3, 4000u);
    // Far behind the boats (which float around z = 0), never in front of them.
    EXPECT_GT(coast->GetBoundsMin().z, 40.0f);
}

} // namespace
