#include "creatures/head/HeadLookAt.h"

#include "platform/animation/AimSolver.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HeadLookAt, FIELDS(headJoint, lookAtHole, lookAtTags, maxTagLookDist, tolerance, offsetRotation,
                                      lookFrequency, lookSpeed, aimIK));
