/*
 * Drops a cement block onto a marker and later melts it away. `SlamRoutine` shows the block and
 * eases it down, then plays the landing. `Melt` cuts that short if need be and hands over to
 * `MeltRoutine`, which ends by hiding the block. The active state of `blockTransform` tells
 * whether the block is in use, and each slam resets the pose, scale and alpha, so one block can
 * serve again and again.
 */
#include "finale/boss/BossCementBlock.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "core/services/NuvRumbleManager.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(BossCementBlockTemplate, FIELDS(_debugDraw));
REGISTER_RECORD(BossCementBlockTemplateSet, FIELDS(difficulty, cementBlockTemplateHolder, cementBlockTemplates));
REGISTER_COMPONENT(BossCementBlock,
                   FIELDS(blockTransform, blockRenderer, fallTime, screenShakeForce, slamParticles, meltParticles,
                          meltTime),
                   OPERATIONS(Melt));

namespace {

constexpr const char* SFX_LAND = "Boss Cement Block Land";
constexpr Vector3 MELTED_SCALE{1.2f, 0.1f, 1.06f}; ///< Squashed flat, spread a little.
constexpr float LAND_RUMBLE = 0.2f, LAND_RUMBLE_SECONDS = 0.1f;

} // namespace

const std::vector<Ref<BossCementBlockTemplate>>& BossCementBlockTemplateSet::GetCementBlockTemplates() {
    // A list that already has entries is kept as it is, and an empty one is gathered again at the
    // next call.
    if (cementBlockTemplates.empty() && cementBlockTemplateHolder)
        cementBlockTemplates = cementBlockTemplateHolder->GetAllInChildren<BossCementBlockTemplate>(Search::All);
    return cementBlockTemplates;
}

void BossCementBlock::OnStart() {
    blockTransform->SetActive(false);
    SetMaterialAlpha(1);
}

bool BossCementBlock::IsStanding() const {
    return blockTransform && blockTransform->IsActive();
}

void BossCementBlock::SetMaterialAlpha(float alpha) {
    _alpha = Clamp01(alpha);
    if (blockRenderer)
        for (const Ref<Material>& material : blockRenderer->GetMaterials())
            material->SetFloat("_Alpha", _alpha);
}

void BossCementBlock::Slam(Ref<SceneObject> position) {
    StartRoutine(SlamRoutine(position));
}

Routine BossCementBlock::SlamRoutine(Ref<SceneObject> position) {
    blockTransform->SetActive(true);
    // The last melt left the block flat and faded, so both are restored before it falls again.
    SetMaterialAlpha(1);
    blockTransform->SetLocalScale(Vec3::ONE);
    blockTransform->SetPose(position->Position(), position->Rotation());
    // Starts 8 units above the marker and comes down at an even pace to the pose set just before.
    _fall = VrinEasing::EasePositionFrom(blockTransform, position->Position() + Vec3::UP * fallStartHeight, fallTime,
                                         EaseType::Linear);
    co_await _fall;

    Audio::Play(SFX_LAND);
    RM::cameraManager->ShakeDirectional(screenShakeForce, Vec3::UP);
    if (slamParticles) {
        slamParticles->Owner().SetPosition(blockTransform->Position());
        slamParticles->Play();
    }
    RM::nuvRumbleManager->RumbleStart(LAND_RUMBLE, LAND_RUMBLE_SECONDS);
}

void BossCementBlock::Melt() {
    if (!IsStanding())
        return;
    // A block still on its way down melts where it is, and never lands.
    StopRoutines("SlamRoutine");
    // The fall has its own handle and is stopped separately from the routine that waits for it.
    VrinEasing::StopEase(_fall);
    StartRoutine(MeltRoutine());
}

Routine BossCementBlock::MeltRoutine() {
    if (meltParticles) {
        meltParticles->Owner().SetPosition(blockTransform->Position());
        meltParticles->Play();
    }
    VrinEasing::EaseLocalScaleTo(blockTransform, MELTED_SCALE, meltTime, EaseType::EaseOutExpo);
    // Twice the span, clamped: it stays solid for the first tenth, then fades.
    for (float elapsed = 0; elapsed < meltTime; elapsed += Time::Delta()) {
        // The value is 1 at a tenth of the time, which is where the fade begins, and 0.0625 at
        // half.
        SetMaterialAlpha(VrinEasing::EaseOutExpo(2, 0, elapsed / meltTime));
        co_await NextFrame();
    }
    // From here on `IsStanding` is false, so a further `Melt` does nothing until the next slam.
    blockTransform->SetActive(false);
}
