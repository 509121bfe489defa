/*
 * Turns the cursor's place on the screen into a small eased offset.
 */
#include "dialogue/CursorLean.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "hole/input/HolePositionRaycast.h"

Vector3 CursorLean() {
    if (!RM::raycast)
        return Vec3::ZERO;
    const Vector3 cursor = ClampLength(RM::raycast->GetNormalizedCursorPosition(), 1);
    // A fraction of 0 gives -0.5, 0.5 gives 0, and 1 gives 0.5.
    const auto lean = [](float fraction) { return VrinEasing::EaseInOutQuad(-0.5f, 0.5f, Clamp01(fraction)); };
    return {lean(cursor.x), lean(cursor.y), cursor.z};
}
