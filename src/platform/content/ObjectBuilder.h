#pragma once

#include "platform/content/Node.h"
#include "platform/scene/Component.h"

#include <set>

/// Builds dormant objects from the nodes of a scene or a template (the format is in docs/authoring.md).
/// All objects and components are made first and their fields read afterwards, so a name may refer forwards.
/// A fault throws `ContentError` and leaves nothing behind.
class ObjectBuilder {
public:
    /// Returns the roots.
    static std::vector<Ref<SceneObject>> BuildScene(const Node& scene);
    /// Fills a dormant, empty root; a fault destroys it.
    static void BuildTemplate(const Node& node, SceneObject& root);

private:
    struct FieldsToRead {
        Ref<Component> component;
        const Node* node;
        SceneObject* scope;
    };

    template <class Describe>
    static void Build(SceneObject& root, Describe describe);

    /// The pieces of an `along` entry take all of it but what goes to the object that holds them.
    enum class Keys { All, NotTheHolders };

    /// `scope` is the root of the file that the node is in.
    void Apply(const Node& node, SceneObject& object, SceneObject& scope, Keys keys = Keys::All);
    void ApplyKey(const Node& entry, SceneObject& object, SceneObject& scope);
    void ApplyAlong(const Node& node, SceneObject& holder, SceneObject& scope);
    void ApplyTemplate(const Node& name, SceneObject& object);
    void AddChildren(const Node& list, SceneObject& parent, SceneObject& scope);
    void AddRepeated(const Node& node, SceneObject& parent, SceneObject& scope);
    SceneObject& MakeObject(const Node& node, SceneObject& parent);
    void AddComponents(const Node& entry, SceneObject& object, SceneObject& scope);
    void InheritLayers(SceneObject& root);
    void ReadFields();

    std::vector<FieldsToRead> _fieldsToRead;
    std::set<Ref<SceneObject>> _givenLayer;
    std::vector<const Node*> _templatesInUse;
    int _objectsMade = 0;
};
