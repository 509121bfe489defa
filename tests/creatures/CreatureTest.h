#pragma once

#include "creatures/ai/AIBehavior.h"
#include "platform/content/Content.h"
#include "support/TwoRateLevelTest.h"

/// A level with creatures to watch and to hunt.
class CreatureTest : public TwoRateLevelTest {
protected:
    /// Adds a template to the running level, so that a test sees its life from the start.
    static SceneObject& Spawn(const std::string& path, Vector3 position, float turn = 0) {
        return World::Instantiate(Content::Template(path), position, Euler(0, turn, 0));
    }

    static float Gap(std::string_view a, std::string_view b) { return Length(WithY(At(a) - At(b), 0)); }

    /// Follows it with an unhurried hand, which aims at where it was a moment ago. False if it gets away.
    [[nodiscard]] bool Hunt(Ref<SceneObject> prey, float seconds = 20) {
        constexpr float REACTION_TIME = 0.25f, HAND_SPEED = 5;
        const Ref<FallState> fallState = prey->Get<FallState>();
        Vector3 hand = RM::holePos, aim = hand;
        Input::Send(InputEvent::MouseMove(OnScreen(hand)));
        Input::Send(InputEvent::Mouse(MouseButton::Left, true));
        bool caught = false;
        for (float time = 0; time < seconds && !caught; time += REACTION_TIME) {
            const Vector3 seen = prey ? WithY(prey->Position(), hand.y) : aim;
            Watch(REACTION_TIME, [&] {
                hand = MoveTowards(hand, aim, HAND_SPEED / fps);
                Input::Send(InputEvent::MouseMove(OnScreen(hand)));
                caught = caught || !fallState || fallState->GetInHole();
            });
            aim = seen;
        }
        Input::Send(InputEvent::Mouse(MouseButton::Left, false));
        RunFrames();
        return caught;
    }
};
