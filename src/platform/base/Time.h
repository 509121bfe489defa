#pragma once

/// The game's clocks, in seconds. Scaled time stands still in a pause; unscaled time runs on.
class Time {
public:
    static constexpr float STEP = 0.02f;         ///< Length of a physics step.
    static constexpr float LONGEST_FRAME = 0.1f; ///< A longer frame counts as this long.

    /// The scaled length of this frame, or `STEP` inside a physics step.
    static float Delta() { return _clocks.inStep ? STEP : _clocks.delta; }
    static float UnscaledDelta() { return _clocks.unscaledDelta; }
    /// How long this frame really took, even beyond `LONGEST_FRAME`: for what a person does with their hands, such as
    /// holding a key, which lasts as long as it lasts however slowly the game draws.
    static float RealDelta() { return _clocks.realDelta; }

    static float Now() { return static_cast<float>(_clocks.inStep ? _clocks.steppedTo : _clocks.now); }
    static float UnscaledNow() { return static_cast<float>(_clocks.unscaledNow); }

    /// For deadlines, which must stay exact after hours of play.
    static double PreciseNow() { return _clocks.now; }
    static double PreciseUnscaledNow() { return _clocks.unscaledNow; }

    static int Frame() { return _clocks.frame; }
    static int StepCount() { return _clocks.steps; }

    /// How far this frame lies between the last physics step and the next, 0..1.
    static float StepFraction();

    static float Scale() { return _clocks.scale; }
    static void SetScale(float scale) { _clocks.scale = scale > 0 ? scale : 0; }

private:
    friend class Engine;

    struct Clocks {
        double now = 0, unscaledNow = 0, steppedTo = 0;
        float delta = 0, unscaledDelta = 0, realDelta = 0, scale = 1;
        int frame = 0, steps = 0;
        bool inStep = false;
    };

    static void BeginFrame(float seconds);
    /// False when the steps have caught up with the frame.
    static bool BeginStep();
    static void EndStep() { _clocks.inStep = false; }

    static Clocks _clocks;
};
