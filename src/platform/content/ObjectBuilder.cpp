/*
 * Turns the nodes of a scene or a template into a tree of dormant objects, in three passes that
 * `Build` runs in order. First `Apply` and its helpers call one another down the nodes, make
 * objects and components, and queue each component's node in `_fieldsToRead`. Then layers pass
 * from parent to child, and last the queued fields are read, when the objects they may name exist.
 * What is applied later overrides what came earlier, so the order of steps inside `Apply` decides
 * who wins. Each build has a builder of its own, while the count of builds under way is shared
 * through `PerRun`.
 */
#include "platform/content/ObjectBuilder.h"

#include "platform/base/PerRun.h"
#include "platform/content/ArgumentCheck.h"
#include "platform/content/Codec.h"
#include "platform/content/ContentStore.h"
#include "platform/geometry/Models.h"
#include "platform/math/SplineCurve.h"
#include "platform/scene/internal/Hierarchy.h"

namespace {

/// Templates that each use the last one twice could otherwise make a small file fill the memory.
constexpr int MOST_OBJECTS = 20'000;

/// Keys that shape the entry itself, and are no object's.
constexpr std::string_view STRUCTURE_KEYS[] = {"use",  "remove", "children", "change", "repeat",
                                               "step", "vary",   "along",    "pieces"};
/// What an `along` entry keeps for the object that holds its pieces; the pieces take the rest.
constexpr std::string_view HOLDER_KEYS[] = {"name", "at", "turn", "active"};

/// How many builds are under way. A field that names a template builds it while the fields around it are still
/// being read, so the names that calls pass are checked only once the outermost build has read them all.
struct Builds {
    int underWay = 0;
};

bool IsOneOf(std::span<const std::string_view> keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

/// A point of an `along` line: [x, z] on the ground, or [x, y, z].
Vector3 ReadPoint(const Node& node) {
    const std::span<const Node> items = node.Items();
    if (!node.IsList() || (items.size() != 2 && items.size() != 3))
        node.Fail("a point of the line is [x, z] or [x, y, z]");
    if (items.size() == 2)
        return {items[0].AsFloat(), 0, items[1].AsFloat()};
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
}

/// The ends of the pieces: the points themselves, or as many evenly spaced places on a smooth curve through them.
std::vector<Vector3> PieceEnds(const Node& entry) {
    std::vector<Vector3> points;
    for (const Node& point : entry.At("along").Items())
        points.push_back(ReadPoint(point));
    if (points.size() < 2)
        entry.At("along").Fail("a line needs two points or more");

    const Node* pieces = entry.Find("pieces");
    // Without `pieces` the line is not smoothed: three points give two straight pieces.
    if (!pieces)
        return points;
    const int count = pieces->AsInt();
    if (count < 1)
        pieces->Fail("a curve is made of one piece or more");
    SplineCurve curve;
    curve.SetPoints(points);
    std::vector<Vector3> ends;
    // One more end than pieces: four pieces take the curve at 0, 0.25, 0.5, 0.75 and 1. The cast
    // keeps the division out of integers.
    for (int end = 0; end <= count; ++end)
        ends.push_back(curve.PositionAt(static_cast<float>(end) / count));
    return ends;
}

// Any key that `ApplyKey` does not know ends up here, so a misspelt key is reported by this
// message too.
const TypeInfo& ComponentNamed(const std::string& name, const Node& node) {
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type || type->kind != TypeInfo::Kind::Component)
        node.Fail(fmt::format("unknown component or key '{}'", name));
    return *type;
}

// Fields already queued for a component removed here are passed over later, because `ReadFields`
// tests each `Ref` before it uses it.
void RemoveComponents(const Node& list, SceneObject& object) {
    for (const Node& name : list.Items()) {
        const std::vector<Component*> components = object.GetAll(ComponentNamed(name.AsString(), name));
        if (components.empty())
            name.Fail(fmt::format("there is no {} to remove", name.AsString()));
        for (Component* component : components)
            component->DestroyComponentImmediately();
    }
}

} // namespace

// Runs one build with `root` as its top. Everything that `describe` makes must hang below `root`,
// since destroying `root` is the whole of the clean-up after a fault. Reading fields can load a
// template and so enter this method again; that inner build gets a fresh builder and leaves the
// queue of this one alone.
template <class Describe>
void ObjectBuilder::Build(SceneObject& root, Describe describe) {
    int& underWay = PerRun<Builds>().underWay;
    ++underWay;
    try {
        ObjectBuilder builder;
        describe(builder);
        builder.InheritLayers(root);
        builder.ReadFields();
    } catch (...) {
        // The count goes down on this path too; otherwise the outermost build after a fault would
        // never reach zero, and the waiting names would stay unchecked.
        --underWay;
        root.DestroyImmediately();
        throw;
    }
    if (--underWay == 0)
        ArgumentCheck::CheckWaiting();
}

std::vector<Ref<SceneObject>> ObjectBuilder::BuildScene(const Node& scene) {
    if (!scene.IsList())
        scene.Fail("a scene is a list of objects");
    // One temporary parent gives `Build` a single root to destroy if any object of the scene is at
    // fault.
    SceneObject& holder = PerRun<Hierarchy>().MakeDormant("", nullptr);
    Build(holder, [&](ObjectBuilder& builder) { builder.AddChildren(scene, holder, holder); });

    // A copy, because taking a root away from the holder changes the holder's own children. The
    // roots must all be detached before the holder is destroyed.
    const std::vector<Ref<SceneObject>> roots = holder.Children();
    for (const Ref<SceneObject> root : roots)
        root->SetParent(nullptr, Keep::LocalPose);
    holder.DestroyImmediately();
    return roots;
}

void ObjectBuilder::BuildTemplate(const Node& node, SceneObject& root) {
    Build(root, [&](ObjectBuilder& builder) {
        // A `use` inside the template renames the root after that other template. The name that
        // the caller gave is put back unless this template sets one itself.
        const std::string name = root.Name();
        builder.Apply(node, root, root);
        if (!node.Find("name"))
            root.SetName(name);
    });
}

void ObjectBuilder::Apply(const Node& node, SceneObject& object, SceneObject& scope, Keys keys) {
    // Each piece is applied from this same node, `along` included. `Keys::NotTheHolders` is what
    // stops a piece from being split into pieces again.
    if (keys == Keys::All && node.Find("along")) {
        ApplyAlong(node, object, scope);
        return;
    }
    // The template goes first, so that the entry's own keys override it. `remove` follows, while
    // only inherited components are there, and so cannot take away one that this entry adds below.
    if (const Node* name = node.Find("use"))
        ApplyTemplate(*name, object);
    if (const Node* list = node.Find("remove"))
        RemoveComponents(*list, object);
    for (const Node& entry : node.Entries())
        if (keys == Keys::All || !IsOneOf(HOLDER_KEYS, entry.Key()))
            ApplyKey(entry, object, scope);

    // An object's own components come before its children's, however the file orders them.
    if (const Node* list = node.Find("children"))
        AddChildren(*list, object, scope);
    // Changes come last, so they can reach children from the template and from this entry alike.
    // The key is a path searched for within `object` only, but names inside the change are
    // resolved in `scope`, the file that wrote it. `change` itself is passed on, not the temporary
    // made by `WithText`, because `AddComponents` keeps the address of the nodes below it.
    if (const Node* changes = node.Find("change"))
        for (const Node& change : changes->Entries())
            Apply(change, Reader(object, object).FindObject(change.WithText(change.Key())), scope);
}

void ObjectBuilder::ApplyKey(const Node& entry, SceneObject& object, SceneObject& scope) {
    const std::string& key = entry.Key();
    if (key == "name") {
        object.SetName(entry.AsString());
    } else if (key == "at") {
        object.SetLocalPosition(Reader().Read<Vector3>(entry));
    } else if (key == "turn") {
        object.SetLocalRotation(Reader().Read<Quaternion>(entry));
    } else if (key == "scale") {
        object.SetLocalScale(Reader().Read<Vector3>(entry));
    } else if (key == "model") {
        const std::string& request = entry.AsString();
        // Adds the place of this entry to a fault that `Models` reports as a `ContentError`.
        entry.Blaming([&] { Models::Attach(object, request); });
    } else if (key == "tag") {
        object.SetTag(entry.AsString());
    } else if (key == "active") {
        object.SetActive(entry.AsBool());
    } else if (key == "layer") {
        object.SetLayer(Layers::Read(entry));
        // Remembered so that `InheritLayers` leaves this object alone. A layer set by a template
        // counts as given too, as its keys also pass through here.
        _givenLayer.emplace(object);
    } else if (!IsOneOf(STRUCTURE_KEYS, key)) {
        AddComponents(entry, object, scope);
    }
}

// The holder takes its own few keys and stays unscaled by the line; each stretch between two ends
// becomes a child of it, built from the rest of the entry.
void ObjectBuilder::ApplyAlong(const Node& node, SceneObject& holder, SceneObject& scope) {
    for (const Node& entry : node.Entries())
        if (IsOneOf(HOLDER_KEYS, entry.Key()))
            ApplyKey(entry, holder, scope);
    if (!node.Find("name"))
        if (const Node* name = node.Find("use"))
            holder.SetName(ContentStore::LastName(name->AsString()));

    const std::vector<Vector3> ends = PieceEnds(node);
    for (std::size_t end = 1; end < ends.size(); ++end) {
        const Vector3 from = ends[end - 1], to = ends[end];
        // Measured on the ground, without height. Two points straight above one another therefore
        // have length 0 and are refused, as they give no direction to turn to.
        const float length = glm::length(Vector2(to.x - from.x, to.z - from.z));
        if (length <= 0)
            node.At("along").Fail("two points of the line are in one place");

        SceneObject& piece = MakeObject(node, holder);
        Apply(node, piece, scope, Keys::NotTheHolders);
        // Set after `Apply`, which may have brought a pose from a template. From (0, 0, 0) to (3,
        // 0, 4) the piece lies at (1.5, 0, 2), is turned by atan2(-4, 3), about -53 degrees, and
        // gets an x scale of 5. Its y and z scale stay as applied. Ends of different height put it
        // halfway up, but do not tilt it.
        piece.SetLocalPosition((from + to) / 2.0f);
        piece.SetLocalRotation(Euler(0, glm::degrees(std::atan2(from.z - to.z, to.x - from.x)), 0));
        piece.SetLocalScale({length, piece.LocalScale().y, piece.LocalScale().z});
    }
}

// The object becomes the scope of the template's names, so they cannot reach into the file that
// uses it.
void ObjectBuilder::ApplyTemplate(const Node& name, SceneObject& object) {
    const Node& node = PerRun<ContentStore>().Entry(ContentStore::TEMPLATES, name.AsString(), &name);
    if (std::ranges::count(_templatesInUse, &node) > 0)
        name.Fail(fmt::format("the template '{}' uses itself", name.AsString()));

    // A stack of the templates being applied, told apart by node address. It catches a loop
    // through several templates, yet lets one template be used many times side by side. After a
    // throw the entry stays, which does no harm as `Build` discards the builder.
    _templatesInUse.push_back(&node);
    Apply(node, object, object);
    _templatesInUse.pop_back();
    // Only a default: `Apply` sets the entry's own `name` after this returns.
    if (!node.Find("name"))
        object.SetName(ContentStore::LastName(name.AsString()));
}

void ObjectBuilder::AddChildren(const Node& list, SceneObject& parent, SceneObject& scope) {
    for (const Node& node : list.Items()) {
        for (const auto& [key, needs] : {std::pair{"step", "repeat"}, {"vary", "repeat"}, {"pieces", "along"}})
            if (node.Find(key) && !node.Find(needs))
                node.At(key).Fail(fmt::format("{} goes with {}", key, needs));
        // An entry may have both `repeat` and `along`: each copy is then a holder with its own
        // pieces, and `step` moves the holders.
        if (node.Find("repeat"))
            AddRepeated(node, parent, scope);
        else
            Apply(node, MakeObject(node, parent), scope);
    }
}

void ObjectBuilder::AddRepeated(const Node& node, SceneObject& parent, SceneObject& scope) {
    const int copies = node.At("repeat").AsInt();
    if (copies < 1)
        node.At("repeat").Fail("repeat makes one copy or more");
    const Vector3 step = node.Find("step") ? Reader().Read<Vector3>(node.At("step")) : Vec3::ZERO;
    const Node* vary = node.Find("vary");
    const auto isOverride = [](const Node& item) {
        return item.IsMap() && !item.Find("use") && !item.Find("repeat") && !item.Find("along");
    };
    // An empty list must be refused here, since its size is the divisor that picks the override
    // below.
    if (vary && (vary->Items().empty() || !std::ranges::all_of(vary->Items(), isOverride)))
        vary->Fail("vary is a list of overrides, one for each copy in turn, that use no template of their own");

    for (int copy = 0; copy < copies; ++copy) {
        SceneObject& object = MakeObject(node, parent);
        Apply(node, object, scope);
        // Overrides go round in turn: with two of them, five copies take 0, 1, 0, 1, 0.
        if (vary)
            Apply(vary->Items()[copy % vary->Items().size()], object, scope);
        // Added last, so it counts from any `at` in the override. With `at` x = 1 and a step of 2,
        // the copies stand at 1, 3 and 5.
        object.SetLocalPosition(object.LocalPosition() + step * static_cast<float>(copy));
    }
}

// The limit holds for one builder, counting children, copies and pieces together; object 20,001
// fails.
SceneObject& ObjectBuilder::MakeObject(const Node& node, SceneObject& parent) {
    if (++_objectsMade > MOST_OBJECTS)
        node.Fail(fmt::format("this makes more than {} objects", MOST_OBJECTS));
    return PerRun<Hierarchy>().MakeDormant("Object", &parent);
}

void ObjectBuilder::AddComponents(const Node& entry, SceneObject& object, SceneObject& scope) {
    const TypeInfo& type = ComponentNamed(entry.Key(), entry);
    std::vector<Component*> existing = object.GetAll(type);
    // Only components of exactly this type may be overridden; others that `GetAll` returns keep
    // their own fields.
    std::erase_if(existing, [&](const Component* component) { return &component->ComponentType() != &type; });

    // A list made up of maps describes one component per map. Any other value, such as a list of
    // numbers, belongs whole to a single component.
    const bool several = entry.IsList() && !entry.Items().empty() && std::ranges::all_of(entry.Items(), &Node::IsMap);
    const std::span<const Node> nodes = several ? entry.Items() : std::span(&entry, 1);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!type.create)
            entry.Fail(fmt::format("'{}' is only a base for other components", type.name));
        // Nodes are matched to existing components by position. If a template brought one and the
        // entry lists three maps, the first overrides it and two are added.
        Component& component = i < existing.size() ? *existing[i] : object.Add(type);
        if (const Node* enabled = nodes[i].IsMap() ? nodes[i].Find("enabled") : nullptr)
            component.SetEnabled(enabled->AsBool());
        // One component may be queued several times. The template's node comes before the entry's,
        // so the entry's fields are read last and win, and fields it leaves out keep the
        // template's values.
        _fieldsToRead.push_back({component, &nodes[i], &scope});
    }
}

// Needs the walk to reach a parent before its children, so that a layer passes down through
// several levels. A root without a parent keeps its own.
void ObjectBuilder::InheritLayers(SceneObject& root) {
    root.ForEachInTree([&](SceneObject& object) {
        if (object.Parent() && !_givenLayer.contains(object))
            object.SetLayer(object.Parent()->Layer());
    });
}

// Templates loaded while reading fill the queue of another builder, so this one does not grow
// during the loop.
void ObjectBuilder::ReadFields() {
    for (const auto& [component, node, scope] : _fieldsToRead)
        if (component)
            Reader(component->Owner(), *scope).ReadObject(*node, component->ComponentType(), *component);
}
