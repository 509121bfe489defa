#pragma once

#include "platform/physics/forces/ForceGenerator.h"
#include "platform/physics/forces/ForceMask.h"
#include "platform/scene/Layers.h"

/// A force field. Every physics step it accelerates bodies by the sum of its enabled generators, times the sum of its
/// masks' weights (0..1; 1 with no mask) at the body's centre of mass.
class ForceManager final : public Component {
public:
    LayerMask layers = LayerMask::All(); ///< It acts on the bodies on these.

    /// `frame` gives it its place and its axes.
    void Register(Ref<ForceGenerator> generator, Ref<SceneObject> frame);
    void Register(Ref<ForceMask> mask, Ref<SceneObject> frame);

private:
    template <class T>
    struct Framed {
        Ref<T> part;
        Ref<SceneObject> frame;

        bool Acts() const { return frame && part && part->IsRunning(); }
    };

    void OnPhysicsStep() override;

    Vector3 AccelerationAt(Vector3 position, Vector3 velocity) const;
    float WeightAt(Vector3 position) const;

    std::vector<Framed<ForceGenerator>> _generators;
    std::vector<Framed<ForceMask>> _masks;
};
