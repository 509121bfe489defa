#pragma once

#include "platform/scene/Component.h"

class StyledText;

/// Shows a term of the localization table on the styled text beside it, and draws it again when the language changes.
class NuvLocalizedText final : public Component {
public:
    std::string _textID;    ///< A term, or a literal text when the table has no such term.
    std::string textPrefix; ///< Put in front of the text: style tags, as a rule.
    bool toUpper = false;
    Ref<StyledText> _stm; ///< The one on this object, unless given.

    /// The component through which code sets that text, added on first use. One placed in content is a separate one.
    static NuvLocalizedText& GetLocComponent(StyledText& text);

    void SetNewText(std::string textID);
    void UpdateText();

private:
    void OnStart() override;
    void OnUpdate() override;

    std::string _lastLanguage;
};
