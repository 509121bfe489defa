/*
 * Collects the type descriptions made during static initialisation and answers lookups by name or
 * C++ type. The Registration helpers fill a TypeInfo, Register stores it, and the first query
 * builds the Registry, which sorts, numbers and links the stored types. That happens once, so a
 * type registered afterwards is not found.
 */
#include "platform/scene/TypeInfo.h"

#include "platform/scene/Register.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

namespace {

// Being local to the function, the list exists from its first use, whatever order static
// initialisation takes. A deque leaves its elements in place as it grows, so pointers to them stay
// valid.
std::deque<TypeInfo>& Declared() {
    static std::deque<TypeInfo> types;
    return types;
}

/// Built on first use, when static initialisation has declared every type.
struct Registry {
    std::vector<const TypeInfo*> sorted;
    std::unordered_map<std::string_view, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;

    Registry() {
        for (TypeInfo& type : Declared()) {
            if (!byName.emplace(type.name, &type).second)
                throw std::logic_error(fmt::format("two types are registered as {}", type.name));
            byType[*type.type] = &type;
            sorted.push_back(&type);
        }
        std::ranges::sort(sorted, {}, &TypeInfo::name);
        // Goes through byName because sorted holds pointers to const. If Door and Arm are
        // registered, Arm gets 0 and Door 1.
        for (std::size_t index = 0; index < sorted.size(); ++index)
            byName[sorted[index]->name]->index = static_cast<int>(index);
        for (TypeInfo& type : Declared())
            Inherit(type);
    }

    // The base is completed first, so its lists already include those of its own bases. A base
    // that is set marks the type as done, which keeps them from being appended twice.
    void Inherit(TypeInfo& type) {
        if (type.baseType && !type.base) {
            const auto found = byType.find(*type.baseType);
            if (found == byType.end())
                throw std::logic_error(fmt::format("the base of {} is not registered", type.name));
            TypeInfo& base = *found->second;
            Inherit(base);
            type.base = &base;
            // The type's own members stay in front, so FindByName, which takes the first match,
            // prefers them to a base's of the same name.
            type.fields.insert(type.fields.end(), base.fields.begin(), base.fields.end());
            type.operations.insert(type.operations.end(), base.operations.begin(), base.operations.end());
        }
        // The base's priority is resolved by now: a type inheriting from one with priority 5 gets
        // 5, and one without a base gets 0.
        if (type.priority == Registration::INHERITED_PRIORITY)
            type.priority = type.base ? type.base->priority : 0;
    }
};

const Registry& TheRegistry() {
    static const Registry registry;
    return registry;
}

template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

template <class Map, class Key>
const TypeInfo* FindIn(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

// An ordinary operation has already run when call returns, and gives an empty handle. A routine is
// only started here, and needs a target that is a Component.
RoutineHandle Operation::Invoke(Object& target, const Value& argument) const {
    std::optional<Routine> routine = call(target, argument);
    return routine ? Ref<Object>(target).As<Component>()->StartRoutine(std::move(*routine)) : RoutineHandle();
}

const Field* TypeInfo::FindField(std::string_view fieldName) const {
    return FindByName(fields, fieldName);
}

const Operation* TypeInfo::FindOperation(std::string_view operationName) const {
    return FindByName(operations, operationName);
}

std::span<const TypeInfo* const> TypeInfo::All() {
    return TheRegistry().sorted;
}

const TypeInfo* TypeInfo::Find(std::string_view typeName) {
    return FindIn(TheRegistry().byName, typeName);
}

const TypeInfo* TypeInfo::Find(const std::type_info& cppType) {
    return FindIn(TheRegistry().byType, std::type_index(cppType));
}

const TypeInfo& TypeInfo::Of(const std::type_info& cppType) {
    if (const TypeInfo* type = Find(cppType))
        return *type;
    throw std::logic_error(fmt::format("the type {} is not registered", cppType.name()));
}

bool TypeInfo::Register(TypeInfo info) {
    Declared().push_back(std::move(info));
    return true;
}

namespace Registration {

TypeInfo Begin(const char* name, TypeInfo::Kind kind, const char* folder, const std::type_info& type) {
    TypeInfo info{.name = name, .kind = kind, .type = &type, .priority = INHERITED_PRIORITY, .folder = folder};
    // Component itself is left out: as its own base it would make Inherit recurse without end.
    if (kind == TypeInfo::Kind::Component && type != typeid(Component))
        info.baseType = &typeid(Component);
    return info;
}

void AddFields(TypeInfo& info, std::initializer_list<Field> fields) {
    info.fields.insert(info.fields.end(), fields);
}

void AddOperations(TypeInfo& info, std::initializer_list<Operation> operations) {
    info.operations.insert(info.operations.end(), operations);
}

// Sees only the operations added to info so far. Inherited ones join later, in the Registry, so
// naming one here throws.
void SetArgumentKind(TypeInfo& info, ArgumentKind kind, std::initializer_list<std::string_view> operations) {
    for (const std::string_view name : operations) {
        const auto found = std::ranges::find(info.operations, name, &Operation::name);
        if (found == info.operations.end())
            throw std::logic_error(fmt::format("{} names '{}' before registering it as an operation", info.name, name));
        found->argumentKind = kind;
    }
}

} // namespace Registration
