#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

#include <vector>

class AIBehavior;
class ConfigurableJoint;
class Searchlight;

/// Drives the joints of a chain of bodies. It lies coiled until the hole lingers beside it, leaps, and from then on
/// slithers after its AI's goal.
class Snake final : public Component {
public:
    enum class SnakeMode {
        Normal, ///< Limp.
        Coiled,
        Slither,
    };

    std::vector<Ref<ConfigurableJoint>> snakeJoints; ///< Head first; at least five.
    Ref<AIBehavior> ai;                              ///< Enabled only while it slithers.
    SnakeMode mode = SnakeMode::Normal;
    bool useDebugMode = false; ///< Behaves by `debugMode`, whatever `mode` becomes.
    SnakeMode debugMode = SnakeMode::Normal;
    float fallLevel = -10; ///< Its object is switched off once the head is this deep.

    // The drives are in radians a second.
    float waveSpeed = 1;          ///< Radians of the wave's phase a second.
    float waveMaxAngle = 33;      ///< The largest drive of a segment, at the crest of the wave.
    Curve torqueApplicationCurve; ///< The wave's share, from head to tail.
    float coilAmount = 45;        ///< How hard each segment bends, coiled.
    float coiledRattleZ = 90;     ///< The tail's steady drive about its z axis, coiled.
    float coiledRattleSpeed = 2;  ///< Radians of the rattle's phase a second, as `waveSpeed`.
    float coiledRattleAngle = 90; ///< The tail's largest side-to-side drive, coiled.

    float alertDistance = 1;                       ///< From the fifth segment to the hole.
    float alertTimeThreshold = 0.4f;               ///< Seconds that the hole must stay.
    float alertJumpForce = 2, alertJumpTorque = 2; ///< Impulses on the head, up and about a random axis.
    bool startMusicOnAlert = true;
    std::vector<Ref<Searchlight>> alertSearchlightsOnWake;

    /// It rolls itself over, with this torque on each segment, while its head's up has less than this of the world's.
    float selfRightDotThreshold = 0.5f, selfRightTorqueAmount = 2;

    void OnAlert();

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    SceneObject& Head() const;
    bool IsGrounded() const;
    void UpdateSlither();
    void UpdateCoil();
    void UpdateNormal();
    /// Rests the AI, and drives every joint alike.
    void Bend(float drive);
    void TestAlert();
    void AlertSearchlights();
    void TestSelfRight();
    Routine SelfRight();

    RoutineHandle _selfRighting;
    Vector3 _lookPosition{};
    float _time = 0;       ///< The phase of the wave and the rattle.
    float _waveFactor = 1; ///< Which way the phase runs.
    float _alertTimer = 0;
    bool _wasAlerted = false;
    bool _snakeFall = false;
};
