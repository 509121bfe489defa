#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <string>

class StyledText;

/// One block of the credits standing in the epilogue's world: a heading over a list of names, in the styled text on the
/// same object. It is readable only near the camera, fading out as the camera comes very close or moves away.
class EpilogueWorldText final : public Component {
public:
    std::string creditsTitle; ///< A term, shown in the current language, or a text as written.
    std::string creditsNames; ///< The same; line breaks included.
    float _creditsTitleSize = 0.66f;
    Vector2 _nearFadeBounds{2, 3};  ///< Invisible at the first distance and nearer, opaque from the second.
    Vector2 _farFadeBounds{15, 17}; ///< Opaque up to the first distance, invisible from the second.
    Ref<StyledText> _stm;
    Color _startColor = Color::WHITE;
    Color _currentColor = Color::WHITE;
    float _lastAlpha = 0;

    /// The heading in its size, the names on the lines below, all of it wandering gently.
    std::string GetCreditsString() const;
    void UpdateSTMText();
    /// 1 between the two fades, falling to 0 at either end.
    float AlphaAt(float distance) const;

private:
    void OnStart() override;
    void OnUpdate() override;

    std::string _language; ///< Of the text last written.
};

/// The epilogue's level manager: the flight needs nothing of it.
class HelicopterManager final : public Component {};
