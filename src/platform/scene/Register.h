#pragma once

// One declaration for each type, in its source file, says what content may set and call:
//
//   REGISTER_COMPONENT(TeleportHole, FIELDS(destination, dummy), OPERATIONS(TimedTeleport));
//   REGISTER_COMPONENT(HonkButton, BASE(Button), PRIORITY(-10), FIELDS(sound));
//   REGISTER_ASSET(NuvDelivery, "deliveries", FIELDS(scene, index));
//   REGISTER_RECORD(RespawnInfo, FIELDS(delay));    // a plain struct used as a field
//
// - Field types are those of content/Codec.h. A `Ref<T>` field needs T's header here.
// - An operation takes at most one argument (bool, number, string, enumerator, `Ref<T>` or `T&`) and may be a routine.
//   `OVERLOAD(GoToCamera, int)` picks one of several functions with the same name.
//   `NAMING(Cue, PlaySound, StopSound)` says that those operations' string is the name of a cue (or of a Clip, Scene,
//   State or Term), which `playtest content` then checks; it follows the OPERATIONS that it names.
// - Name the BASE whenever it is not `Component` or `Asset` itself; abstract bases are registered too.
// - A lower PRIORITY is called earlier. The default is the base's, or 0.
// - A type with a member `void Read(const Node&, Reader&)` is read by that, which may call `Reader::ReadFields`.
//   A copy of a component gets only its FIELDS, so that is where its `Read` must leave everything.

#include "platform/content/Codec.h"
#include "platform/scene/Component.h"

#define REGISTER_COMPONENT(T, ...) REGISTER_TYPE(T, Component, "", __VA_ARGS__)
#define REGISTER_ASSET(T, folder, ...) REGISTER_TYPE(T, Asset, folder, __VA_ARGS__)
#define REGISTER_RECORD(T, ...) REGISTER_TYPE(T, Record, "", __VA_ARGS__)

#define BASE(T) Registration::Base<Self, T>(info)
#define PRIORITY(number) void(info.priority = (number))
#define FIELDS(...) Registration::AddFields(info, {REGISTER_EACH(REGISTER_FIELD, __VA_ARGS__)})
#define OPERATIONS(...) Registration::AddOperations(info, {REGISTER_EACH(REGISTER_OPERATION, __VA_ARGS__)})
#define NAMING(kind, ...)                                                                                              \
    Registration::SetArgumentKind(info, ArgumentKind::kind, {REGISTER_EACH(REGISTER_NAME, __VA_ARGS__)})
#define OVERLOAD(name, ...)                                                                                            \
    Registration::AddOperations(                                                                                       \
        info, {Registration::MakeOperation<Self, Registration::Overload<__VA_ARGS__>::Of(&Self::name)>(#name)})

// What follows is the machinery.

#define REGISTER_TYPE(T, kind, folder, ...)                                                                            \
    [[maybe_unused]] static const bool REGISTER_JOIN(registered, __COUNTER__) = [] {                                   \
        using Self = T;                                                                                                \
        TypeInfo info = Registration::Describe<Self>(#T, TypeInfo::Kind::kind, folder);                                \
        __VA_ARGS__;                                                                                                   \
        return TypeInfo::Register(std::move(info));                                                                    \
    }()
#define REGISTER_FIELD(name) Registration::MakeField<Self, &Self::name>(#name),
#define REGISTER_OPERATION(name) Registration::MakeOperation<Self, &Self::name>(#name),
#define REGISTER_NAME(name) #name,

#define REGISTER_JOIN(a, b) REGISTER_JOIN_NOW(a, b)
#define REGISTER_JOIN_NOW(a, b) a##b
#define REGISTER_EACH(apply, ...) __VA_OPT__(REGISTER_SCAN64(REGISTER_STEP(apply, __VA_ARGS__)))
#define REGISTER_STEP(apply, first, ...) apply(first) __VA_OPT__(REGISTER_AGAIN REGISTER_PARENS(apply, __VA_ARGS__))
#define REGISTER_AGAIN() REGISTER_STEP
#define REGISTER_PARENS ()
#define REGISTER_SCAN64(...) REGISTER_SCAN16(REGISTER_SCAN16(REGISTER_SCAN16(REGISTER_SCAN16(__VA_ARGS__))))
#define REGISTER_SCAN16(...) REGISTER_SCAN4(REGISTER_SCAN4(REGISTER_SCAN4(REGISTER_SCAN4(__VA_ARGS__))))
#define REGISTER_SCAN4(...) REGISTER_SCAN(REGISTER_SCAN(REGISTER_SCAN(REGISTER_SCAN(__VA_ARGS__))))
#define REGISTER_SCAN(...) __VA_ARGS__

namespace Registration {

inline constexpr int INHERITED_PRIORITY = std::numeric_limits<int>::min();

TypeInfo Begin(const char* name, TypeInfo::Kind kind, const char* folder, const std::type_info& type);
void AddFields(TypeInfo& info, std::initializer_list<Field> fields);
void AddOperations(TypeInfo& info, std::initializer_list<Operation> operations);
void SetArgumentKind(TypeInfo& info, ArgumentKind kind, std::initializer_list<std::string_view> operations);

template <class T>
constexpr unsigned OverriddenCallbacks() {
// A callback that cannot be named from here is private, so it is an override too.
#define OVERRIDES(name)                                                                                                \
    !requires {                                                                                                        \
        requires std::is_same_v<decltype(&T::name), decltype(&Component::name)>;                                       \
    }
    const auto bit = [](Callback callback, bool set) { return unsigned{set} << static_cast<int>(callback); };
    return bit(Callback::PhysicsStep, OVERRIDES(OnPhysicsStep)) | bit(Callback::Update, OVERRIDES(OnUpdate)) |
           bit(Callback::Animate, OVERRIDES(OnAnimate)) | bit(Callback::LateUpdate, OVERRIDES(OnLateUpdate)) |
           bit(Callback::Panels, OVERRIDES(OnPanels)) | bit(Callback::ObjectChanged, OVERRIDES(OnObjectChanged)) |
           bit(Callback::Trigger, OVERRIDES(OnTriggerEnter) || OVERRIDES(OnTriggerStay) || OVERRIDES(OnTriggerExit)) |
           bit(Callback::Contact, OVERRIDES(OnContactEnter) || OVERRIDES(OnContactStay) || OVERRIDES(OnContactExit));
#undef OVERRIDES
}

template <class T>
TypeInfo Describe(const char* name, TypeInfo::Kind kind, const char* folder) {
    TypeInfo info = Begin(name, kind, folder, typeid(T));
    if constexpr (std::is_base_of_v<Object, T>) {
        if constexpr (std::is_default_constructible_v<T>)
            info.create = []() -> Object* { return new T(); };
        if constexpr (ReadsItself<T>)
            info.read = [](Object& self, const Node& node, Reader& reader) {
                static_cast<T&>(self).Read(node, reader);
            };
    }
    if constexpr (std::is_base_of_v<Component, T>)
        info.callbacks = OverriddenCallbacks<T>();
    if constexpr (!std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
        info.writeDefault = [](const Field& field) {
            const T record{};
            return field.codec->write(field.address(const_cast<T*>(&record)));
        };
    return info;
}

template <class T, class BaseType>
void Base(TypeInfo& info) {
    static_assert(std::is_base_of_v<BaseType, T> && std::is_base_of_v<Object, BaseType>);
    info.baseType = &typeid(BaseType);
}

template <class T, auto member>
void* FieldAddress(void* owner) {
    using Erased = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;
    return &(static_cast<T*>(static_cast<Erased*>(owner))->*member);
}

template <class T, auto member>
constexpr Field MakeField(std::string_view name) {
    return {name, &FieldAddress<T, member>, &CODEC<std::remove_cvref_t<decltype(std::declval<T&>().*member)>>};
}

template <class... Arguments>
struct Overload {
    template <class Result, class T>
    static constexpr auto Of(Result (T::*function)(Arguments...)) {
        return function;
    }
};

/// Only named in `decltype`, to learn an operation's parameter: `void` if it has none.
template <class Result, class T, class Parameter>
std::type_identity<Parameter> ParameterOf(Result (T::*)(Parameter));
template <class Result, class T, class Parameter>
std::type_identity<Parameter> ParameterOf(Result (T::*)(Parameter) const);
template <class Result, class T>
std::type_identity<void> ParameterOf(Result (T::*)() const);
template <class Result, class T>
std::type_identity<void> ParameterOf(Result (T::*)());

template <class Parameter>
decltype(auto) FromValue(const Value& value) {
    using P = std::remove_cvref_t<Parameter>;
    if constexpr (std::is_same_v<P, bool>)
        return bool{std::get<bool>(value)};
    else if constexpr (std::is_enum_v<P>)
        return static_cast<P>(static_cast<int>(std::get<double>(value)));
    else if constexpr (std::is_arithmetic_v<P>)
        return static_cast<P>(std::get<double>(value));
    else if constexpr (std::is_constructible_v<std::string, P>)
        return std::get<std::string>(value);
    else if constexpr (std::is_base_of_v<Object, P>)
        return *std::get<Ref<Object>>(value).template As<P>();
    else
        return std::get<Ref<Object>>(value).template As<std::remove_pointer_t<decltype(P().Get())>>();
}

template <class P>
Value ReadArgument(const Node& node, Reader& reader) {
    if constexpr (std::is_same_v<P, bool>)
        return reader.Read<bool>(node);
    else if constexpr (std::is_enum_v<P>)
        return static_cast<double>(static_cast<int>(reader.Read<P>(node)));
    else if constexpr (std::is_arithmetic_v<P>)
        return static_cast<double>(reader.Read<P>(node));
    else if constexpr (std::is_constructible_v<std::string, P>)
        return reader.Read<std::string>(node);
    else if constexpr (std::is_base_of_v<Object, P>)
        return Ref<Object>(reader.Read<Ref<P>>(node));
    else
        return Ref<Object>(reader.Read<P>(node));
}

template <class T, auto function>
std::optional<Routine> CallOperation(Object& target, [[maybe_unused]] const Value& argument) {
    using Parameter = typename decltype(ParameterOf(function))::type;
    const auto call = [&] {
        if constexpr (std::is_void_v<Parameter>)
            return (static_cast<T&>(target).*function)();
        else
            return (static_cast<T&>(target).*function)(FromValue<Parameter>(argument));
    };
    if constexpr (std::is_same_v<decltype(call()), Routine>) {
        return call();
    } else {
        call();
        return std::nullopt;
    }
}

template <class P>
std::string DescribeArgument() {
    if constexpr (std::is_constructible_v<std::string, P>)
        return "string";
    else if constexpr (std::is_base_of_v<Object, P>)
        return "Ref<" + DescribeType(typeid(P), SpelledType<P>()) + ">";
    else
        return Codec<P>::Describe();
}

template <class T, auto function>
constexpr Operation MakeOperation(std::string_view name) {
    using Parameter = typename decltype(ParameterOf(function))::type;
    if constexpr (std::is_void_v<Parameter>)
        return {name, &CallOperation<T, function>, nullptr,
                std::is_same_v<std::invoke_result_t<decltype(function), T&>, Routine>};
    else
        return {name, &CallOperation<T, function>, &ReadArgument<std::remove_cvref_t<Parameter>>,
                std::is_same_v<std::invoke_result_t<decltype(function), T&, Parameter>, Routine>,
                &DescribeArgument<std::remove_cvref_t<Parameter>>};
}

} // namespace Registration
