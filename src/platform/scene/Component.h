#pragma once

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/EventList.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

class Collider;
struct Contact;

/// Why an overlap with a trigger ended.
enum class ExitCause { MovedApart, SwitchedOff };

/// Behaviour attached to a scene object. Each type is declared once, in its source file, with `REGISTER_COMPONENT`.
/// Authored fields and the operations that content calls are public. The constructor must do nothing but set defaults.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    ~Component() override;

    SceneObject& Owner() const { return *_owner; }
    const TypeInfo& ComponentType() const { return *_type; }

    std::string Description() const final;

    bool IsEnabled() const { return _enabled; }
    /// A disabled component gets no frame or physics-step callbacks. It still takes calls, triggers and contacts, and
    /// its routines and delayed calls go on.
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: true from `OnEnable` until `OnDisable`.
    bool IsRunning() const { return _running; }

    /// Destroys this component alone, at the end of the frame.
    void DestroyComponent();
    void DestroyComponentImmediately();

    /// Another component of the same object.
    template <class T>
    Ref<T> Get() const {
        return _owner->Get<T>();
    }

    // Routines. They end when the object is deactivated or destroyed, and none starts while it is inactive.

    /// Runs it up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops every routine of this component that was started from the function of that name.
    void StopRoutines(std::string_view functionName);
    void StopAllRoutines();

    // Delayed calls of a registered operation, in scaled time. They stack, and go on while the object is inactive.

    void CallAfter(std::string_view operation, float seconds);
    void CallRepeating(std::string_view operation, float firstAfter, float interval);
    void CancelCalls(std::string_view operation);
    void CancelAllCalls();

    // Callbacks, made by priority and then in order of creation. Overrides may be private.

    /// Once, when the object is first active, enabled or not. Authored fields and references are in place.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or physics-step callback.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    /// After updates and routines: for the engine's animation, tweens and particles.
    virtual void OnAnimate() {}
    virtual void OnLateUpdate() {}
    /// Draws developer panels.
    virtual void OnPanels() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}

    /// Only while running. Take note of the change; do not change the hierarchy from here.
    virtual void OnObjectChanged(ObjectChange) {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/, ExitCause) {}
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnJointBreak(float /*force*/) {}

private:
    friend class Hierarchy;
    friend class CallbackLists;
    friend class RoutineScheduler;

    SceneObject* _owner = nullptr;
    const TypeInfo* _type = nullptr;
    int _routineCount = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _startQueued = false;
    bool _dying = false;
};

/// Logs the exception being handled as an error of that component.
void ReportAbandoned(const Component& component, std::string_view during);

/// How the engine calls into a component: if `call` uses an empty `Ref`, that is logged and the game goes on.
template <class Call>
void Guarded(Component& component, std::string_view during, Call&& call) {
    try {
        call();
    } catch (const std::exception&) {
        ReportAbandoned(component, during);
    }
}

/// Visits the components that the object has now, without allocating. `visit` may add or destroy any, or the object.
template <class Visit>
void ForEachComponent(const SceneObject& object, Visit&& visit) {
    const std::vector<Component*>& components = object.Components(); // Their ids rise.
    const ObjectId last = components.empty() ? ObjectId{} : components.back()->Id();
    for (auto next = components.begin(); next != components.end() && (*next)->Id() <= last;) {
        Component& component = **next;
        visit(component);
        next = std::ranges::upper_bound(components, component.Id(), {}, &Component::Id);
    }
}
