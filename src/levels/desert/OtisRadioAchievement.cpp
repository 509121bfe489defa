#include "levels/desert/OtisRadioAchievement.h"

#include "core/RM.h"
#include "core/level/Game.h"
#include "core/services/NuvAchievements.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(OtisRadioAchievement, OPERATIONS(OnCollectedEverythingButRadio, OnCollectedRadio));

void OtisRadioAchievement::OnCollectedEverythingButRadio() {
    if (_collectedRadio)
        return;
    // The radio may still stand there: saving it for last is what counts.
    NuvAchievements::UpdateAchievement("COLLECT_RADIO_LAST");
    RM::game->OnWin();
}
