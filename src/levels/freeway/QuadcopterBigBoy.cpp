#include "levels/freeway/QuadcopterBigBoy.h"

#include "creatures/Stunnable.h"
#include "platform/scene/Register.h"
#include "props/drones/QuadcopterBehavior.h"

REGISTER_COMPONENT(QuadcopterBigBoy, OPERATIONS(OnDoubleStunned));

void QuadcopterBigBoy::OnDoubleStunned() const {
    constexpr float SECONDS_BETWEEN_FLASHES = 1.25f;
    if (Get<Stunnable>()->GetTimeStunned() > SECONDS_BETWEEN_FLASHES)
        Get<QuadcopterBehavior>()->OnBreak();
    else
        Log::Info("Eh");
}
