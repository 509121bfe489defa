/*
 * Turns a line of score text into timed steps: each bar is cut into slots, then its time is dealt
 * out evenly over the slots and again over the words within each. Holds stretch the step before
 * them, and rests stay in the list as steps until the end. The slots only view the caller's text,
 * while the finished steps own their words.
 */
#include "platform/audio/synthesis/ScoreLine.h"

#include "platform/audio/synthesis/Notation.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using Words = std::vector<std::string_view>;

/// The slots of a bar, each with its one word or its bracketed words.
std::vector<Words> SplitIntoSlots(std::string_view bar) {
    std::vector<Words> slots;
    bool inBrackets = false;
    bool isBalanced = true;
    for (std::string_view word : Notation::Split(bar, ' ')) {
        if (!inBrackets) {
            slots.emplace_back();
        }
        if (word.starts_with('(')) {
            isBalanced &= !inBrackets;
            inBrackets = true;
            word.remove_prefix(1);
        }
        if (word.ends_with(')')) {
            isBalanced &= inBrackets;
            inBrackets = false;
            word.remove_suffix(1);
        }
        // A bracket standing alone leaves an empty word, so "( A5 G5 )" is refused while "(A5 G5)"
        // passes.
        isBalanced &= !word.empty();
        slots.back().push_back(word);
    }
    if (!isBalanced || inBrackets) {
        throw NotationError(fmt::format("the brackets are wrong in the bar '{}'", bar));
    }
    return slots;
}

} // namespace

ScoreLine ScoreLine::Parse(std::string_view text) {
    ScoreLine line;
    for (std::string_view bar : Notation::Split(text, '|')) {
        const std::vector<Words> slots = SplitIntoSlots(bar);
        const double slotLength = 1.0 / static_cast<double>(slots.size());
        double time = line.bars++;
        for (const Words& slot : slots) {
            for (std::string_view word : slot) {
                // In "E5 (A5 G5)" a slot is 0.5 bars: E5 lasts 0 to 0.5, A5 to 0.75 and G5 to 1.
                const double end = time + slotLength / static_cast<double>(slot.size());
                if (word != "-") {
                    line.steps.push_back({std::string(word), time, end});
                } else if (!line.steps.empty()) {
                    // This can reach over a bar line. A hold that opens the line has no step to
                    // stretch, so its time stays silent.
                    line.steps.back().end = end;
                }
                time = end;
            }
        }
    }
    if (line.bars == 0) {
        throw NotationError("the line is empty");
    }
    // Rests go only now, because a "-" after a "." must lengthen the rest and not the note before
    // it.
    std::erase_if(line.steps, [](const Step& step) { return step.word == "."; });
    return line;
}
