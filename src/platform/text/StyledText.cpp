/*
 * Ties a text component's fields to its layout, read-out and mesh. `Arrange` turns the fields into
 * placed letters, `OnAnimate` advances how many of them show, and `Submit` draws those. The
 * read-out's letter count must match the layout's, so the two are renewed together.
 */
#include "platform/text/StyledText.h"

#include "platform/base/PerRun.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Register.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/ReadOut.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextMesher.h"
#include "platform/text/Utf8.h"

REGISTER_COMPONENT(StyledText, BASE(Renderer),
                   FIELDS(text, size, color, font, anchor, alignment, width, height, wrap, lineSpacing,
                          shrinkBeforeWrap, outline, outlineColor, shadow, shadowColor, readDelay, speedReadScale,
                          undrawDelay, autoRead, useUnscaledTime, onReadStart, onReadComplete, onUndrawn,
                          localizedComponent),
                   OPERATIONS(SetText, Rebuild, StartReading, SpeedRead, SkipToEnd, Undraw));

struct StyledText::State {
    TextLayout layout;
    ReadOut readOut;
    TextMesher mesher;
};

StyledText::StyledText() : _state(std::make_unique<State>()) {}
// Defined here because `unique_ptr` needs the complete `State` to destroy it.
StyledText::~StyledText() = default;

void StyledText::OnEnable() {
    // An empty text is laid out without a read-out, so enabling it invokes no events.
    if (text.empty())
        Arrange();
    else
        Rebuild();
}

void StyledText::OnDisable() {
    _state->readOut.Stop();
}

void StyledText::SetText(std::string newText) {
    text = std::move(newText);
    Rebuild();
}

void StyledText::Arrange() {
    // Emptied first: if the layout throws, as for an unknown font, the read-out does not count on
    // letters that may be gone.
    _state->readOut.Reset(0);
    _state->layout.Arrange(*this);
    _state->readOut.Reset(_state->layout.Letters().size());
    _state->mesher.Invalidate();
    // Without a delay the text shows even if `autoRead` is false.
    if (readDelay <= 0)
        _state->readOut.ShowAll();
}

void StyledText::Rebuild() {
    Arrange();
    if (autoRead)
        StartReading();
}

void StyledText::StartReading() {
    if (!IsRunning())
        return;
    _state->readOut.StartReading();
    // Starting hid the letters again, so they are shown within this call. The phase is still
    // `Reading`, and the next `OnAnimate` reports its end.
    if (readDelay <= 0)
        _state->readOut.ShowAll();
    // Invoked last, so a handler already finds the text reading.
    onReadStart.Invoke();
}

void StyledText::SpeedRead() {
    _state->readOut.Hurry();
}

void StyledText::SkipToEnd() {
    // The check keeps this from revealing a text that is hidden or being undrawn.
    if (IsReading())
        _state->readOut.ShowAll();
}

void StyledText::Undraw() {
    if (IsRunning())
        _state->readOut.StartUndrawing();
    else
        onUndrawn.Invoke();
}

void StyledText::OnAnimate() {
    const float seconds = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // The phase is already `Still` when the events below are invoked, so a handler can start
    // another read-out or set a new text.
    const ReadOut::Phase ended = _state->readOut.Advance(*this, _state->layout.Letters(), seconds);
    if (ended == ReadOut::Phase::Reading)
        onReadComplete.Invoke();
    else if (ended == ReadOut::Phase::Undrawing)
        onUndrawn.Invoke();
}

bool StyledText::IsReading() const {
    return _state->readOut.CurrentPhase() == ReadOut::Phase::Reading;
}

bool StyledText::IsUndrawing() const {
    return _state->readOut.CurrentPhase() == ReadOut::Phase::Undrawing;
}

std::string StyledText::PlainText() const {
    std::string plain;
    // An image contributes its placeholder character, so positions match `VisibleCount`.
    for (const Letter& letter : _state->layout.Letters())
        Utf8::Append(plain, letter.character);
    return plain;
}

int StyledText::VisibleCount() const {
    return static_cast<int>(_state->readOut.VisibleCount());
}

int StyledText::LineCount() const {
    return _state->layout.LineCount();
}

Rect StyledText::LocalRect() const {
    return _state->layout.Box();
}

float StyledText::FitScale() const {
    return _state->layout.FitScale();
}

Bounds StyledText::WorldBounds() const {
    const Rect box = LocalRect();
    // The box is flat, so its centre and half sizes have a depth of zero before the transform.
    return Bounds{{box.Center(), 0}, {box.width / 2, box.height / 2, 0}}.Transformed(Owner().WorldMatrix());
}

void StyledText::Submit(DrawList& list) {
    // With no letter showing or no opacity, the mesh is not even asked for.
    if (VisibleCount() > 0 && color.a > 0)
        list.Add(*this, _state->mesher.CurrentMesh(*this, _state->layout, _state->readOut), Owner().DrawMatrix());
}

Material& StyledText::DefaultMaterial() const {
    // All texts read the same atlas, and so share one default material.
    return PerRun<GlyphAtlas>().TextMaterial();
}
