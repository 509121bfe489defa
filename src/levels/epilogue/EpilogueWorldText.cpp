/*
 * Builds the credits as one marked-up string and fades it by the camera's distance. The string is
 * written at the start and again when the language changes, while the fade touches only the
 * colour's alpha each frame.
 */
#include "levels/epilogue/EpilogueWorldText.h"

#include "core/RM.h"
#include "platform/scene/Register.h"
#include "platform/text/Localization.h"
#include "platform/text/StyledText.h"

REGISTER_COMPONENT(EpilogueWorldText,
                   FIELDS(creditsTitle, creditsNames, _creditsTitleSize, _nearFadeBounds, _farFadeBounds, _stm,
                          _startColor, _currentColor, _lastAlpha),
                   OPERATIONS(UpdateSTMText));
REGISTER_COMPONENT(HelicopterManager);

namespace {

/// A term in the current language; anything else, such as a name, as written.
std::string Shown(const std::string& text) {
    // A failed lookup returns the text itself, so names need no entry in the translations.
    return Localization::Find(text).value_or(text);
}

} // namespace

std::string EpilogueWorldText::GetCreditsString() const {
    // The size tag closes after the heading, so the names keep the normal size. The wander tag
    // stays open and covers both.
    return fmt::format("<w=wander><size={}>{}</size>\n{}", _creditsTitleSize, Shown(creditsTitle), Shown(creditsNames));
}

void EpilogueWorldText::UpdateSTMText() {
    if (!_stm)
        _stm = Owner().Get<StyledText>();
    if (!_stm) {
        Log::Error("{}: no styled text to write the credits into", Owner().Path());
        return;
    }
    _stm->SetText(GetCreditsString());
    // Recorded only after a successful write; the update compares against it to know when the text
    // is out of date.
    _language = Localization::CurrentLanguage();
}

void EpilogueWorldText::OnStart() {
    _stm = Owner().Get<StyledText>();
    if (_stm)
        _startColor = _currentColor = _stm->color;
    UpdateSTMText();
}

// With the default bounds, 2.5 gives 0.5 on the near side, 10 gives 1, and 16 gives 0.5 on the far
// side. The far bounds go in swapped, so that alpha falls as distance grows.
float EpilogueWorldText::AlphaAt(float distance) const {
    if (distance > _farFadeBounds.x)
        return InverseLerp(_farFadeBounds.y, _farFadeBounds.x, distance);
    if (distance < _nearFadeBounds.y)
        return InverseLerp(_nearFadeBounds.x, _nearFadeBounds.y, distance);
    return 1;
}

void EpilogueWorldText::OnUpdate() {
    if (!_stm || !RM::mainCameraHolder)
        return;
    if (_language != Localization::CurrentLanguage())
        UpdateSTMText();
    const float alpha = AlphaAt(Distance(Owner().Position(), RM::mainCameraHolder->Position()));
    _currentColor.a = alpha;
    // Colours apply as the text is drawn, so a fade costs no new layout.
    _stm->SetColor(_currentColor);
    _lastAlpha = alpha;
}
