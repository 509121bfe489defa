#pragma once

#include "platform/render/Frustum.h"
#include "platform/render/materials/Material.h"

#include <span>

class Camera;
class Mesh;
class Renderer;

/// What one camera is about to draw. Renderers add to it; it culls, sorts, and joins like things into batches.
class DrawList {
public:
    struct Placement {
        Matrix4 matrix{1};
        Color tint = Color::WHITE;
    };

    /// The ground's opening.
    struct Opening {
        Vector3 center;
        float radius;
    };

    /// One copy of a mesh, as the vertex shader reads it.
    struct Instance {
        Vector4 rows[3]; ///< Of its matrix, with the camera at the origin.
        Color color;
        float alpha;
    };

    /// One draw call.
    struct Batch {
        const Mesh* mesh;
        int section;
        const Material* material;
        const MaterialProperties* block;
        int queue;
        bool mirrored;
        bool sunken;  ///< It reaches below the ground, so it may be seen through the opening.
        bool cut;     ///< Its material is cut by the opening, and some instance is near enough to be.
        float lowest; ///< The height of its lowest point.
        int firstInstance;
        int instanceCount;

        /// Of a property that its shader has.
        const MaterialProperties::Entry& Value(PropertyId id) const;
    };

    /// Empties it, but keeps its memory. The sun's shadows are gathered only if there is a `toSun`.
    void Begin(const Camera& camera, std::optional<Vector3> toSun, std::optional<Opening> opening);

    Quaternion CameraRotation() const { return _cameraRotation; }
    /// The unit direction in which the camera sees that point.
    Vector3 SightTo(Vector3 point) const;

    /// Draws the mesh with each of the renderer's material slots. The mesh must last until the frame is drawn.
    void Add(const Renderer& renderer, const Mesh& mesh, const Matrix4& matrix);
    /// Many copies, which are culled and sorted as one and cast no shadows.
    void AddMany(const Renderer& renderer, const Mesh& mesh, std::span<const Placement> placements);

    /// Sorts and joins what has been added.
    void Finish();
    const std::vector<Batch>& Batches() const { return _batches; }
    const std::vector<Batch>& ShadowBatches() const { return _shadowBatches; }
    /// The colour of the widest thing in view that takes shadows, if there is one.
    std::optional<Color> GroundColor() const { return _groundColor; }
    const std::vector<Instance>& Instances() const { return _sortedInstances; }
    /// Where the origin of each of those lies in the world, which the camera's own moves leave alone.
    const std::vector<Vector3>& Origins() const { return _sortedOrigins; }

private:
    struct Item {
        Batch batch;
        int order;
        float distance; ///< 0 in the queues that are not sorted by it.
    };

    void AddSlots(const Renderer& renderer, const Mesh& mesh, std::span<const Placement> placements,
                  const Bounds& bounds, bool mayCastShadow);
    void NoteGround(const Batch& batch, const Bounds& bounds);
    bool IsNearOpening(const Bounds& bounds) const;
    bool IsShadowInView(const Bounds& bounds) const;
    void AddInstances(const Batch& batch, std::span<const Placement> placements);
    void Join(const std::vector<Item>& items, bool (*alike)(const Batch&, const Batch&), std::vector<Batch>& batches);

    Vector3 _cameraPosition;
    Quaternion _cameraRotation;
    bool _orthographic = false;
    Frustum _frustum;
    std::optional<Vector3> _toSun;
    std::optional<Opening> _opening;
    std::optional<Color> _groundColor;
    float _groundArea = -1;

    std::vector<Item> _items, _shadowItems;
    std::vector<Instance> _instances, _sortedInstances;
    std::vector<Vector3> _origins, _sortedOrigins;
    std::vector<Batch> _batches, _shadowBatches;
};
