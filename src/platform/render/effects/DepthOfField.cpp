/*
 * Measures the focus along the object's forward direction, so a target that moves purely sideways
 * keeps the same distance.
 */
#include "platform/render/effects/DepthOfField.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(DepthOfField,
                   FIELDS(focalLength, focalTransform, focalSize, aperture, maxBlurSize, blurSampleCount));

float DepthOfField::FocusDistance() const {
    return focalTransform ? Dot(focalTransform->Position() - Owner().Position(), Owner().Forward()) : focalLength;
}
