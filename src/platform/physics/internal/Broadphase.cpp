/*
 * Keeps the list of fixture pairs that may touch. Fit gives a fixture a roomy box in the tree and
 * queues it when it outgrows that box; UpdatePairs then drains the queue, first ending pairs that
 * no longer hold and then searching the tree for new ones. A pair is listed with both of its
 * fixtures and in the roster, and its storage is reused after it ends.
 */
#include "platform/physics/internal/Broadphase.h"

namespace {

constexpr float CONTACT_REACH = 0.03f;
constexpr float ROOM = 0.1f;
constexpr float STEPS_AHEAD = 2;
constexpr int ADDED_BEFORE_BALANCE = 64;
constexpr int BOTTOM_UP_LEAVES = 8;

bool IsTriggerPair(const Fixture& a, const Fixture& b) {
    return (a.filter.isTrigger || b.filter.isTrigger) && !a.IsRim() && !b.IsRim();
}

bool ArePaired(const Fixture& a, const Fixture& b) {
    // Searches the shorter list, which matters when one large floor is paired with very many
    // things.
    if (a.pairs.size() > b.pairs.size())
        return ArePaired(b, a);
    return std::ranges::any_of(a.pairs, [&](const Pair* pair) { return &pair->Other(a) == &b; });
}

} // namespace

void Broadphase::Fit(Fixture& fixture, const btVector3& travel) {
    btDbvtVolume box = fixture.bounds;
    box.Expand({CONTACT_REACH, CONTACT_REACH, CONTACT_REACH});
    box.SignedExpand(travel);
    // Still inside its roomy box, the fixture keeps its pairs and costs no search.
    if (fixture.leaf && fixture.leaf->volume.Contain(box))
        return;

    box.Expand({ROOM, ROOM, ROOM});
    box.SignedExpand(travel * STEPS_AHEAD);
    if (fixture.leaf) {
        _tree.update(fixture.leaf, box);
    } else {
        fixture.leaf = _tree.insert(box, &fixture);
        ++_addedSinceBalance;
    }
    _toSearch.Add(fixture);
}

void Broadphase::Remove(Fixture& fixture) {
    // Pairs go before the leaf, because ending stale pairs reads the leaves of both fixtures.
    while (!fixture.pairs.empty())
        End(*fixture.pairs.back(), ExitCause::SwitchedOff);
    if (fixture.leaf)
        _tree.remove(std::exchange(fixture.leaf, nullptr));
    _toSearch.Remove(fixture);
}

void Broadphase::UpdatePairs() {
    // A scene arrives in the order of its file, which makes a lopsided tree.
    if (_addedSinceBalance > std::max(ADDED_BEFORE_BALANCE, _tree.m_leaves / 2)) {
        _tree.optimizeTopDown(BOTTOM_UP_LEAVES);
        _addedSinceBalance = 0;
    }
    _toSearch.Drain([&](Fixture& fixture) {
        EndStalePairs(fixture);
        BeginNewPairs(fixture);
    });
}

void Broadphase::EndStalePairs(Fixture& fixture) {
    // Runs backwards because End erases the pair from this very list.
    for (std::size_t i = fixture.pairs.size(); i-- > 0;) {
        Pair& pair = *fixture.pairs[i];
        const Fixture &a = *pair.a, &b = *pair.b;
        // A pair whose trigger state changed is ended here too, so that BeginNewPairs can start it
        // afresh as the other kind.
        if (!Intersect(a.leaf->volume, b.leaf->volume) || !a.MayMeet(b) || pair.isTrigger != IsTriggerPair(a, b))
            End(pair, ExitCause::MovedApart);
    }
}

void Broadphase::BeginNewPairs(Fixture& fixture) {
    if (!fixture.leaf || fixture.filter.meets == LayerMask{})
        return;
    Search([&](const btDbvtVolume& box) { return Intersect(box, fixture.leaf->volume); },
           [&](Fixture& other) {
               // The rim goes second, so code that reads a pair finds it in b.
               if (&other != &fixture && fixture.MayMeet(other) && !ArePaired(fixture, other))
                   fixture.IsRim() ? Begin(other, fixture) : Begin(fixture, other);
           });
}

void Broadphase::Begin(Fixture& a, Fixture& b) {
    // A deque does not move its elements when it grows at the end, so pointers to pairs stay
    // valid.
    if (_spare.empty())
        _spare.push_back(&_pool.emplace_back());
    Pair& pair = *_spare.back();
    _spare.pop_back();
    pair = {&a, &b, IsTriggerPair(a, b)};
    a.pairs.push_back(&pair);
    b.pairs.push_back(&pair);
    _pairs.Add(pair);
}

void Broadphase::End(Pair& pair, ExitCause cause) {
    // Told first, while the pair is still linked to both fixtures.
    _onParting(pair, cause);
    std::erase(pair.a->pairs, &pair);
    std::erase(pair.b->pairs, &pair);
    _pairs.Remove(pair);
    _spare.push_back(&pair);
}
