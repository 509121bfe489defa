#pragma once

// The hooks of services that other editions attach. In this one they do nothing.

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class AnalyticsManager final : public Component {
public:
    void OnGameSceneStart() {}
    void OnGameSceneReset() {}
    void OnGameSceneComplete() {}
};

/// The light on a console's gamepad.
class LightbarManager final : public Component {
public:
    static void Init() {}
    static void Shutdown() {}
    static void SetColor(Color /*color*/) {}
};

class DebugLogTools final : public Component {};
