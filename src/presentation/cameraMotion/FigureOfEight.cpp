#include "presentation/cameraMotion/FigureOfEight.h"

#include "platform/math/Random.h"

void FigureOfEight::RandomizePhases() {
    _phases.x = Random::Range(0, PI / 2);
    _phases.y = Random::Range(0, PI / 2);
}

Vector2 FigureOfEight::At(float radians) const {
    return {std::sin(_phases.x + radians), std::sin(_phases.y + 2 * radians) / 2};
}
