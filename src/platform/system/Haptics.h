#pragma once

#include <memory>

/// A short tap that the player feels. Until another service is installed, a brief rumble of the gamepad in use.
class Haptics {
public:
    static Haptics& Service();
    /// Null brings back the gamepad.
    static void Install(std::unique_ptr<Haptics> service);

    virtual ~Haptics() = default;
    virtual void Pulse() = 0;
};
