#pragma once

#include "platform/scene/Component.h"

class Renderer;

/// The whirlwind that the hole works up by swallowing rotors. While it blows, nothing can be launched.
class Tornado final : public Component {
public:
    int numRotorsRequired = 4;
    Ref<Renderer> effect; ///< Shown from the first rotor on, with an "_Amount" that rises with each.
    EventList onActivated;

    void OnCollectRotor();
    bool GetActivated() const { return _activated; }

private:
    void OnCreate() override;
    void OnStart() override;

    int _numRotors = 0;
    bool _activated = false;
};
