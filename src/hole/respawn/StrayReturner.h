#pragma once

#include "platform/math/Shapes.h"
#include "platform/scene/Component.h"

#include <map>
#include <optional>
#include <vector>

class Camera;
class FallState;
class Mesh;

/// Brings back into the picture a win object that the player has lost: one that has been in sight and has then lain
/// still, for a while, where neither the resting camera nor any shot that the level has played can see it, off the
/// picture's edges or behind scenery. It comes back where it started, else where it was last seen, else in the middle
/// of the picture. `Game` adds one to every level.
class StrayReturner final : public Component {
public:
    float lostSeconds = 4; ///< Out of sight for this long, while the camera rests, it is lost.

    /// Whether a player looking through that camera sees some of it, as of the last check.
    bool IsInSight(const SceneObject& object, const Camera& camera) const;
    /// Whether the main camera, or a shot that the level has already played, sees some of it.
    bool IsInPlayedShot(const SceneObject& object) const;

private:
    struct Scenery {
        Bounds bounds;   ///< In the world.
        Matrix4 toLocal; ///< From the world into the mesh's space.
        Ref<Mesh> mesh;
        Ref<SceneObject> owner;
    };

    struct Watch {
        float lostFor = 0;
        std::optional<Vector3> lastSeen;
    };

    void OnUpdate() override;

    void GatherScenery();
    bool Sees(const Camera& camera, Vector3 point, const SceneObject& object) const;

    void Check(FallState& fallState, float elapsed);
    void Return(FallState& fallState, const Watch& watch);

    std::map<Ref<FallState>, Watch> _watches;
    std::vector<Scenery> _scenery;
    float _sinceCheck = 0;
};
