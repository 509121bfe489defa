/*
 * Keeps an object's place in the tree, its local pose and a cached world pose. Names, tags,
 * parents, activity, components and destruction go through the run's `Hierarchy`. The pose setters
 * meet in `SetLocalPose`, and `Changed` then marks the whole subtree stale and tells its
 * components; `Refresh` works the world values out again from the parent's. Physics enters by
 * `SetSimulatedPose` instead, which also records the way back to the previous pose, for
 * `DrawMatrix` to glide along.
 */
#include "platform/scene/SceneObject.h"

#include "platform/base/PerRun.h"
#include "platform/scene/Register.h"
#include "platform/scene/internal/Hierarchy.h"

// An operation takes at most one argument, hence the overload of `SetParent` that has only the
// parent.
REGISTER_RECORD(SceneObject, OPERATIONS(SetActive, SetTag, Destroy), OVERLOAD(SetParent, Ref<SceneObject>));

namespace {

/// An axis that has been scaled away cannot be brought back, and gives `fallback`.
Vector3 Unscaled(Vector3 value, Vector3 scale, Vector3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(scale[axis]) > 1e-12f ? value[axis] / scale[axis] : fallback[axis];
    return value;
}

bool HasNaN(Vector3 v) {
    return glm::any(glm::isnan(v));
}

} // namespace

SceneObject::~SceneObject() = default;

void SceneObject::SetName(std::string name) {
    PerRun<Hierarchy>().SetName(*this, std::move(name));
}

// The path starts below the nearest ancestor that has an empty name.
std::string SceneObject::Path() const {
    return _parent && !_parent->_name.empty() ? _parent->Path() + '/' + _name : _name;
}

// Works from the end: for "House/Door" the object strips "Door", and its parent must match
// "House". Without the slash check, "TrapDoor" would go on as "Trap".
bool SceneObject::MatchesPath(std::string_view ending) const {
    if (!ending.ends_with(_name))
        return false;
    ending.remove_suffix(_name.size());
    return ending.empty() ||
           (ending.back() == '/' && _parent && _parent->MatchesPath(ending.substr(0, ending.size() - 1)));
}

void SceneObject::SetTag(std::string tag) {
    PerRun<Hierarchy>().SetTag(*this, std::move(tag));
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::COUNT)
        Log::Error("'{}' cannot go on layer {}", Path(), layer);
    else if (std::exchange(_layer, layer) != layer)
        Tell(ObjectChange::Layer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active)
        PerRun<Hierarchy>().UpdateActive(*this);
}

void SceneObject::KeepAcrossScenes() {
    // Only a root can persist. Called on a child, this clears the flag.
    _persistent = !_parent;
}

void SceneObject::Destroy() {
    DestroyAfter(0);
}

void SceneObject::DestroyAfter(float seconds) {
    PerRun<Hierarchy>().DestroyLater(*this, seconds);
}

void SceneObject::DestroyImmediately() {
    const Ref<SceneObject> self = this;
    PerRun<Hierarchy>().Destroy({&self, 1});
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent.Get() == _parent || _dying || (parent && parent->_dying))
        return;
    // `IsWithin` counts the object itself, so it cannot become its own parent either. A ring would
    // make the walks up and down the tree endless.
    if (parent && (parent->IsWithin(*this) || (parent->_dormant && !_dormant))) {
        Log::Error("'{}' cannot be a child of '{}'", Path(), parent->Path());
        return;
    }

    // These depend on the old parent, so they must be read before the hierarchy changes it.
    const Vector3 position = Position(), scale = WorldScale();
    const Quaternion rotation = Rotation();
    PerRun<Hierarchy>().SetParent(*this, parent.Get());
    if (keep == Keep::WorldPose) {
        _localPosition = ToParentSpace(position);
        _localRotation = ToParentSpace(rotation);
        // A world scale of 4 under a parent scaled by 2 gives 2. Where the parent's scale is 0,
        // the axis keeps its local scale.
        _localScale = _parent ? Unscaled(scale, _parent->WorldScale(), _localScale) : scale;
    } else {
        // The world pose jumps with the new parent, so the glide from the last step is ended.
        _simulatedStep = NEVER;
    }
    Changed(ObjectChange::Reparented);
    PerRun<Hierarchy>().UpdateActive(*this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index] : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    // The copy lets a caller reparent or destroy children while looping over it.
    return {_children.begin(), _children.end()};
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : _children) {
        // The whole path is tried first, which also finds a child with a slash in its name. After
        // that, "Arm/Hand" looks for "Hand" in each child called "Arm", going on to the next if
        // one lacks it.
        if (child->_name == path)
            return child;
        if (child->_name == path.substr(0, slash))
            if (const Ref<SceneObject> found = child->FindChild(path.substr(slash + 1)))
                return found;
    }
    return nullptr;
}

Component& SceneObject::Add(const TypeInfo& type) {
    return PerRun<Hierarchy>().AddComponent(*this, type);
}

Component* SceneObject::Get(const TypeInfo& type) const {
    for (Component* component : _components)
        if (component->ComponentType().IsA(type))
            return component;
    return nullptr;
}

Component* SceneObject::GetInChildren(const TypeInfo& type, Search search) const {
    // The object's own active flag is not looked at, only those of its descendants. An inactive
    // child hides everything below it unless the search is for all.
    if (Component* own = Get(type))
        return own;
    for (const SceneObject* child : _children)
        if (child->_activeSelf || search == Search::All)
            if (Component* found = child->GetInChildren(type, search))
                return found;
    return nullptr;
}

Component* SceneObject::GetInParent(const TypeInfo& type) const {
    Component* own = Get(type);
    return own || !_parent ? own : _parent->GetInParent(type);
}

std::vector<Component*> SceneObject::GetAll(const TypeInfo& type) const {
    std::vector<Component*> found;
    for (Component* component : _components)
        if (component->ComponentType().IsA(type))
            found.push_back(component);
    return found;
}

std::vector<Component*> SceneObject::GetAllInChildren(const TypeInfo& type, Search search) const {
    std::vector<Component*> found = GetAll(type);
    for (const SceneObject* child : _children)
        if (child->_activeSelf || search == Search::All)
            std::ranges::copy(child->GetAllInChildren(type, search), std::back_inserter(found));
    return found;
}

bool SceneObject::Send(std::string_view operation, const Value& argument) {
    bool received = false;
    ForEachComponent(*this, [&](Component& component) {
        // `_active` is tested again for each component, so one that deactivates the object keeps
        // the message from the rest. The argument is not converted: an operation with an `int`
        // parameter needs a `double` in the `Value`.
        if (const Operation* found = _active ? component.ComponentType().FindOperation(operation) : nullptr) {
            received = true;
            Guarded(component, operation, [&] { found->Invoke(component, argument); });
        }
    });
    return received;
}

void SceneObject::SetLocalPosition(Vector3 position) {
    SetLocalPose(position, _localRotation);
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    SetLocalPose(_localPosition, rotation);
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPose(ToParentSpace(position), _localRotation);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalPose(_localPosition, ToParentSpace(rotation));
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation) {
    SetLocalPose(ToParentSpace(position), ToParentSpace(rotation));
}

void SceneObject::SetLocalPose(Vector3 position, Quaternion rotation) {
    if (HasNaN(position)) {
        Log::Error("'{}' was given a position that is NaN", Path());
        return;
    }
    const bool moved = position != _localPosition, turned = rotation != _localRotation;
    if (!moved && !turned)
        return;
    _localPosition = position;
    // A pure move leaves the rotation untouched, so repeated moves cannot make it drift through
    // normalizing.
    if (turned)
        _localRotation = Normalized(rotation);
    Changed(ObjectChange::Moved);

    // What was written is shown at once; a body that is only turned still glides between steps.
    if (moved)
        _stepBack.position = {};
    if (turned)
        _stepBack.rotation = {};
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (!IsFinite(scale))
        Log::Error("'{}' was given a scale that is NaN or infinite", Path());
    else if (std::exchange(_localScale, scale) != scale)
        Changed(ObjectChange::Scaled);
}

void SceneObject::LookAt(Vector3 point, Vector3 up) {
    // With the point at the object's own position there is no direction, and the rotation stays.
    if (const Vector3 direction = Normalized(point - Position()); direction != Vec3::ZERO)
        SetRotation(LookRotation(direction, up));
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    // Undoes the parent's space, then position, rotation and scale, the reverse of how they are
    // applied. For an unrotated root at x = 10 with scale 2, world 16 gives (16 - 10) / 2 = 3. A
    // flattened axis gives 0.
    return Unscaled(Inverse(_localRotation) * (ToParentSpace(world) - _localPosition), _localScale, Vec3::ZERO);
}

Vector3 SceneObject::ToParentSpace(Vector3 world) const {
    // A value that is not finite is handed on as it is. Dividing out a flattened axis could turn a
    // NaN into 0 and hide it from the check in `SetLocalPose`.
    return _parent && IsFinite(world) ? _parent->InverseTransformPoint(world) : world;
}

Quaternion SceneObject::ToParentSpace(Quaternion world) const {
    return _parent ? Inverse(_parent->Rotation()) * world : world;
}

void SceneObject::SetSimulatedPose(const Pose& from, const Pose& to) {
    _simulatedStep = Time::StepCount();
    // Leads from the new pose back to the old one, while the local pose below already holds the
    // new one. That is worked out from where the parent is now; a parent posed later carries this
    // object along.
    _stepBack = {from.position - to.position, from.rotation * Inverse(to.rotation)};
    _localPosition = ToParentSpace(to.position);
    _localRotation = ToParentSpace(to.rotation);
    _stale = true;
    // Only the descendants are told. The object's own components hear nothing of a simulated move.
    for (SceneObject* child : _children)
        child->Changed(ObjectChange::Simulated);
}

bool SceneObject::IsInterpolated() const {
    return _simulatedStep == Time::StepCount();
}

Matrix4 SceneObject::DrawMatrix() const {
    if (IsInterpolated()) {
        const float t = Time::StepFraction();
        // From x = 2 to x = 4 the way back is -2, so at t = 0.25 this draws 4 - 2 * 0.75 = 2.5.
        // The turn back fades out likewise.
        return PoseMatrix(Position() + _stepBack.position * (1 - t), Lerp(_stepBack.rotation, {}, t) * Rotation(),
                          WorldScale());
    }
    // Something attached to a gliding object must be placed by that object's drawn matrix, or it
    // would run ahead of it between steps.
    for (const SceneObject* above = _parent; above; above = above->_parent)
        if (above->IsInterpolated())
            return _parent->DrawMatrix() * PoseMatrix(_localPosition, _localRotation, _localScale);
    return WorldMatrix();
}

void SceneObject::Refresh() const {
    _worldMatrix = PoseMatrix(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    _worldScale = _localScale;
    if (_parent) {
        // This call must come before the parent's cached rotation and scale are read directly
        // below, which rely on it to bring a stale parent up to date.
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _localRotation;
        const glm::mat3 axes = glm::mat3_cast(_localRotation);
        const Vector3 above = _parent->_worldScale;
        // An uneven parent scale is measured along each of the object's turned axes. Under (4, 1,
        // 1), a quarter turn about z gives x the factor 1 and y the factor 4; an eighth of a turn
        // gives both 2.5.
        if (above.x == above.y && above.y == above.z)
            _worldScale *= above.x;
        else
            for (int axis = 0; axis < 3; ++axis)
                _worldScale[axis] *= Dot(axes[axis], above * axes[axis]);
    }
    _stale = false;
}

// Descendants that are already stale are still visited, because their components must hear of each
// change.
void SceneObject::Changed(ObjectChange change) {
    _stale = true;
    Tell(change);
    for (SceneObject* child : _children)
        child->Changed(change);
}

void SceneObject::Tell(ObjectChange change) {
    for (Component* component : _components)
        if (component->IsRunning() && component->ComponentType().Overrides(Callback::ObjectChanged))
            component->OnObjectChanged(change);
}
