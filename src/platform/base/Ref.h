#pragma once

#include "platform/base/Object.h"

#include <cstddef>
#include <stdexcept>
#include <type_traits>

/// Thrown on use of an empty `Ref`. The engine catches it, logs it, and abandons that one callback or routine.
class EmptyReference final : public std::logic_error {
public:
    using std::logic_error::logic_error;

    [[noreturn]] static void Throw(const char* signature);
};

/// A weak handle that reads as empty once its target is destroyed. `T` may be incomplete until the handle is used.
/// Anything kept beyond the current call, or across a wait, is a `Ref`. Test one only where absence is a normal case.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _id(target ? target->Id() : ObjectId{}) {}
    Ref(T& target) : _id(target.Id()) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(Ref<U> other) : _id(other.Id()) {}

    /// The target, or null. Do not keep the pointer.
    T* Get() const { return static_cast<T*>(Object::Resolve(_id)); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) [[unlikely]]
            EmptyReference::Throw(__PRETTY_FUNCTION__);
        return *target;
    }

    explicit operator bool() const { return Object::Resolve(_id) != nullptr; }

    /// The same target as a `U`, or empty if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Object::Resolve(_id));
    }

    ObjectId Id() const { return _id; }

    friend bool operator==(Ref a, Ref b) { return a._id == b._id; }
    friend bool operator==(Ref a, std::nullptr_t) { return !a; }

    /// Order of creation, so a map with `Ref` keys is walked alike in every run.
    friend bool operator<(Ref a, Ref b) { return a._id < b._id; }

private:
    ObjectId _id;
};
