#include "core/save/DataManager.h"
#include "playtest/Playthrough.h"
#include "playtest/commands/Commands.h"
#include "playtest/robot/Robot.h"

bool RunLevel(const Options& options) {
    Playthrough playthrough(options);
    return playthrough.Judge([&] {
        playthrough.Begin(options.subject);
        const int delivery = DataManager::GetCurrentDelivery();
        Robot(playthrough).PlayLevel();
        if (DataManager::GetCurrentDelivery() == delivery)
            throw Stall("The level was left, but the save has not moved on.");
    });
}
