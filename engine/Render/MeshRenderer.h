#pragma once

#include "engine/Core/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine
{

class Material;
class Mesh;

// Draws a mesh with a material at its object's transform. Shape weights (0 to 100, per blend shape of the
// mesh) deform a private copy of the mesh on the CPU; the shared mesh is never changed.
class MeshRenderer : public Component
{
public:
    MeshRenderer();
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    ~MeshRenderer() override;

    void SetMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }

    // Layer 0 to 31, matched against the cameras' culling masks.
    void SetLayer(int layer) { m_Layer = layer; }
    int GetLayer() const { return m_Layer; }
    // A transparent mesh that stands for something far off (clouds, the moon, the stars, laid round the
    // scene's origin) is put in the back-to-front order at this distance ahead of the camera instead of at
    // its node's position.
    void SetSortDistance(std::optional<float> distance) { m_SortDistance = distance; }
    std::optional<float> GetSortDistance() const { return m_SortDistance; }

    // Weight of blend shape `index` of the mesh; out-of-range indices are ignored (read as 0).
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;
    // By shape name; false when the mesh has no such shape.
    bool SetBlendShapeWeight(const std::string& name, float weight);

    // The mesh as drawn: the shared mesh, or its copy deformed by the current shape weights.
    const Mesh& GetDrawnMesh();

private:
    std::shared_ptr<Mesh> m_Mesh;
    std::shared_ptr<Material> m_Material;
    int m_Layer = 0;
    std::optional<float> m_SortDistance;
    std::vector<float> m_Weights;
    std::unique_ptr<Mesh> m_Deformed;
    std::uint64_t m_DeformedFromVersion = 0;
    bool m_WeightsChanged = true;
};

} // namespace Engine
