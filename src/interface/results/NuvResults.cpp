#include "interface/results/NuvResults.h"

#include "core/deliveries/NuvDelivery.h"
#include "core/save/DataManager.h"

float NuvResults::GetXPBarAmount() {
    // The saved index has already moved past the finished delivery.
    const Ref<NuvDelivery> finished = DataManager::GetDeliveryData(std::max(0, DataManager::GetCurrentDelivery() - 1));
    float earned = 0, total = 0;
    for (const Ref<NuvDelivery> delivery : DataManager::GetDeliveryList()) {
        if (!delivery->earnsRaccoonXP)
            continue;
        ++total;
        if (delivery == finished)
            earned = total;
    }
    return total > 0 ? earned / total : 0;
}
