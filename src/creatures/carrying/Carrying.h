#pragma once

class SceneObject;

/// How a creature takes a loose thing in its mouth.
namespace Carrying {

/// A carrier this low is on its way down the hole, and lets go.
inline constexpr float LET_GO_DEPTH = -0.5f;

/// Takes it out of the simulation, or puts it back.
void SetHeld(SceneObject& load, bool held);
/// Holds it, and untags it so that nobody else goes for it.
void PickUp(SceneObject& load);
/// Once a frame.
void Carry(SceneObject& load, const SceneObject& holdPos);
/// Hands it back to the simulation, still untagged.
void LetGo(SceneObject& load);

} // namespace Carrying
