/*
 * Turns the call texts of content into receiver, operation and argument while reading, so that an
 * unknown operation fails there and not when the event is invoked. Reading takes a text apart,
 * finds the receiver, then reads the argument as the operation found there wants it. Invoking
 * walks a copy of the list and counts nested calls in static state, shared by all lists.
 */
#include "platform/scene/EventList.h"

#include "platform/content/ArgumentCheck.h"
#include "platform/content/Codec.h"
#include "platform/scene/Component.h"

namespace {

/// "Target.Type.Operation(argument)", taken apart.
struct CallText {
    std::string target, operation;
    const TypeInfo* type = nullptr;
    std::optional<std::string> argument;
};

CallText Split(const Node& node) {
    std::string text = node.AsString();
    CallText call;
    if (text.ends_with(')')) {
        // The search starts at the first dot, so a parenthesis in the name before it is left
        // alone. In "Door.Open(2)" it finds 9 of 12 characters: the argument is the 12 - 9 - 2 = 1
        // character after it, and "Door.Open" remains. Cutting this off first keeps dots in the
        // argument out of the split below.
        const std::size_t open = text.find('(', text.find('.'));
        if (open == text.npos)
            node.Fail(fmt::format("'{}' is not of the form Target.Operation(argument)", text));
        call.argument = text.substr(open + 1, text.size() - open - 2);
        text.resize(open);
    }

    const std::size_t lastDot = text.rfind('.');
    if (lastDot == text.npos)
        node.Fail(fmt::format("'{}' is not of the form Target.Operation", node.AsString()));
    call.operation = text.substr(lastDot + 1);
    call.target = text.substr(0, lastDot);

    // The last part of the target is taken off only if a type has that name. Otherwise the dot
    // belongs to the object's own name.
    if (const std::size_t dot = call.target.rfind('.'); dot != text.npos)
        if ((call.type = TypeInfo::Find(call.target.substr(dot + 1))))
            call.target.resize(dot);
    return call;
}

/// The one component that has the operation, else the object itself.
EventList::Call FindReceiver(SceneObject& object, const std::string& operation, const Node& node) {
    // The object's own operation is only the starting value: a single component that has the
    // operation replaces it without complaint. If nobody has it, the operation stays null and
    // `ReadCall` fails.
    EventList::Call call{object, TypeOf<SceneObject>().FindOperation(operation)};
    const Component* receiver = nullptr;
    for (Component* component : object.Components()) {
        const Operation* found = component->ComponentType().FindOperation(operation);
        if (!found)
            continue;
        if (receiver)
            node.Fail(fmt::format("both {} and {} on '{}' have '{}': name one", receiver->ComponentType().name,
                                  component->ComponentType().name, object.Name(), operation));
        receiver = component;
        call = {component, found};
    }
    return call;
}

EventList::Call ReadCall(const Node& node, Reader& reader) {
    const CallText text = Split(node);
    const Node target = node.WithText(text.target);

    EventList::Call call;
    if (text.type) {
        call.target = reader.ReadReference(target, *text.type->type);
        // The named type may be a base, so the operation is looked up in the type that the target
        // really has. An empty reference falls back on the named type, which still catches a wrong
        // operation.
        const TypeInfo& actualType = call.target ? TypeInfo::Of(typeid(*call.target)) : *text.type;
        call.operation = actualType.FindOperation(text.operation);
    } else {
        call = FindReceiver(reader.FindObject(target), text.operation, node);
    }

    if (!call.operation)
        node.Fail(fmt::format("'{}' has no operation '{}'", text.target, text.operation));
    if (call.operation->readArgument && !text.argument)
        node.Fail(fmt::format("'{}' needs an argument", text.operation));
    if (call.operation->readArgument) {
        const Node argument = node.WithText(*text.argument);
        call.argument = call.operation->readArgument(argument, reader);
        // The check needs the receiver, so the string of a call without a target goes unchecked.
        if (const auto* name = std::get_if<std::string>(&call.argument); name && call.target)
            ArgumentCheck::Check(*call.target, call.operation->argumentKind, *name, argument);
    } else if (text.argument && !text.argument->empty())
        node.Fail(fmt::format("'{}' takes no argument", text.operation));
    return call;
}

/// Counts the calls that are inside one another. Events wired in a ring would otherwise overflow the stack.
class Nesting {
public:
    Nesting() { ++_depth; }
    Nesting(const Nesting&) = delete;
    // The flag survives while outer calls remain and is cleared when the depth returns to 0, so
    // the next event starts afresh.
    ~Nesting() { _runaway &= --_depth > 0; }

    /// Throws at the call that goes too deep. After that one, no call is allowed until the outermost has returned.
    bool AllowsCall() const {
        constexpr int DEEPEST = 100;
        // The call at depth 101 sets the flag and throws; later ones find it set and are refused
        // quietly, at whatever depth.
        if (_depth > DEEPEST && !std::exchange(_runaway, true))
            throw std::runtime_error("its events call each other without end");
        return !_runaway;
    }

private:
    static inline int _depth = 0;
    static inline bool _runaway = false;
};

void Make(const EventList::Call& call) {
    // The count is taken inside the lambda, so for a component the exception is thrown within
    // `Guarded`.
    const auto make = [&] {
        const Nesting nesting;
        if (!nesting.AllowsCall())
            return;
        if (call.operation)
            call.operation->Invoke(*call.target, call.argument);
        else
            call.listener();
    };
    if (const Ref<Component> component = call.target.As<Component>())
        Guarded(*component, call.operation ? call.operation->name : "listener", make);
    else
        make();
}

} // namespace

void EventList::Invoke() const {
    // A call may add to or clear `_calls`, which would invalidate the loop. Calls added meanwhile
    // wait for the next `Invoke`.
    const std::vector<Call> calls = _calls;
    for (const Call& call : calls)
        if (call.target)
            Make(call);
}

void EventList::Add(Object& owner, std::function<void()> listener) {
    // Clearing out dead targets here keeps the list from growing as short-lived owners come and
    // go.
    std::erase_if(_calls, [](const Call& call) { return !call.target; });
    _calls.push_back({.target = owner, .listener = std::move(listener)});
}

void EventList::RemoveListeners() {
    std::erase_if(_calls, [](const Call& call) { return !call.operation; });
}

void EventList::Read(const Node& node, Reader& reader) {
    _calls.clear();
    for (const Node& item : node.Items())
        _calls.push_back(ReadCall(item, reader));
}

void EventList::Remap(const Remapper& remapper) {
    // The remapper cannot reach what a `std::function` has captured, so listeners are dropped and
    // not carried over.
    RemoveListeners();
    for (Call& call : _calls) {
        call.target = remapper(call.target.Get());
        if (auto* reference = std::get_if<Ref<Object>>(&call.argument))
            *reference = remapper(reference->Get());
    }
}
