#pragma once

#include "platform/math/Shapes.h"
#include "platform/scene/Component.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

class Camera;
class FallState;
class Mesh;
class Rigidbody;

/// Brings back into the picture a win object that the player has lost: one that has been in sight and has then lain
/// still, for a while, where the resting camera cannot see it: behind scenery, or off the picture's edges where no
/// other shot of the level looks either. It comes back where it started, else where it was last seen, else beside the
/// hole where nothing blocks the way, else near the middle of the picture. `Game` adds one to every level.
class StrayReturner final : public Component {
public:
    float lostSeconds = 4; ///< Out of sight for this long, while the camera rests, it is lost.

    /// Whether a player looking through that camera sees some of it, as of the last check.
    bool IsInSight(const SceneObject& object, const Camera& camera) const;
    /// Whether the middle of what is drawn of it lies inside that camera's picture, seen or hidden.
    static bool IsInPicture(const SceneObject& object, const Camera& camera);
    /// Whether any of the level's shots sees some of it.
    bool IsInAnyShot(const SceneObject& object) const;

private:
    struct Scenery {
        Bounds bounds;   ///< In the world.
        Matrix4 toLocal; ///< From the world into the mesh's space.
        Ref<Mesh> mesh;
        Ref<SceneObject> owner;
    };

    struct Watch {
        float lostFor = 0;
        bool seen = false;
        std::optional<Vector3> lastSeen; ///< At rest.
    };

    void OnUpdate() override;

    void GatherScenery();
    bool Sees(const Camera& camera, Vector3 point, const SceneObject& object) const;

    void Check(FallState& fallState, float elapsed);
    void Return(FallState& fallState, const Watch& watch);
    std::optional<Vector3> SeenGroundNearTheHole(const Camera& camera, const SceneObject& object) const;
    std::optional<Vector3> SeenGroundNearTheMiddle(const Camera& camera, const SceneObject& object) const;

    std::map<Ref<FallState>, Watch> _watches;
    std::vector<Scenery> _scenery;
    std::vector<std::pair<Ref<Rigidbody>, float>> _waking; ///< What has come back, and for how much longer to wake it.
    float _sinceCheck = 0;
};
