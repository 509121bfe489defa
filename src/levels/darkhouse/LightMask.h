#pragma once

#include "platform/base/Ref.h"

class Material;

/// A glow that fades its material's colour between black and white. Its owner steps it every frame.
struct LightMask {
    Ref<Material> mat;
    bool isLit = true;        ///< Where the fade is heading.
    float changeTime = 0.75f; ///< Seconds for a full fade.
    float timer = 0;          ///< 0..`changeTime`.

    void Update();
    void Set(bool s) { isLit = s; }
    /// Keeps the brightness that it has, and takes `newTime` for a full fade from now on.
    void SetChangeTime(float newTime);
    /// 0 dark, 1 lit.
    float Brightness() const;
};
