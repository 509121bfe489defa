/*
 * Sends a named operation through a whole tree of objects and logs an error if none of them took
 * it. A missing receiver or name is only logged, and nothing is sent.
 */
#include "props/buttons/ButtonGeneric.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(ButtonGeneric, BASE(Button), FIELDS(receivingObject, functionName));

void ButtonGeneric::Do() {
    if (!receivingObject)
        Log::Info("{} missing receiving object", Owner().Name());
    else if (functionName.empty())
        Log::Info("{} missing function name", Owner().Name());
    else
        Broadcast();
}

void ButtonGeneric::Broadcast() const {
    Log::Info("Broadcasting: {} to {}", functionName, receivingObject->Name());
    // Listed first, as a receiver may change the hierarchy.
    std::vector<Ref<SceneObject>> receivers;
    receivingObject->ForEachInTree([&](SceneObject& object) { receivers.push_back(object); });

    bool received = false;
    // Each receiver is tested again, as an earlier one may have removed it. The `|=` does not stop
    // at the first success, so the rest are still called.
    for (const Ref<SceneObject> receiver : receivers)
        received |= receiver && receiver->Send(functionName);
    if (!received)
        Log::Error("{}: nothing received {}", Owner().Path(), functionName);
}
