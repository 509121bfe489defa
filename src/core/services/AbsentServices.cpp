/*
 * Registers three service components whose hooks are empty, so scene events can name them.
 */
#include "core/services/AbsentServices.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(AnalyticsManager, OPERATIONS(OnGameSceneStart, OnGameSceneReset, OnGameSceneComplete));
REGISTER_COMPONENT(LightbarManager);
REGISTER_COMPONENT(DebugLogTools);
