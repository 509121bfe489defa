#include "platform/animation/AimSolver.h"

#include "platform/scene/Register.h"

// It runs after the late updates that choose its target.
REGISTER_COMPONENT(AimSolver, PRIORITY(1000), FIELDS(chain, axis, weight, maxAngle, target));

namespace {

/// Turning a joint moves those beyond it, so the aim is refined a few times.
constexpr int PASSES = 3;

} // namespace

void AimSolver::OnCreate() {
    if (chain.empty())
        chain.push_back(Owner());
}

void AimSolver::OnLateUpdate() {
    std::erase_if(chain, [](Ref<SceneObject> joint) { return !joint; });
    Straighten();
    if (chain.empty() || (!target && !_targetPosition))
        return;

    for (const Ref<SceneObject>& joint : chain)
        _bends.push_back({joint, joint->LocalRotation(), {}});
    AimAt(target ? target->Position() : *_targetPosition);
    for (Bend& bend : _bends)
        bend.after = bend.joint->LocalRotation();
}

void AimSolver::OnDisable() {
    Straighten();
}

// A joint that a clip has posed since the last solve is already straight.
void AimSolver::Straighten() {
    for (const Bend& bend : _bends)
        if (bend.joint && bend.joint->LocalRotation() == bend.after)
            bend.joint->SetLocalRotation(bend.before);
    _bends.clear();
}

void AimSolver::AimAt(Vector3 point) {
    const SceneObject& tip = *chain.back();
    const Vector3 animated = Normalized(tip.TransformDirection(axis));
    for (int pass = 0; pass < (chain.size() > 1 ? PASSES : 1); ++pass) {
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const Vector3 wanted = Normalized(point - tip.Position());
            const Vector3 allowed = Slerp(animated, RotateTowards(animated, wanted, maxAngle, 0), weight);
            const Quaternion turn = FromToRotation(tip.TransformDirection(axis), allowed);
            chain[i]->Rotate(Slerp(Quaternion(), turn, 1 / static_cast<float>(chain.size() - i)));
        }
    }
}
