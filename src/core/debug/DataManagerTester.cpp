/*
 * Draws four buttons on each panel pass and hands each press straight to one static `DataManager`
 * call, keeping no state and imposing no order on them.
 */
#include "core/debug/DataManagerTester.h"

#include "core/save/DataManager.h"
#include "platform/panels/Panel.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(DataManagerTester);

void DataManagerTester::OnPanels() {
    if (Panel::Button("Init Preference Data"))
        DataManager::InitializeSaveData();
    if (Panel::Button("Change Preference Data"))
        DataManager::DebugChangePreferenceData();
    if (Panel::Button("Save Preference Data"))
        DataManager::SavePreferenceData();
    if (Panel::Button("Delete Preference Data"))
        DataManager::DeletePreferenceData();
}
