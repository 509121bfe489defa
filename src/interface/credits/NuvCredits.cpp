/*
 * Picks the credits entry for the running edition, cuts its text into blocks and shows them in
 * turn in one text mesh. The start handler does the picking and parsing, then hands the finished
 * list to a routine that owns its copy. That routine spends its fades, holds and gaps in the same
 * timed phase, and ends by playing the title scene.
 */
#include "interface/credits/NuvCredits.h"

#include "core/RM.h"
#include "core/flow/SceneManager.h"
#include "interface/credits/CreditsInput.h"
#include "platform/scene/Register.h"
#include "platform/text/Localization.h"
#include "platform/text/ReplaceAll.h"
#include "platform/text/StyledText.h"

#include <sstream>

REGISTER_RECORD(NuvCredits::NuvSKUCredits, FIELDS(supportedSKU, text));
REGISTER_COMPONENT(NuvCredits, FIELDS(credits, roleString, namesString, textMesh, fadeTime, holdTimeBase,
                                      timeBetweenCredits, speedFactor));

namespace {

constexpr float START_DELAY = 1;
constexpr float HOLD_SHARE_PER_LINE = 0.25f;

std::string Formatted(std::string format, std::string_view value) {
    ReplaceAll(format, "{0}", value);
    return format;
}

} // namespace

bool NuvCredits::NuvSKUCredits::CheckSKU(ApplicationUtil::SKU sku) const {
    return std::ranges::find(supportedSKU, sku) != supportedSKU.end();
}

std::vector<NuvCredits::NuvCredit> NuvCredits::NuvSKUCredits::GetCredits() const {
    // The text is first tried as a term; when none is found, it is itself the credits.
    std::string source = Localization::Find(text).value_or(text);
    // Pairs go first: a lone pass over "\r" would turn "\r\n" into two breaks, and the empty line
    // between them would end the block.
    ReplaceAll(source, "\r\n", "\n");
    ReplaceAll(source, "\r", "\n");

    std::vector<NuvCredit> blocks;
    std::istringstream lines(source);
    bool inBlock = false;
    // The step also runs after `continue`, so an empty line closes the block, and several in a row
    // still make no empty block.
    for (std::string line; std::getline(lines, line); inBlock = !line.empty()) {
        if (line.empty())
            continue;
        if (inBlock)
            blocks.back().names += (line == "---" ? " " : line) + "\n";
        else
            blocks.push_back({line, "", 0});
        // Runs for the role's line too, so a role with two names counts 3.
        ++blocks.back().amountOfNames;
    }
    for (NuvCredit& block : blocks)
        if (block.names.empty())
            block.names = " ";
    return blocks;
}

const NuvCredits::NuvSKUCredits* NuvCredits::GetAppropriateCredits(ApplicationUtil::SKU sku) const {
    Log::Info("SKU: {}", EnumName(ApplicationUtil::sku()));
    for (const NuvSKUCredits& entry : credits) {
        if (entry.CheckSKU(sku)) {
            Log::Info("found credits");
            return &entry;
        }
    }
    return nullptr;
}

void NuvCredits::OnStart() {
    textMesh->SetColor(Color::CLEAR);
    textMesh->SetText("");
    const NuvSKUCredits* edition = GetAppropriateCredits(ApplicationUtil::sku());
    // Without a matching entry the list is empty, and the routine goes to the title after the
    // start delay.
    StartRoutine(CreditsRoutine(edition ? edition->GetCredits() : std::vector<NuvCredit>()));
}

Routine NuvCredits::CreditsRoutine(std::vector<NuvCredit> creditList) {
    co_await Seconds(START_DELAY);
    for (const NuvCredit& block : creditList) {
        textMesh->SetText(Formatted(roleString, block.role) + Formatted(namesString, block.names));
        co_await PhaseRoutine(fadeTime, 0, 1);
        // With the default 1.2 seconds, a role and two names hold for 1.2 * (1 + 3 * 0.25) = 2.1
        // seconds.
        co_await PhaseRoutine(holdTimeBase * (1 + static_cast<float>(block.amountOfNames) * HOLD_SHARE_PER_LINE), 1, 1);
        co_await PhaseRoutine(fadeTime, 1, 0);
        co_await PhaseRoutine(timeBetweenCredits, 0, 0);
    }
    RM::sceneManager->Play("titlescreen");
}

Routine NuvCredits::PhaseRoutine(float seconds, float from, float to) {
    // The hurry test is made each frame, so a phase can speed up or slow down midway. A length of
    // 0 skips the loop, and with it the division.
    for (float timer = 0; timer < seconds; timer += Time::Delta() * (IsHurryingCredits() ? speedFactor : 1)) {
        textMesh->SetColor(Color::BLACK.WithAlpha(Lerp(from, to, timer / seconds)));
        co_await NextFrame();
    }
    textMesh->SetColor(Color::BLACK.WithAlpha(to));
}
