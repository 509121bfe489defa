#pragma once

#include <compare>
#include <cstdint>
#include <string>

/// Names an object for as long as it lives, and nothing afterwards. Ids compare in order of creation.
struct ObjectId {
    std::uint32_t generation = 0; ///< Counts all objects ever made, from 1.
    std::uint32_t slot = 0;

    friend auto operator<=>(ObjectId, ObjectId) = default;
};

/// Anything that a `Ref` can point to: scene objects, components and assets.
class Object {
public:
    Object();
    virtual ~Object();

    /// A copy is a different object: it gets an id of its own, and assignment leaves ids alone.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }

    /// What to call it in a message.
    virtual std::string Description() const;

    ObjectId Id() const { return _id; }
    bool IsAlive() const { return Resolve(_id) != nullptr; }

    static Object* Resolve(ObjectId id) {
        const Slot& slot = _slots[id.slot];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

protected:
    /// Empties every `Ref` to this object, ahead of its memory being freed.
    void Retire();

private:
    struct Slot {
        Object* object;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };
    friend class ObjectTable;

    static Slot* _slots;
    ObjectId _id;
};
