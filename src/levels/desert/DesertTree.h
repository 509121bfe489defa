#pragma once

#include "platform/scene/Component.h"

class Rigidbody;

/// A tree that, once it has burned through, starts the music and sheds its burning leaves one by one.
class DesertTree final : public Component {
public:
    std::vector<Ref<SceneObject>> leaves; ///< Children with kinematic bodies.
    bool released = false;
    float timeBetweenRelease = 0.34f; ///< Seconds.

    /// Sent by `Burning`.
    void OnBurned();

private:
    Routine ReleaseLeaves();
    void Shed(Rigidbody& leaf) const;
};
