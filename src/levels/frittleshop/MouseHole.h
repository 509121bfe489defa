#pragma once

#include "platform/scene/Component.h"

#include <vector>

/// A hole in the skirting board whose mouse comes out once every trap has gone down the hole.
class MouseHole final : public Component {
public:
    Ref<SceneObject> mouse; ///< Hidden until then, and counted towards the win from then on if it is wanted.
    std::vector<Ref<SceneObject>> traps;
    bool trapsGone = false;

    /// Every trap is at -0.1 or below; none at all passes.
    bool TestTraps();
    void OnTrapsGone();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// A shelf that catches the first thing tagged "mouse" to come by, and slides it along.
class MouseOnShelf final : public Component {
public:
    Ref<SceneObject> mouse; ///< Empty until one is caught.
    Ref<SceneObject> animStartPoint, animEndPoint;
    float animTime = 1; ///< Seconds.

    void OnCollectMouse();

private:
    void OnTriggerEnter(Collider& other) override;

    Routine SlideRoutine();
};
