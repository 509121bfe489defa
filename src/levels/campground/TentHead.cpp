#include "levels/campground/TentHead.h"

#include "creatures/head/HeadLookAt.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(TentHead, FIELDS(head, outside, lookAt, triggerObj, crows, crowPos, detailCrows));
