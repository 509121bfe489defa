/*
 * Prints the scene of each delivery in the list, one to a line, and succeeds if no errors were
 * counted.
 */
#include "core/deliveries/NuvDelivery.h"
#include "core/save/DataManager.h"
#include "playtest/Session.h"
#include "playtest/commands/Commands.h"

bool RunList(const Options& options) {
    const Session session(options);
    DataManager::Initialize();
    for (const Ref<NuvDelivery> delivery : DataManager::GetDeliveryList())
        fmt::print("{}\n", delivery->scene);
    return session.Errors() == 0;
}
