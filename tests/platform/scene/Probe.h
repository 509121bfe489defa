#pragma once

#include "platform/scene/Component.h"

/// Writes each callback that it gets into a shared diary, as "name:what".
class Probe : public Component {
public:
    enum class Mood { Calm, Cross = 7 };

    int number = 0;
    Mood mood = Mood::Calm;
    Ref<SceneObject> other;
    std::vector<Ref<Probe>> friends;
    EventList onPoke;

    int unauthored = 0;
    std::function<void()> duringUpdate;

    /// Empties the diary. Entries are separated by blanks.
    static std::string TakeDiary();

    void Note(const std::string& what);
    void Ring() { Note("ring"); }
    void Poke() { onPoke.Invoke(); }
    void SetNumber(int value) { number = value; }
    void SetMood(Mood value) { mood = value; }
    void SetOther(Ref<SceneObject> value) { other = value; }

private:
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override;
    void OnDestroy() override { Note("destroy"); }
};
