/*
 * Checks when coroutines run, wait and end, and how a state machine orders changes whose entries
 * and exits take time. The routines write into the shared diary of Probe; a test starts them, lets
 * time pass with DiaryAfter and compares the text. Because taking the diary empties it, a
 * comparison covers what was noted since the last one.
 */
#include "platform/scene/Probe.h"
#include "platform/scene/Register.h"
#include "platform/scene/StateMachine.h"
#include "support/WorldTest.h"

using testing::ElementsAre, testing::HasSubstr;

namespace {

// Parameters are taken by value since the coroutine's frame outlives the call; a reference to a
// temporary string would dangle after the first wait.
Routine NoteAfter(Ref<Probe> probe, float seconds, std::string what) {
    co_await Seconds(seconds);
    probe->Note(what);
}

Routine Parent(Ref<Probe> probe, bool inlineChild) {
    probe->Note("begin");
    // Awaited directly, the child is part of this routine and dies with it; started on the probe,
    // it is a routine of its own that lives on when the parent is stopped.
    if (inlineChild)
        co_await NoteAfter(probe, 1, "child");
    else
        co_await probe->StartRoutine(NoteAfter(probe, 1, "child"));
    probe->Note("parent");
}

Routine StopSelf(Ref<Probe> probe) {
    co_await RealSeconds(0.5f);
    // Stopping does not cut the running code: "ran-on" is still noted, and the routine ends at the
    // NextFrame wait.
    probe->StopAllRoutines();
    probe->Note("ran-on");
    co_await NextFrame();
    probe->Note("too-far");
}

class Routines : public WorldTest {
protected:
    Routines() {
        Load("[{name: p, Probe: {}}]");
        probe = Named<Probe>("p");
        Probe::TakeDiary();
    }

    std::string DiaryAfter(float seconds) {
        RunFor(seconds);
        return Probe::TakeDiary();
    }

    Ref<Probe> probe;
};

class Door final : public Probe {
public:
    enum class State { Shut, Opening, Open, Broken, Jammed };
    StateMachine<State> machine{*this};

    void Shut_Enter() { Note("shut"); }
    Routine Opening_Enter() { return NoteAfter(this, 1, "opened"); }
    // Runs when Opening is left, both after its entry has ended and when an overwrite cuts that
    // entry short.
    void Opening_Finally() { Note("finally"); }
    Routine Open_Exit() { return NoteAfter(this, 1, "left"); }
    void Broken_Enter() { Note("broken"); }
    /// Holds a second, then asks to shut as its last step, so that the request waits for this entry to end.
    Routine Jammed_Enter() {
        co_await Seconds(1);
        machine.ChangeState(State::Shut);
    }
};

} // namespace

REGISTER_COMPONENT(Door, BASE(Probe),
                   OPERATIONS(Shut_Enter, Opening_Enter, Opening_Finally, Open_Exit, Broken_Enter, Jammed_Enter));

TEST_F(Routines, AChildRunsBeforeItsParentResumesAndOnlyAStartedOneOutlivesIt) {
    for (const bool inlineChild : {true, false}) {
        RoutineHandle handle = probe->StartRoutine(Parent(probe, inlineChild));
        EXPECT_EQ(Probe::TakeDiary(), "p:begin");
        EXPECT_EQ(DiaryAfter(1), "p:child p:parent");
        EXPECT_FALSE(handle);
        handle.Stop();

        probe->StartRoutine(Parent(probe, inlineChild));
        // Stopped by the function's name while it waits: the inline child is lost, the started one
        // still notes "child" after its second.
        probe->StopRoutines("Parent");
        EXPECT_EQ(DiaryAfter(2), inlineChild ? "p:begin" : "p:begin p:child");
    }
}

TEST_F(Routines, OneStoppedFromWithinRunsToItsNextWaitAndRealTimeRunsInAPause) {
    Time::SetScale(0);
    // At scale 0 a wait of 0.1 does not end, but one of 0 passes, though not at once: the diary is
    // still empty after the start. StopSelf counts real time and gets past its half second.
    probe->StartRoutine(NoteAfter(probe, 0.1f, "scaled"));
    probe->StartRoutine(NoteAfter(probe, 0, "zero"));
    probe->StartRoutine(StopSelf(probe));
    EXPECT_EQ(Probe::TakeDiary(), "");
    EXPECT_EQ(DiaryAfter(1), "p:zero p:ran-on");
}

TEST_F(Routines, TheyOutliveDisablingButNotDeactivation) {
    probe->StartRoutine(NoteAfter(probe, 1, "first"));
    probe->StartRoutine(NoteAfter(probe, 2, "second"));
    probe->SetEnabled(false);
    EXPECT_EQ(DiaryAfter(1.5f), "p:first");

    probe->Owner().SetActive(false);
    // An inactive object refuses the routine: the handle is empty and not even "begin" is noted.
    // "second", due after 2 seconds, was ended by the deactivation.
    EXPECT_FALSE(probe->StartRoutine(Parent(probe, true)));
    probe->Owner().SetActive(true);
    EXPECT_EQ(DiaryAfter(2), "");
}

TEST_F(Routines, AnEmptyReferenceEndsOnlyThatRoutine) {
    probe->StartRoutine(NoteAfter(nullptr, 0, "never"));
    probe->StartRoutine(NoteAfter(probe, 0, "fine"));
    EXPECT_EQ(DiaryAfter(0.1f), "p:fine");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoteAfter")));
}

TEST_F(Routines, AStateMachineQueuesRedirectsAndOverwrites) {
    using enum Door::State;
    struct Case {
        Door::State from, first, second;
        StateChange how;
        std::string diary;
    };
    // From Shut to Opening, a Safe request for Broken waits for the one-second entry; Overwrite
    // drops it, so "opened" is missing but "finally" still comes. Leaving Open takes a second too,
    // and the target named meanwhile replaces Shut, which is not entered at all.
    const Case cases[] = {
        {Broken, Shut, Shut, StateChange::Safe, "d:shut"},
        {Shut, Opening, Broken, StateChange::Safe, "d:opened d:finally d:broken"},
        {Shut, Opening, Broken, StateChange::Overwrite, "d:finally d:broken"},
        {Open, Shut, Broken, StateChange::Safe, "d:left d:broken"},
    };
    for (const Case& test : cases) {
        Door& door = World::Create("d").Add<Door>();
        door.machine.ChangeState(test.from);
        DiaryAfter(0.1f);

        door.machine.ChangeState(test.first);
        door.machine.ChangeState(test.second, test.how);
        EXPECT_EQ(DiaryAfter(3), test.diary);
        EXPECT_TRUE(door.machine.Current() == test.second && !door.machine.IsInTransition());
    }
}

TEST_F(Routines, AStateMachineAskedForItsCurrentStateKeepsTheChangeThatWaits) {
    // Asked again on every frame, as a hit on every frame would, also on the ones just after the entry's own request.
    for (const StateChange how : {StateChange::Overwrite, StateChange::Safe}) {
        Door& door = World::Create("d").Add<Door>();
        DiaryAfter(0.1f);
        door.machine.ChangeState(Door::State::Jammed);
        // The limit of 90 frames makes a machine that stays in Jammed fail the checks below
        // instead of looping for good.
        for (int frame = 0; frame < 90 && door.machine.Current() == Door::State::Jammed; ++frame) {
            door.machine.ChangeState(Door::State::Jammed, how);
            RunFrames();
        }
        EXPECT_EQ(Probe::TakeDiary(), "d:shut");
        EXPECT_TRUE(door.machine.Current() == Door::State::Shut && !door.machine.IsInTransition());
    }
}
