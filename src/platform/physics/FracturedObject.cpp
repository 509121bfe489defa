/*
 * Holds the chunks still until the break, then frees them and hides the intact object. Creation,
 * collapse and explosion share one cached list of chunks.
 */
#include "platform/physics/FracturedObject.h"

#include "platform/scene/Register.h"

// Early, so that chunks which are to be hidden never start.
REGISTER_COMPONENT(FracturedObject, PRIORITY(-100), FIELDS(intact), OPERATIONS(Collapse));

const std::vector<Ref<Rigidbody>>& FracturedObject::Chunks() {
    // Kept from the first search that finds any, because chunks that `Collapse` has unparented can
    // no longer be found below this object.
    if (_chunks.empty()) {
        _chunks = Owner().GetAllInChildren<Rigidbody>(Search::All);
        std::erase_if(_chunks, [&](Ref<Rigidbody> body) {
            return &body->Owner() == &Owner() || (intact && body->Owner().IsWithin(*intact));
        });
    }
    return _chunks;
}

void FracturedObject::OnCreate() {
    for (Ref<Rigidbody> chunk : Chunks()) {
        chunk->isKinematic = true;
        if (intact)
            chunk->Owner().SetActive(false);
    }
}

void FracturedObject::Collapse() {
    // Later calls stop here, so `Explode` can push chunks that are already loose.
    if (std::exchange(_broken, true))
        return;
    for (Ref<Rigidbody> chunk : Chunks()) {
        if (!chunk)
            continue;
        chunk->isKinematic = false;
        chunk->Owner().SetParent({});
        chunk->Owner().SetActive(true);
    }
    if (intact)
        intact->SetActive(false);
}

void FracturedObject::Explode(float force, Vector3 center, float upward, ForceMode mode) {
    // Must come first: kinematic chunks ignore forces.
    Collapse();
    for (Ref<Rigidbody> chunk : Chunks())
        if (chunk)
            chunk->AddExplosionForce(force, center, 0, upward, mode);
}
