/*
 * Computes the colour and the sway of a letter from the time and its index alone, and loads the
 * table of named styles. The registered fields are what the reader fills from the document when
 * `Get` is first called.
 */
#include "platform/text/TextStyles.h"

#include "platform/base/PerRun.h"
#include "platform/content/Content.h"
#include "platform/scene/Register.h"

REGISTER_RECORD(TextShimmer, FIELDS(colors, speed, spacing));
REGISTER_RECORD(TextWave, FIELDS(amount, speed, spacing));
REGISTER_RECORD(TextVoice, FIELDS(cue, pitch, pace, interval));
REGISTER_RECORD(TextStyles, FIELDS(fontFolders, fonts, colors, waves, voices));

namespace {

struct LoadedStyles {
    TextStyles styles = Reader().Read<TextStyles>(Content::Document("text_styles.yaml"));
};

} // namespace

Color TextShimmer::At(float seconds, std::size_t letter) const {
    // Wrapping keeps the phase within one pass of the gradient. With speed 0.5 and spacing 0.1,
    // letter 2 at 3 seconds has 1.5 + 0.2 = 1.7, so it takes the colour at 0.7.
    return colors.Evaluate(Repeat(seconds * speed + static_cast<float>(letter) * spacing, 1));
}

Vector2 TextWave::At(float seconds, std::size_t letter) const {
    // Each axis has its own speed. With equal speeds, cosine across and sine along the height
    // carry the letter round an ellipse.
    const Vector2 radians = (seconds * speed + static_cast<float>(letter) * spacing) * (2 * PI);
    return amount * Vector2(std::cos(radians.x), std::sin(radians.y));
}

const TextStyles& TextStyles::Get() {
    return PerRun<LoadedStyles>().styles;
}
