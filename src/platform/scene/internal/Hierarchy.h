#pragma once

#include "platform/scene/Component.h"

#include <map>

/// Owns every scene object and component, and takes them through their lives.
///
/// An object is built dormant: no search sees it and no callback runs. A template stays so; anything else is then
/// awakened. A destroyed object is retired at once, but its memory lasts to the end of the frame, because one of its
/// own callbacks may still be on the stack.
class Hierarchy {
public:
    using ObjectIndex = std::map<std::string, std::vector<Ref<SceneObject>>, std::less<>>;

    Hierarchy();
    ~Hierarchy();

    SceneObject& MakeDormant(std::string name, SceneObject* parent);
    /// Copies a subtree as a dormant root.
    SceneObject& CopyDormant(const SceneObject& original);
    Component& AddComponent(SceneObject& owner, const TypeInfo& type);
    /// Puts dormant subtrees in the world, and runs their creation as one batch.
    void Awaken(std::span<const Ref<SceneObject>> roots);

    void SetParent(SceneObject& object, SceneObject* parent);
    void SetName(SceneObject& object, std::string name);
    void SetTag(SceneObject& object, std::string tag);
    /// Call when the object's own active flag or its parent has changed.
    void UpdateActive(SceneObject& object);
    /// Runs whichever of creation, enabling and disabling is due.
    void Settle(Component& component);

    void DestroyLater(Object& object, float seconds);
    void Destroy(std::span<const Ref<SceneObject>> roots);
    void Destroy(Component& component);
    void DestroyScene();
    void DestroyEverything();
    void EndFrame();

    std::vector<Ref<SceneObject>> Roots() const;
    const ObjectIndex& ByName() const { return _byName; }
    const ObjectIndex& ByTag() const { return _byTag; }
    const std::vector<Ref<Component>>& ByType(const TypeInfo& type) const { return _byType[type.index]; }
    int LiveCount() const { return _liveCount; }
    int ComponentsRevision() const { return _componentsRevision; }

private:
    struct Doomed {
        Ref<Object> object;
        double time;
    };

    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent, Remapper& remapper);
    std::vector<SceneObject*>& SiblingsOf(const SceneObject& object);
    void Index(Component& component);
    void RefreshActive(SceneObject& object, std::vector<Ref<Component>>& affected);
    void SettleAll(std::vector<Ref<Component>>& components);
    void NotifyDestroyed(Component& component);
    void Bury(Component& component);
    void DestroyDoomed();
    void PruneIndexes();

    std::vector<SceneObject*> _roots;
    ObjectIndex _byName, _byTag;
    std::vector<std::vector<Ref<Component>>> _byType;
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Object>> _graveyard;
    int _liveCount = 0;
    int _componentsRevision = 0;
};
