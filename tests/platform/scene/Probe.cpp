/*
 * Gathers the reports of a run's probes in a single string, so that a test can compare the order
 * of callbacks across objects.
 */
#include "platform/scene/Probe.h"

#include "platform/base/PerRun.h"
#include "platform/scene/Register.h"

namespace {

struct Diary : std::string {};

class EarlyProbe final : public Probe {};

} // namespace

REGISTER_COMPONENT(Probe, FIELDS(number, mood, other, friends, onPoke),
                   OPERATIONS(Note, Ring, Poke, SetNumber, SetMood, SetOther));
REGISTER_COMPONENT(EarlyProbe, BASE(Probe), PRIORITY(-1));

std::string Probe::TakeDiary() {
    return std::exchange(PerRun<Diary>(), {});
}

void Probe::Note(const std::string& what) {
    Diary& diary = PerRun<Diary>();
    // The first entry gets no blank before it: two notes give "a:ring b:ring".
    diary += fmt::format("{}{}:{}", diary.empty() ? "" : " ", Owner().Name(), what);
}

void Probe::OnUpdate() {
    if (duringUpdate)
        duringUpdate();
}
