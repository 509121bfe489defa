#pragma once

#include "core/buttons/Button.h"

class Rigidbody;

/// The knocker on the door of a hut in the clouds. Each knock rings the bell; the first also raises a platform up to
/// the hut, and lowers another out of its way.
class CloudHutKnockerButton final : public Button {
public:
    static constexpr float RAISE = 2.5f;          ///< Units that each platform moves.
    static constexpr float RAISE_AFTER = 1;       ///< Seconds from the knock.
    static constexpr float ELEVATOR_FADE = 1.25f; ///< Seconds.

    Ref<Rigidbody> bell;
    Ref<SceneObject> platform;        ///< Raised.
    Ref<SceneObject> platformToLower; ///< Lowered, in a third of the time.
    float raiseTime = 3;              ///< Seconds.
    bool raised = false;

    void Do() override;
    void RaisePlatform();
    void Complete();
};
