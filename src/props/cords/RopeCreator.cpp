/*
 * Registers the rope's fields with the scene system, and defines no behaviour.
 */
#include "props/cords/RopeCreator.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(RopeCreator, FIELDS(ropeNodes, ropeColor, sectionLength, meshThickness, segmentsPerNode));
