#pragma once

#include "core/motion/SpringVector3.h"
#include "platform/scene/Component.h"

class LineRenderer;

/// A bobbing row of dots, one for each delivery of the level select, with a line up to the selected one.
class NuvLevelSelectProgressDisplay final : public Component {
public:
    Ref<SceneObject> cursor;
    Ref<SceneObject> levelDot; ///< Copied for each delivery, then hidden.
    Ref<LineRenderer> line;
    float width = 3;      ///< World units from the first dot to the last.
    float _sinSpeed = 5;  ///< Radians a second.
    float _sinAmount = 1; ///< World units.
    float _sinDist = 1;   ///< Radians from one dot to the next.

    /// Only the first call does anything.
    void Setup();
    void SetIndex(int index);
    /// For the level select to call, in every frame in which it shows.
    void ManualUpdate();

private:
    void OnStart() override { Setup(); }
    void LayoutDots();
    void UpdateLine();

    std::vector<Ref<SceneObject>> _dots;
    SpringVector3 _cursorSpring{60, 0.3f};
    int _currentIndex = 0;
    bool _setup = false;
};
