#include "playtest/Overlaps.h"

#include <gmock/gmock.h>

namespace {

using Overlaps::Part;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Rect SCREEN{0, 0, 1280, 720};

Part Text(std::string path, std::string words, Rect rect, float depth = 10) {
    return {std::move(path), std::move(words), rect, depth, true};
}

Part Panel(std::string path, Rect rect, float depth = 10) {
    return {path, path, rect, depth, false};
}

TEST(OverlapsTest, TextsAndBarsOfDifferentWidgetsClashButAWidgetsOwnPiecesDoNot) {
    const std::vector<Part> parts{
        // The phone: a header's title, and an old message scrolled up over it, nearer the camera.
        Panel("/phone/screen", {300, 100, 680, 480}, 11),
        Text("/phone/screen/title", "Tidy", {600, 540, 80, 36}, 10.5f),
        Panel("/phone/message/bubble", {440, 500, 430, 120}, 10),
        Text("/phone/message/text", "drone down", {460, 530, 380, 60}, 9.9f),
        // Two bars of the status panel that run into each other.
        Panel("/hud/bars/boss/holder/frame", {370, 650, 540, 50}),
        Panel("/hud/bars/corner/player/holder/frame", {860, 640, 300, 40}),
        // A portrait whose badge lies over the rim of its disc, as drawn.
        Panel("/portrait/disc", {20, 20, 140, 140}),
        Panel("/portrait/badge", {40, 10, 100, 40}),
    };
    EXPECT_THAT(Overlaps::Find(parts, {}, SCREEN),
                UnorderedElementsAre("'Tidy' and 'drone down' overlap", "/phone/message/bubble covers 'Tidy'",
                                     "/hud/bars/boss/holder/frame and /hud/bars/corner/player/holder/frame overlap"));
}

TEST(OverlapsTest, APartOverASubjectIsReportedUnlessAWindowIsUp) {
    const std::vector<Overlaps::Subject> boss{{"the boss", {560, 560, 160, 80}}};
    const std::vector<Part> bar{Panel("/bars/boss/frame", {370, 600, 540, 50})};
    EXPECT_THAT(Overlaps::Find(bar, boss, SCREEN), ElementsAre("/bars/boss/frame covers the boss"));

    // A bar over a sliver of the subject is only near it.
    EXPECT_THAT(Overlaps::Find({Panel("/bars/boss/frame", {370, 630, 540, 50})}, boss, SCREEN), IsEmpty());

    std::vector<Part> hacking = bar;
    hacking.push_back(Panel("/window", {300, 100, 680, 400}));
    EXPECT_THAT(Overlaps::Find(hacking, boss, SCREEN), IsEmpty());
}

} // namespace
