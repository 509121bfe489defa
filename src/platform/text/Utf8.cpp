/*
 * Decodes, encodes and changes the case of UTF-8 text one character at a time. `Converted` takes
 * characters off a view until it is empty; `Take` removes at least one byte on each call, so the
 * loop ends on malformed input too.
 */
#include "platform/text/Utf8.h"

#include <bit>

namespace {

constexpr char32_t REPLACEMENT = U'\uFFFD';
constexpr char32_t CASE_DISTANCE = U'a' - U'A';

constexpr int TAIL_BITS = 6;
constexpr unsigned TAIL_MASK = 0x3F, TAIL_MARK = 0x80;

bool IsUpper(char32_t c) {
    // The multiplication sign lies among the accented capitals but has no lower case. Leaving it
    // out also keeps `ToUpper` from turning the division sign into it.
    return (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×');
}

template <class Convert>
std::string Converted(std::string_view text, Convert convert) {
    std::string result;
    while (!text.empty())
        Utf8::Append(result, convert(Utf8::Take(text)));
    return result;
}

} // namespace

char32_t Utf8::Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: 0xC3 is 11000011, so 2. None means
    // ASCII, and a single one is a tail byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return REPLACEMENT;

    // For the bytes C3 A9, the lead leaves 3 and the tail 0x29, so 3 << 6 | 0x29 gives 0xE9, an
    // accented e.
    char32_t character = lead & (0xFFu >> length);
    for (int i = 1; i < length; ++i) {
        // A byte that is no tail stays in the text, so the next call starts with it. At the end of
        // the text, 0 fails the same test.
        const unsigned tail = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        if ((tail & ~TAIL_MASK) != TAIL_MARK)
            return REPLACEMENT;
        character = character << TAIL_BITS | (tail & TAIL_MASK);
        text.remove_prefix(1);
    }
    return character;
}

void Utf8::Append(std::string& text, char32_t character) {
    const int tails = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The cast to `char` keeps only the low byte: 0xFF80 >> 1 is 0x7FC0, which leaves 0xC0, the
    // mark of a two-byte lead.
    const unsigned leadMark = tails == 0 ? 0 : 0xFF80u >> tails;
    text += static_cast<char>(leadMark | character >> (TAIL_BITS * tails));
    for (int i = tails - 1; i >= 0; --i)
        text += static_cast<char>(TAIL_MARK | (character >> (TAIL_BITS * i) & TAIL_MASK));
}

std::string Utf8::ToUpper(std::string_view text) {
    // For characters below 32 the subtraction wraps round to a huge value, which `IsUpper`
    // rejects.
    return Converted(text, [](char32_t c) -> char32_t { return IsUpper(c - CASE_DISTANCE) ? c - CASE_DISTANCE : c; });
}

std::string Utf8::ToLower(std::string_view text) {
    return Converted(text, [](char32_t c) -> char32_t { return IsUpper(c) ? c + CASE_DISTANCE : c; });
}
