#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Math.h"
#include "platform/scene/TypeInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;

/// Whether a search also sees inactive objects.
enum class Search { Active, All };

/// Which of its poses an object keeps when its parent changes.
enum class Keep { WorldPose, LocalPose };

/// What a component that overrides `OnObjectChanged` is told. A change to an object is also one to all below it,
/// except for `Layer`.
enum class ObjectChange {
    Moved,     ///< Position or rotation written by anything but physics.
    Simulated, ///< Moved by `SetSimulatedPose`; only the objects below the simulated one are told.
    Scaled,
    Reparented,
    Layer,
};

/// A node of the scene graph: a name, a transform, components and children. Make one with `World::Create` or
/// `World::Instantiate`.
class SceneObject final : public Object {
public:
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    // Identity

    const std::string& Name() const { return _name; }
    void SetName(std::string name);
    /// The names from the root down, for messages.
    std::string Path() const;
    /// Whether `Path` ends with these whole names.
    bool MatchesPath(std::string_view ending) const;

    /// Empty when untagged.
    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string tag);

    int Layer() const { return _layer; }
    /// This object alone, not its children.
    void SetLayer(int layer);

    // Life

    bool IsActiveSelf() const { return _activeSelf; }
    /// Active itself, and so is everything above it. Never true for a template.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// Part of a template: it belongs to no scene, and is only there to be copied.
    bool IsTemplate() const { return _dormant; }

    /// Spares this root, and all below it, when the scene changes. It does nothing for a child.
    void KeepAcrossScenes();

    /// Destroys it, with its children, at the end of the frame.
    void Destroy();
    /// Likewise, after scaled seconds.
    void DestroyAfter(float seconds);
    void DestroyImmediately();

    // Hierarchy

    Ref<SceneObject> Parent() const { return _parent; }
    SceneObject& Root();
    void SetParent(Ref<SceneObject> parent) { SetParent(parent, Keep::WorldPose); }
    void SetParent(Ref<SceneObject> parent, Keep keep);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Empty when out of range.
    Ref<SceneObject> Child(int index) const;
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    /// By name or by a path such as "Arm/Hand", active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;

    /// Visits this object, then all below it, active or not. `visit` must not change the hierarchy.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (SceneObject* child : _children)
            child->ForEachInTree(visit);
    }

    // Components. `T` may be a base class. An absent one is an empty `Ref`.

    /// Runs the component's creation at once, if the object is active.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    template <class T>
    T& GetOrAdd() {
        Component* found = Get(TypeOf<T>());
        return found ? static_cast<T&>(*found) : Add<T>();
    }
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(Get(TypeOf<T>()));
    }
    /// On this object, else the first found below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        return static_cast<T*>(GetInChildren(TypeOf<T>(), search));
    }
    /// On this object, else on the nearest above it.
    template <class T>
    Ref<T> GetInParent() const {
        return static_cast<T*>(GetInParent(TypeOf<T>()));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return AsRefs<T>(GetAll(TypeOf<T>()));
    }
    /// On this object and all below it.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        return AsRefs<T>(GetAllInChildren(TypeOf<T>(), search));
    }

    Component& Add(const TypeInfo& type);
    Component* Get(const TypeInfo& type) const;
    Component* GetInChildren(const TypeInfo& type, Search search) const;
    Component* GetInParent(const TypeInfo& type) const;
    std::vector<Component*> GetAll(const TypeInfo& type) const;
    std::vector<Component*> GetAllInChildren(const TypeInfo& type, Search search) const;
    /// In the order they were added. To call into them, use `ForEachComponent`.
    const std::vector<Component*>& Components() const { return _components; }

    template <class T>
    static std::vector<Ref<T>> AsRefs(const std::vector<Component*>& components) {
        std::vector<Ref<T>> refs(components.size());
        for (std::size_t i = 0; i < refs.size(); ++i)
            refs[i] = static_cast<T*>(components[i]);
        return refs;
    }

    /// Calls the named operation on each component that has it, if the object is active. Returns whether any had.
    bool Send(std::string_view operation, const Value& argument = {});

    // Transform. Without "Local", everything is in world space. Writing it teleports a physics body.

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return ::EulerAngles(_localRotation); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Vector3(WorldMatrix()[3]); }
    Quaternion Rotation() const { return Refreshed()._worldRotation; }
    Vector3 EulerAngles() const { return ::EulerAngles(Rotation()); }
    /// Along the object's own axes. Only a near value under a parent that is both turned and unevenly scaled.
    Vector3 WorldScale() const { return Refreshed()._worldScale; }
    const Matrix4& WorldMatrix() const { return Refreshed()._worldMatrix; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * Vec3::RIGHT; }
    Vector3 Up() const { return Rotation() * Vec3::UP; }
    Vector3 Forward() const { return Rotation() * Vec3::FORWARD; }

    void Translate(Vector3 offset) { SetPosition(Position() + offset); }
    /// Along the object's own axes, whatever its scale.
    void TranslateLocal(Vector3 offset) { Translate(Rotation() * offset); }
    /// About the world's axes.
    void Rotate(Quaternion turn) { SetRotation(turn * Rotation()); }
    /// About the object's own axes.
    void RotateLocal(Quaternion turn) { SetLocalRotation(_localRotation * turn); }
    /// Turns +z to the point; nothing happens if the object is there.
    void LookAt(Vector3 point, Vector3 up = Vec3::UP);

    Vector3 TransformPoint(Vector3 local) const { return ::TransformPoint(WorldMatrix(), local); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 InverseTransformDirection(Vector3 world) const { return Inverse(Rotation()) * world; }

    // Between physics and drawing

    struct Pose {
        Vector3 position{};
        Quaternion rotation{};
    };

    /// The result of this physics step. The object is put at `to`, and drawn on its way there.
    void SetSimulatedPose(const Pose& from, const Pose& to);
    /// The world matrix, but interpolated between physics steps.
    Matrix4 DrawMatrix() const;
    /// Follow this, not `Position`, to stay with a physics body smoothly from frame to frame.
    Vector3 DrawPosition() const { return Vector3(DrawMatrix()[3]); }

private:
    friend class Hierarchy;

    static constexpr int NEVER = -2; ///< Neither this step nor the one before, even in the first.

    SceneObject() = default;

    const SceneObject& Refreshed() const {
        if (_stale)
            Refresh();
        return *this;
    }
    void Refresh() const;
    bool IsInterpolated() const;
    void SetLocalPose(Vector3 position, Quaternion rotation);
    Vector3 ToParentSpace(Vector3 world) const;
    Quaternion ToParentSpace(Quaternion world) const;
    void Changed(ObjectChange change);
    void Tell(ObjectChange change);

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;

    Vector3 _localPosition{};
    Quaternion _localRotation{};
    Vector3 _localScale = Vec3::ONE;
    mutable Matrix4 _worldMatrix{1};
    mutable Quaternion _worldRotation{};
    mutable Vector3 _worldScale = Vec3::ONE;

    Pose _stepBack; ///< From the world pose to the one before the step. Being relative, it goes along with a teleport.
    int _simulatedStep = NEVER;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    mutable bool _stale = true;
    bool _activeSelf = true;
    bool _active = false;
    bool _dormant = true;
    bool _persistent = false;
    bool _dying = false;
};
