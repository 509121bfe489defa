/*
 * Sets a light's range from a sine of the time: a `baseRange` of 10 and a `brightScale` of 2 give
 * 8 to 12.
 */
#include "presentation/light/LightFlicker.h"

#include "platform/render/Light.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(LightFlicker, FIELDS(_light, baseRange, brightScale, xScale));

void LightFlicker::OnUpdate() {
    _light->range = baseRange + brightScale * std::sin(Time::Now() * xScale);
}
