#pragma once

#include "platform/scene/Component.h"

#include <vector>

class Spline;

/// One piece of trash in the pipe, at its own place along it.
struct HQTrashPipePiece {
    Ref<SceneObject> go;
    float splinePosOffset = 0; ///< 0..1 along the pipe.
    float shakeDist = 0.3f, shakeSpeed = 1;
    float rotSpeed = 1; ///< Degrees a frame.
    Vector3 rotDirection{};

    void Setup();
    void SetOnSpline(Spline& spline, float splinePos);
};

/// A pipe through which trash travels round and round, shaking and tumbling.
class HQTrashPipe final : public Component {
public:
    std::vector<Ref<SceneObject>> trashPieceTemplates; ///< Copied at random, then hidden.
    int numPieces = 10;
    float pipeSpeed = 0; ///< Lengths of the pipe a second.
    Ref<Spline> pipeSpline;

    const std::vector<HQTrashPipePiece>& Pieces() const { return _pieces; }

private:
    std::vector<HQTrashPipePiece> _pieces;
    float _splinePos = 0;

    void OnStart() override;
    void OnUpdate() override;
};
