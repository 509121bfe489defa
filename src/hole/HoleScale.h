#pragma once

#include "platform/scene/Component.h"

/// The hole's size. The logical size changes in steps, and the root's scale bounces after it.
class HoleScale final : public Component {
public:
    enum class ScaleAction { up, down, zero, shrink, unshrink, open, reopen };

    static constexpr float HOLE_MIN_SCALE = 0.15f;  ///< The smallest size that a growth step leaves.
    static constexpr float RADIUS_PER_SCALE = 0.8f; ///< The opening's radius at size 1.

    float startScale = 0;        ///< The size at opening; the level sets it.
    float slowScaleTime = 0.75f; ///< Seconds that opening takes.
    Ref<SceneObject> holeMesh;   ///< The visible part, which `Hide` collapses.
    bool hidden = false;         ///< While set, size changes are dropped.

    /// Opens the hole at `startScale`, and shows its driver in the HUD.
    void StartScaleUp();
    void Reopen();
    /// `modifier` scales the growth step; for `shrink` and `unshrink` it sets the size while shrunk.
    void ChangeScale(ScaleAction action, float modifier);
    void Hide();
    void Show();
    void SnapToStart();
    /// Back to before it opened.
    void Reset();

    /// The logical size, which the visible one is on its way to.
    float GetScale() const { return _targetScale; }
    /// The opening's radius at the logical size.
    float GetTransformScale() const { return _targetScale * RADIUS_PER_SCALE; }
    bool GetIsHidden() const { return hidden; }
    int GetShrinkLevel() const { return _shrinkLevel; }

    /// Bombs try to stun the hole, which shrugs them off.
    void StunHole() {}
    bool GetStunned() const { return false; }

    /// From `start` by `change`, overshooting by about a third of it.
    static float ElasticEaseOut(float time, float start, float change, float duration);

private:
    void OnStart() override;
    void OnUpdate() override;

    void Close();
    void Open(ScaleAction action);
    /// Returns the direction of the growth step that follows: 1, -1 or 0.
    int BeginChange(ScaleAction action, float modifier);
    void SetWidth(float width);
    void ResizeMesh(float width) const;

    bool _startTiny = true; ///< Not opened yet.
    float _scaleTimer = 1, _scaleTime = 0;
    float _targetScale = 0;
    float _lastTargetScale = 0; ///< Where the running bounce began.
    float _originalScale = 1;
    float _lastScaleBeforeShrinking = 0;
    int _shrinkLevel = 0;
};
