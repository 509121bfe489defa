#include "core/boot/Boot.h"
#include "platform/base/Log.h"
#include "platform/render/Graphics.h"
#include "playtest/Session.h"
#include "playtest/commands/Commands.h"

namespace {

/// Long enough for a fade, for props to come to rest and for the hole to open.
constexpr float SETTLING_SECONDS = 4;

} // namespace

bool RunShot(const Options& options) {
    Session session(options, Session::Pictures::Always);
    if (!Boot::StartAtScene(options.subject))
        throw std::runtime_error(fmt::format("there is no scene '{}'", options.subject));
    session.RunFrame();
    session.RunFor(options.seconds > 0 ? options.seconds : SETTLING_SECONDS);

    Graphics::Capture().SavePng(options.out.empty() ? "shot.png" : options.out);
    const bool ok = session.Errors() == 0;
    fmt::print("{{\"ok\": {}, \"errors\": {}, \"drawCalls\": {}, \"triangles\": {}}}\n", ok, session.Errors(),
               Graphics::Stats().drawCalls, Graphics::Stats().triangles);
    return ok;
}
