/*
 * Keeps the table through which ids are turned back into objects. Construction claims a slot and
 * stamps it with a fresh generation; retiring clears the slot and puts it at the head of the free
 * list, so the old id no longer matches. Nothing here locks, so objects must not be made or
 * destroyed on two threads at once.
 */
#include "platform/base/Object.h"

#include "platform/base/Ref.h"

#include <algorithm>
#include <string>
#include <string_view>

/// Hands out the slots. It is never torn down, so a `Ref` may be tested at any time, even during static destruction.
class ObjectTable {
public:
    static ObjectId Claim(Object& object) {
        if (_firstFree == 0)
            Grow();
        // A reused slot gets a higher generation: once {7, 5} is released, a later {9, 5} does not
        // answer to the old id.
        const ObjectId id{++_generations, _firstFree};
        _firstFree = Object::_slots[id.slot].nextFree;
        Object::_slots[id.slot] = {&object, id.generation, 0};
        return id;
    }

    static void Release(ObjectId id) {
        // Generation 0 belongs to no object, since counting starts from 1.
        Object::_slots[id.slot] = {nullptr, 0, _firstFree};
        _firstFree = id.slot;
    }

    /// Slot 0 is never given out: an empty id resolves to its null pointer.
    static inline Object::Slot emptySlot{};

private:
    static void Grow() {
        const std::uint32_t capacity = std::max(4096u, _capacity * 2);
        auto* slots = new Object::Slot[capacity]{};
        std::copy_n(Object::_slots, _capacity, slots);
        // The first growth chains slots 1 to 4095. The last keeps a nextFree of 0, which marks the
        // end.
        for (std::uint32_t slot = _capacity; slot + 1 < capacity; ++slot)
            slots[slot].nextFree = slot + 1;
        // At capacity 1 the table is still the static emptySlot, which was never allocated.
        if (_capacity > 1)
            delete[] Object::_slots;
        Object::_slots = slots;
        _firstFree = _capacity;
        _capacity = capacity;
    }

    static inline std::uint32_t _capacity = 1, _firstFree = 0, _generations = 0;
};

Object::Slot* Object::_slots = &ObjectTable::emptySlot;

Object::Object() : _id(ObjectTable::Claim(*this)) {}

Object::~Object() {
    Retire();
}

std::string Object::Description() const {
    return "an object";
}

void Object::Retire() {
    // A derived class may have retired the object already; releasing its slot twice would corrupt
    // the free list.
    if (IsAlive())
        ObjectTable::Release(_id);
}

void EmptyReference::Throw(const char* signature) {
    constexpr std::string_view MARK = "T = ";
    std::string_view type = signature;
    // From a signature ending in "[with T = Door]" or "[T = Door]", this and the cut below leave
    // "Door".
    type.remove_prefix(type.rfind(MARK) + MARK.size());
    throw EmptyReference("used an empty reference to " + std::string(type.substr(0, type.find_first_of("];"))));
}
