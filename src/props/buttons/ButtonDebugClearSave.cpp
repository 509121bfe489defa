/*
 * Hands the press to `DataManager::Initialize`, then logs it, keeping no state itself.
 */
#include "props/buttons/ButtonDebugClearSave.h"

#include "core/save/DataManager.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ButtonDebugClearSave, BASE(Button));

void ButtonDebugClearSave::Do() {
    DataManager::Initialize();
    Log::Info("Button clear save");
}
