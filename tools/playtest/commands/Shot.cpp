#include "core/boot/Boot.h"
#include "platform/base/Log.h"
#include "platform/render/Graphics.h"
#include "playtest/Session.h"
#include "playtest/commands/Commands.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

/// Long enough for a fade, for props to come to rest and for the hole to open.
constexpr float SETTLING_SECONDS = 4;

/// Pictures drawn before the timing: the first compiles what the picture needs, and each that follows sees what it can
/// keep of the last.
constexpr int WARMING_DRAWS = 3;

/// In milliseconds. Each picture follows a frame of play, so that what moves has moved, as it has for a player. A
/// profiler can count `Graphics::Draw` alone: the warming pictures are taken by `Graphics::Capture`.
double MedianDrawMs(Session& session, int draws) {
    for (int warming = 0; warming < WARMING_DRAWS; ++warming) {
        session.RunFrame();
        Graphics::Capture();
    }
    std::vector<double> milliseconds;
    for (int draw = 0; draw < draws; ++draw) {
        session.RunFrame();
        const auto before = std::chrono::steady_clock::now();
        Graphics::Draw();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
    }
    const auto middle = milliseconds.begin() + draws / 2;
    std::ranges::nth_element(milliseconds, middle);
    return *middle;
}

} // namespace

bool RunShot(const Options& options) {
    Session session(options, Session::Pictures::Always);
    if (!Boot::StartAtScene(options.subject))
        throw std::runtime_error(fmt::format("there is no scene '{}'", options.subject));
    session.RunFrame();
    session.RunFor(options.seconds > 0 ? options.seconds : SETTLING_SECONDS);

    const std::string timing =
        options.draws > 0 ? fmt::format(R"(, "drawMs": {:.1f})", MedianDrawMs(session, options.draws)) : "";
    Graphics::Capture().SavePng(options.out.empty() ? "shot.png" : options.out);
    const bool ok = session.Errors() == 0;
    fmt::print("{{\"ok\": {}, \"errors\": {}, \"drawCalls\": {}, \"triangles\": {}{}}}\n", ok, session.Errors(),
               Graphics::Stats().drawCalls, Graphics::Stats().triangles, timing);
    return ok;
}
