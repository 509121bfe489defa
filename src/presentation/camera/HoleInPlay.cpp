#include "presentation/camera/HoleInPlay.h"

#include "core/RM.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"

bool IsHoleInPlay() {
    constexpr float CLOSED_SCALE = 0.1f;
    return RM::holeScale && RM::holeMovement && RM::holeScale->GetScale() > CLOSED_SCALE &&
           !RM::holeScale->GetIsHidden() && !RM::holeMovement->GetDisableMovement();
}
