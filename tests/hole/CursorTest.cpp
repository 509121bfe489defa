#include "hole/input/HolePositionRaycast.h"
#include "platform/render/Screen.h"
#include "support/LevelTest.h"

#include <cmath>

namespace {

class Cursor : public LevelTest {
protected:
    static Vector2 Position() { return Vector2(RM::raycast->GetCursorPosition()); }

    /// Pixels a second that a key moves the cursor.
    static float Speed() { return RM::raycast->gamepadCursorMoveSpeed * static_cast<float>(Screen::Height()) / 600; }

    /// A key that steers nothing brings the cursor out, where it then rests.
    void BringOut() {
        Input::Send(InputEvent::Key(KeyCode::Q, true));
        Input::Send(InputEvent::Key(KeyCode::Q, false));
        RunFor(0.5f);
        ASSERT_EQ(RM::raycast->GetScheme(), ControlScheme::Gamepad);
    }

    /// Holds the key for that long, starting at `phase` (0..1) into a frame, as a real keyboard times it, and waits
    /// for the cursor to come to rest.
    void Hold(KeyCode key, float seconds, float phase) {
        const float frame = 1 / fps;
        const float pressedAgo = (1 - phase) * frame;
        const int frames = static_cast<int>(std::ceil((seconds - pressedAgo) / frame - 1e-4f));
        InputEvent press = InputEvent::Key(key, true), release = InputEvent::Key(key, false);
        press.ago = pressedAgo;
        release.ago = std::max(static_cast<float>(frames) * frame + pressedAgo - seconds, 0.0f);
        Input::Send(press);
        RunFrames(frames);
        Input::Send(release);
        RunFor(1);
    }
};

// Each frame stands for a stretch of time in which the key was held for part, all or none of it: however the frames cut
// the hold, the cursor goes as far. Eight a second is slower than the longest frame that the game's clocks count.
TEST_F(Cursor, AHoldMovesItAsFarAtAnyFrameRate) {
    for (const float rate : {8.0f, 10.0f, 17.0f, 30.0f, 60.0f, 144.0f}) {
        for (const auto& [seconds, phase] : {std::pair{0.15f, 0.37f}, {0.15f, 0.9f}, {0.05f, 0.2f}, {0.4f, 0.6f}}) {
            SCOPED_TRACE(testing::Message() << rate << " a second, held " << seconds << " s from " << phase);
            Restart();
            fps = rate;
            LoadLevel();
            RM::holeMovement->DisableMovement(true);
            BringOut();
            const Vector2 before = Position();
            Hold(KeyCode::RightArrow, seconds, phase);
            EXPECT_NEAR(Position().x - before.x, Speed() * seconds, 0.01f * Speed() * seconds);
            EXPECT_FLOAT_EQ(Position().y, before.y);
        }
    }
}

TEST_F(Cursor, ItStaysWhollyOnTheScreen) {
    LoadLevel();
    RM::holeMovement->DisableMovement(true);
    BringOut();
    const float margin = GamepadCursor::REACH * static_cast<float>(Screen::Height());
    for (const KeyCode key : {KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::UpArrow, KeyCode::RightArrow}) {
        SCOPED_TRACE(static_cast<int>(key));
        Input::Send(InputEvent::Key(key, true));
        RunFor(2.5f);
        Input::Send(InputEvent::Key(key, false));
        RunFor(0.5f);
        const Vector2 at = Position();
        EXPECT_GE(std::min(at.x, at.y), margin - 0.01f);
        EXPECT_LE(at.x, static_cast<float>(Screen::Width()) - margin + 0.01f);
        EXPECT_LE(at.y, static_cast<float>(Screen::Height()) - margin + 0.01f);
    }
}

// The keys push the hole and the cursor at speeds of their own, and the view's edge stops only the hole.
TEST_F(Cursor, InPlayItKeepsNearTheHoleThatTheKeysCarry) {
    LoadLevel();
    BringOut();
    const float leash = GamepadCursor::LEASH * static_cast<float>(Screen::Height());
    float farthest = 0;
    Input::Send(InputEvent::Key(KeyCode::RightArrow, true));
    for (int frame = 0; frame < 4 * 60; ++frame) {
        RunFrames();
        farthest = std::max(farthest, Distance(Position(), OnScreen(RM::holePos)));
    }
    Input::Send(InputEvent::Key(KeyCode::RightArrow, false));
    EXPECT_GT(RM::holePos.x, 4) << "the hole went along";
    EXPECT_LE(farthest, leash + 0.5f);
    EXPECT_GT(farthest, leash / 2) << "it leads the hole";

    // Held still, it may go further.
    RM::holeMovement->DisableMovement(true);
    Input::Send(InputEvent::Key(KeyCode::LeftArrow, true));
    RunFor(1);
    Input::Send(InputEvent::Key(KeyCode::LeftArrow, false));
    RunFor(0.5f);
    EXPECT_GT(Distance(Position(), OnScreen(RM::holePos)), leash * 1.5f);
}

} // namespace
