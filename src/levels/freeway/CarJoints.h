#pragma once

#include "platform/scene/Component.h"

#include <vector>

class ConfigurableJoint;
class LineRenderer;
class Material;

/// Hangs a car's wheels on sprung joints when it starts, and draws its two axles between them.
class CarJoints final : public Component {
public:
    static constexpr float WHEEL_TRAVEL = 0.2f; ///< Up or down from where a wheel hangs at the start.

    std::vector<Ref<ConfigurableJoint>> joints;
    std::vector<Ref<SceneObject>> wheels; ///< With bodies of their own: the two back wheels, then the two front ones.
    float ySpring = 10, yDamp = 0.75f;    ///< Of each wheel's suspension.
    Ref<SceneObject> centerOfGravity;     ///< Its local position becomes the body's centre of mass.
    Ref<Material> axelMaterial;
    float axelWidth = 1; ///< Units across each drawn axle's line.
    Ref<LineRenderer> axelFront, axelBack;
    bool released = false;

    void CreateJoints();
    void SetupJoints() const;
    void CreateAxels();
    void UpdateAxels() const;
    /// Frees the wheels' bodies of their constraints, once.
    void ReleaseWheelConstraints();

private:
    void OnStart() override;
    void OnUpdate() override { UpdateAxels(); }

    bool HasAxles() const;
};

/// Marks the loader of a truck; it does nothing yet.
class LoaderThrow final : public Component {};
