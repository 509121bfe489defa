#pragma once

/// What one physics step costs with a field of awake boxes resting on a ground.
struct BoxTimings {
    double engineSeconds = 0; ///< A whole headless frame.
    double bulletSeconds = 0; ///< The same world in a plain Bullet world.

    double Ratio() const { return engineSeconds / bulletSeconds; }
};

/// The two are stepped in turn, so that both meet the same load on the machine, and each figure is a median.
/// It makes an `Engine` of its own, so no other may be running.
BoxTimings MeasureBoxes(int count, int steps = 200);
