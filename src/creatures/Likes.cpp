/*
 * Looks an object's tag up in a list of likes; an empty list matches nothing.
 */
#include "creatures/Likes.h"

#include "platform/scene/SceneObject.h"

bool IsLiked(const SceneObject& object, const Likes& likes) {
    return std::ranges::find(likes, object.Tag()) != likes.end();
}
