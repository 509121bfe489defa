#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <vector>

class Mesh;

/// Invisible walls on the left, right and near sides of the picture, so that things bounce back into view. They collide
/// only while the camera rests.
class CameraLevelBoundaries final : public Component {
public:
    Ref<Mesh> boundaryMesh;                  ///< One wall: a square that faces -z.
    float scale = 110;                       ///< Of each wall.
    int numberOfRedundantColliders = 3;      ///< Walls stacked on each side.
    float redundantColliderDistance = 0.01f; ///< Between them.

    void SetCollision(bool state);
    bool GetCollision() const { return _collision; }
    /// The walls never collide again.
    void Disable() { _disabled = true; }
    /// Switches the walls' objects, and their tracking of the camera.
    void SetisActive(bool state);
    /// While frozen the walls keep their place and their layer.
    void SetFreezeUpdate(bool freeze);

private:
    enum Side { LEFT, RIGHT, NEAR, SIDE_COUNT };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    SceneObject& BuildWall(Side side);
    void UpdateBounds();
    void PlaceSide(Side side, Vector3 position, Quaternion rotation);
    void FollowHolder();
    void TrackCamera();

    Ref<SceneObject> _boundsHolder;
    std::array<std::vector<Ref<SceneObject>>, SIDE_COUNT> _walls;
    Quaternion _followedRotation{};
    Vector2 _lastLens{}; ///< Field of view and aspect.
    Vector3 _lastPos{};
    bool _dirty = false; ///< The camera has moved since the walls were placed.
    bool _isActive = true;
    bool _disabled = false;
    bool _collision = true;
    bool _freezeUpdate = false;
};
