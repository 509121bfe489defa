/*
 * Publishes itself as `RM::nuvStatusBars` when it starts, and answers `GetBar` by searching the
 * list in order, so the first of two entries with one type wins.
 */
#include "interface/hud/NuvStatusBarsManager.h"

#include "core/RM.h"
#include "interface/hud/NuvStatusBars.h"
#include "platform/scene/Register.h"

REGISTER_RECORD(NuvStatusBarsManager::Bar, FIELDS(barType, statusBar));
REGISTER_COMPONENT(NuvStatusBarsManager, FIELDS(bars));

void NuvStatusBarsManager::OnStart() {
    RM::nuvStatusBars = this;
}

Ref<NuvStatusBars> NuvStatusBarsManager::GetBar(Type t) const {
    const auto found = std::ranges::find(bars, t, &Bar::barType);
    return found == bars.end() ? nullptr : found->statusBar;
}
