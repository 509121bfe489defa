/*
 * Sends randomly picked copies of the templates round a spline again and again. The start makes
 * the copies, spreads them evenly and hides the templates; after that each frame advances one
 * shared position, to which each piece adds its own fixed offset, so the spacing between pieces
 * along the spline stays the same.
 */
#include "finale/headquarters/HQTrashPipe.h"

#include "core/util/Utils.h"
#include "platform/base/Time.h"
#include "platform/geometry/Spline.h"
#include "platform/math/Random.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

#include <functional>

REGISTER_COMPONENT(HQTrashPipe, FIELDS(trashPieceTemplates, numPieces, pipeSpeed, pipeSpline));

namespace {
constexpr float ROT_SPEED_MIN = 0.5f, ROT_SPEED_MAX = 2;

float Wrapped(float position) {
    // Keeps the part above the floor: 1.25 becomes 0.25 and, when the speed is negative, -0.25
    // becomes 0.75.
    return position - std::floor(position);
}
} // namespace

void HQTrashPipePiece::Setup() {
    go->SetRotation(Random::Rotation());
    rotDirection = Random::OnUnitSphere();
    rotSpeed = Random::Range(ROT_SPEED_MIN, ROT_SPEED_MAX);
}

void HQTrashPipePiece::SetOnSpline(Spline& spline, float splinePos) {
    // The seed, 0 to 999, comes from the object's path, so it holds from frame to frame without
    // being stored.
    const float seed = static_cast<float>(std::hash<std::string>{}(go->Path()) % 1000);
    go->SetPosition(Utils::GetShakeOffsetPosition(spline.PositionAt(Wrapped(splinePosOffset + splinePos)), shakeDist,
                                                  shakeSpeed, 1, seed));
    go->RotateLocal(Euler(rotDirection * rotSpeed));
}

void HQTrashPipe::OnStart() {
    std::vector<Ref<SceneObject>> templates;
    for (const Ref<SceneObject> original : trashPieceTemplates)
        if (original)
            templates.push_back(original);
        else
            Log::Error("{}: a piece of trash to copy is missing", Owner().Path());
    // Random::Pick below needs at least one template to choose from.
    if (templates.empty() || numPieces <= 0)
        return;
    SceneObject& holder = World::Create("Trash Holder", &Owner());
    for (int i = 0; i < numPieces; ++i) {
        HQTrashPipePiece piece;
        piece.go = &World::Instantiate(Random::Pick(templates), &holder);
        piece.go->SetActive(true);
        // Ten pieces get 0, 0.1 and so on up to 0.9; an offset of 1 would wrap onto the piece at
        // 0.
        piece.splinePosOffset = static_cast<float>(i) / static_cast<float>(numPieces);
        piece.Setup();
        _pieces.push_back(piece);
    }
    for (const Ref<SceneObject> original : templates)
        original->SetActive(false);
}

void HQTrashPipe::OnUpdate() {
    if (!pipeSpline)
        return;
    _splinePos = Wrapped(_splinePos + Time::Delta() * pipeSpeed);
    for (HQTrashPipePiece& piece : _pieces)
        if (piece.go)
            piece.SetOnSpline(*pipeSpline, _splinePos);
}
