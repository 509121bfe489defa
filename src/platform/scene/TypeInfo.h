#pragma once

#include "platform/scene/Routine.h"
#include "platform/scene/Value.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class Node;
class Reader;
class Remapper;

/// How values of one C++ type are read from content, copied and described to an author.
struct ValueCodec {
    void (*read)(void* value, const Node& node, Reader& reader);
    void (*assign)(void* to, const void* from);
    void (*remap)(void* value, const Remapper& remapper);
    std::string (*describe)();               ///< The type as content knows it: `float`, `list of Collider`.
    std::string (*write)(const void* value); ///< As content would write it, or empty if it cannot be.
};

/// An authored field. `address` takes a pointer to the declaring type: as an `Object*` if it is one.
struct Field {
    std::string_view name;
    void* (*address)(void* owner);
    const ValueCodec* codec;
};

/// What an operation's string argument names, so that content can be checked for names that do not exist.
enum class ArgumentKind { Plain, Cue, Clip, Scene, State, Term };

/// An operation that can be called by name.
struct Operation {
    std::string_view name;
    /// Returns the routine, not yet started, if the operation is one.
    std::optional<Routine> (*call)(Object& target, const Value& argument);
    /// Null for an operation that takes no argument.
    Value (*readArgument)(const Node& node, Reader& reader);
    bool isRoutine;
    std::string (*describeArgument)() = nullptr; ///< Null for an operation that takes no argument.
    ArgumentKind argumentKind = ArgumentKind::Plain;

    /// Calls it, and starts it on the target if it is a routine.
    RoutineHandle Invoke(Object& target, const Value& argument) const;
};

/// The callbacks that the engine makes only for the types that override them.
enum class Callback { PhysicsStep, Update, Animate, LateUpdate, Panels, ObjectChanged, Trigger, Contact };

/// What one `REGISTER_...` line declares about a type.
struct TypeInfo {
    enum class Kind { Component, Asset, Record };

    std::string_view name;
    Kind kind = Kind::Record;
    const std::type_info* type = nullptr;
    const std::type_info* baseType = nullptr;
    const TypeInfo* base = nullptr;
    int index = 0;    ///< Position in `All()`.
    int priority = 0; ///< Lower runs first.
    unsigned callbacks = 0;
    std::string_view folder;                               ///< Under `content/`, for an asset.
    Object* (*create)() = nullptr;                         ///< Null for an abstract type.
    void (*read)(Object&, const Node&, Reader&) = nullptr; ///< The type's own `Read`, if it has one.
    std::vector<Field> fields;                             ///< The base's come last.
    /// A field's value in a default record, as content would write it. Objects have `create` for that.
    std::string (*writeDefault)(const Field& field) = nullptr;
    std::vector<Operation> operations;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* candidate = this; candidate; candidate = candidate->base)
            if (candidate == &other)
                return true;
        return false;
    }
    bool Overrides(Callback callback) const { return callbacks >> static_cast<int>(callback) & 1u; }
    const Field* FindField(std::string_view fieldName) const;
    const Operation* FindOperation(std::string_view operationName) const;

    /// Every registered type, by name.
    static std::span<const TypeInfo* const> All();
    static const TypeInfo* Find(std::string_view typeName);
    static const TypeInfo* Find(const std::type_info& cppType);
    /// Throws for a type that was never registered.
    static const TypeInfo& Of(const std::type_info& cppType);
    static bool Register(TypeInfo info);
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = TypeInfo::Of(typeid(T));
    return info;
}
