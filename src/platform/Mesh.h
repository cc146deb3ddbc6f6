#pragma once
// Textured triangle meshes built in code, drawn with the material's main texture.
#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/Material.h"
#include "platform/Renderable.h"

namespace platform {

class Mesh {
public:
    std::vector<Vector3> vertices;  // local space of the renderer's object
    std::vector<Vector2> uv;        // 0..1, v from the bottom of the texture
    std::vector<int> triangles;     // three vertex indices each
    std::vector<Vector3> normals;   // kept for callers; drawing ignores them

    void clear() { vertices.clear(); uv.clear(); triangles.clear(); normals.clear(); }
    // Faces of a flat mesh in the x-y plane point toward the camera.
    void recalculateNormals() { normals.assign(vertices.size(), Vector3{0.0f, 0.0f, -1.0f}); }
};

class MeshRenderer : public Renderable {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Color color = Color::white();

    void draw(RenderContext& ctx) override;
    std::shared_ptr<Component> clonePlatform() const override;
};

}  // namespace platform
