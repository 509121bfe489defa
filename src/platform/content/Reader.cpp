/*
 * Reads registered fields from nodes and resolves the names in them to objects, components and
 * assets. `ReadFields` hands each value to its field's codec together with this reader, so nested
 * values are read with the same `_self` and `_scope`. References go through `ReadReference`, which
 * relies on `FindObject` for whatever lives on a scene object. Loading a template from here can
 * start another build while the current one is still reading.
 */
#include "platform/content/Reader.h"

#include "platform/base/PerRun.h"
#include "platform/content/ContentStore.h"
#include "platform/scene/Component.h"

namespace {

/// The shallowest match at or below `top`, or null.
SceneObject* FindBelow(SceneObject& top, std::string_view path, const Node& node) {
    std::vector<SceneObject*> level{&top}, nextLevel;
    // Goes down one level at a time and finishes a level before it returns. Two matches at the
    // same depth are thus an error, while a deeper one is hidden by a shallower.
    for (; !level.empty(); level.swap(nextLevel), nextLevel.clear()) {
        SceneObject* found = nullptr;
        for (SceneObject* object : level) {
            // `exchange` gives back the earlier match, which is null the first time, so only a
            // second match fails.
            if (object->MatchesPath(path) && std::exchange(found, object))
                node.Fail(fmt::format("more than one object is called '{}'", path));
            for (int child = 0; child < object->ChildCount(); ++child)
                nextLevel.push_back(object->Child(child).Get());
        }
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace

void Reader::ReadFields(const Node& node, const TypeInfo& type, void* owner,
                        std::initializer_list<std::string_view> skip) {
    const auto read = [&](const Field& field, const Node& value) {
        field.codec->read(field.address(owner), value, *this);
    };

    // Null is left out on purpose: it has no entries, so the loop below sets nothing and the owner
    // keeps its values.
    if (!node.IsMap() && !node.IsNull() && !type.fields.empty()) {
        read(type.fields.front(), node);
        return;
    }
    for (const Node& entry : node.Entries()) {
        if (std::ranges::find(skip, entry.Key()) != skip.end())
            continue;
        if (const Field* field = type.FindField(entry.Key()))
            read(*field, entry);
        else if (type.kind != TypeInfo::Kind::Component || entry.Key() != "enabled")
            entry.Fail(fmt::format("{} has no field '{}'", type.name, entry.Key()));
    }
}

void Reader::ReadObject(const Node& node, const TypeInfo& type, Object& object) {
    if (type.read)
        type.read(object, node, *this);
    else
        ReadFields(node, type, &object);
}

Object* Reader::ReadReference(const Node& node, const std::type_info& cppType) {
    if (node.IsNull() || (node.IsScalar() && node.AsString() == "none"))
        return nullptr;
    if (cppType == typeid(SceneObject))
        return &FindObject(node);

    const TypeInfo* type = TypeInfo::Find(cppType);
    if (!type || type->kind == TypeInfo::Kind::Record)
        node.Fail(fmt::format("'{}' refers to a type that is not registered as a component or an asset", node.Key()));
    if (type->kind == TypeInfo::Kind::Asset) {
        auto& store = PerRun<ContentStore>();
        // Text names an asset to load; anything else describes the asset on the spot.
        return node.IsScalar() ? &store.LoadAsset(*type, node.AsString(), &node) : &store.LoadAssetInPlace(*type, node);
    }

    Component* component = FindObject(node).Get(*type);
    if (!component)
        node.Fail(fmt::format("'{}' has no {}", node.AsString(), type->name));
    return component;
}

std::vector<Object*> Reader::ReadReferences(const Node& node, const std::type_info& cppType) {
    constexpr std::string_view WILDCARD = "/*";
    std::vector<Object*> found;
    for (const Node& item : node.Items()) {
        if (!item.IsScalar() || !item.AsString().ends_with(WILDCARD)) {
            found.push_back(ReadReference(item, cppType));
            continue;
        }
        const std::string& text = item.AsString();
        const Node group = item.WithText(text.substr(0, text.size() - WILDCARD.size()));
        const TypeInfo* type = TypeInfo::Find(cppType);
        const std::size_t before = found.size();
        if (type && type->kind == TypeInfo::Kind::Asset) {
            std::ranges::copy(PerRun<ContentStore>().LoadSet(*type, group), std::back_inserter(found));
        } else {
            // The children are asked, not the group itself, so a component on the group object is
            // not among the results.
            for (const Ref<SceneObject> child : FindObject(group).Children()) {
                if (cppType == typeid(SceneObject))
                    found.push_back(child.Get());
                else if (type)
                    std::ranges::copy(child->GetAllInChildren(*type, Search::All), std::back_inserter(found));
            }
        }
        // Also reached when the C++ type is not registered, as nothing is added then.
        if (found.size() == before)
            item.Fail(fmt::format("'{}' stands for nothing", text));
    }
    return found;
}

// `_scope` must be `_self` or one of its ancestors, because meeting it is what ends both climbs
// below.
SceneObject& Reader::FindObject(const Node& node) const {
    std::string_view path = node.AsString();
    if (path.starts_with('/'))
        return PerRun<ContentStore>().LoadTemplate(path.substr(1), &node);
    if (!_self)
        node.Fail(fmt::format("an asset cannot refer to the object '{}'; a template's name begins with /", path));
    if (path == "root")
        return *_scope;

    SceneObject* from = _self;
    // Each `..` moves up one parent: `../Door` becomes `Door`, searched for from the parent, and a
    // bare `..` becomes `self`. At the scope the climb stops, and what is left of the path goes to
    // the search as it is.
    while ((path == ".." || path.starts_with("../")) && from != _scope) {
        from = from->Parent().Get();
        path = path == ".." ? "self" : path.substr(3);
    }
    if (path == "self")
        return *from;

    // Searches the whole tree below `from`, then below its parent, and so on up to the scope, so
    // the nearest match wins over one elsewhere in the file. An empty path matches nothing and
    // fails.
    for (; !path.empty(); from = from->Parent().Get()) {
        if (SceneObject* found = FindBelow(*from, path, node))
            return *found;
        if (from == _scope)
            break;
    }
    node.Fail(fmt::format("there is no object called '{}'", node.AsString()));
}
