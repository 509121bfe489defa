/*
 * Turns a term into the string on a StyledText, and does so again when the current language
 * differs from the last one seen. Code and events enter through SetNewText, and every path ends in
 * UpdateText, which looks for a StyledText on its own object if none was given.
 */
#include "interface/widgets/NuvLocalizedText.h"

#include "core/util/Utils.h"
#include "platform/scene/Register.h"
#include "platform/text/Localization.h"
#include "platform/text/ReplaceAll.h"
#include "platform/text/StyledText.h"
#include "platform/text/Utf8.h"

REGISTER_COMPONENT(NuvLocalizedText, FIELDS(_textID, textPrefix, toUpper, _stm), OPERATIONS(SetNewText, UpdateText),
                   NAMING(Term, SetNewText));

NuvLocalizedText& NuvLocalizedText::GetLocComponent(StyledText& text) {
    if (!text.localizedComponent) {
        NuvLocalizedText& added = text.Owner().Add<NuvLocalizedText>();
        added._stm = text;
        text.localizedComponent = added;
    }
    return *text.localizedComponent.As<NuvLocalizedText>();
}

void NuvLocalizedText::OnStart() {
    _lastLanguage = Localization::CurrentLanguage();
    // Without a term, the text already on the component is left as it is.
    if (!_textID.empty())
        UpdateText();
}

void NuvLocalizedText::OnUpdate() {
    if (_lastLanguage == Localization::CurrentLanguage())
        return;
    _lastLanguage = Localization::CurrentLanguage();
    UpdateText();
}

void NuvLocalizedText::SetNewText(std::string textID) {
    _textID = std::move(textID);
    UpdateText();
}

void NuvLocalizedText::UpdateText() {
    if (!_stm)
        _stm = Get<StyledText>();
    std::string text = Utils::GetLoc(_textID);
    if (text.empty())
        text = _textID;
    ReplaceAll(text, "<<", "");
    ReplaceAll(text, ">>", "");
    ReplaceAll(text, "▼", "\x1f");
    if (toUpper)
        text = Utf8::ToUpper(text);
    // The prefix joins last, so neither the upper-casing nor the replacements above can alter its
    // style tags.
    _stm->SetText(textPrefix + text);
}
