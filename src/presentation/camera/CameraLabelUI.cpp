/*
 * Runs a HUD button that stands for a camera shot. `OnStart` makes the visual, or takes its own
 * object as one; each played shot then either starts a delayed show or hides the label at once.
 * Later shows and hides go through `SetVisible`, which `_forceDisabled` blocks. `_visible` holds
 * the state aimed at, while the pop is still bringing the scale there.
 */
#include "presentation/camera/CameraLabelUI.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "core/util/Utils.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"
#include "platform/text/StyledText.h"
#include "platform/text/Utf8.h"
#include "presentation/camera/ButtonToCam.h"

// Before anything that plays a shot when it starts.
REGISTER_COMPONENT(CameraLabelUI, PRIORITY(-10),
                   FIELDS(type, labelText, labelTextPrefix, visibleOnCamera, buttonToCam, onClick, invokeDelay,
                          _delayBeforeFadeIn, startVisible, automaticallyFadeIn, dontUseWorldSpace),
                   OPERATIONS(SetVisible, ForceDisable, ForceEnable, ForceEnableAndSetVisible));

namespace {

constexpr float LABEL_Z = 41; ///< In front of the HUD's camera.
constexpr float POP_TIME = 0.1f;

const char* TemplateOf(CameraLabelUI::LabelType type) {
    using enum CameraLabelUI::LabelType;
    switch (type) {
    case Triangle: return "CameraLabelTriangleButton";
    case Message: return "CameraLabelMessageButton";
    case Deliver: return "CameraLabelDeliveryButton";
    case Text:
    case Back: return "CameraLabelTextButton";
    // Circle and Hold.
    default: return "CameraLabelCircleButton";
    }
}

} // namespace

void CameraLabelUI::OnStart() {
    // This is how `ButtonToCam` finds the label that it points at its back shot.
    if (type == LabelType::Back)
        RM::backButton = this;

    _label = dontUseWorldSpace ? Owner() : MakeVisual();
    // Must be read before the scale is set to zero below, as later pops grow back to it.
    _startScale = _label->LocalScale();
    // For other types `_text` stays null, and `ShowText` does nothing.
    if (type == LabelType::Text)
        _text = _label->GetInChildren<StyledText>();
    ShowText();

    _button = _label->Get<ButtonDeluxe>();
    _button->onTouch.Add(*this, [this] { OnTouch(); });

    // Set directly instead of through `SetVisible`, so the first state appears without a pop.
    _visible = startVisible && !_forceDisabled;
    _button->SetEnabled(_visible);
    if (!_visible)
        _label->SetLocalScale(Vec3::ZERO);
    // Comes last, so that `startVisible` can still show the label. From then on it ignores
    // `SetVisible` until `ForceEnable` is called.
    if (!automaticallyFadeIn)
        _forceDisabled = true;
}

SceneObject& CameraLabelUI::MakeVisual() {
    const char* source = TemplateOf(type);
    SceneObject& visual = Utils::CreateObjectFromResources(source, fmt::format("{}_{}", source, ShownText()));
    visual.SetParent(RM::hudCamera->Owner(), Keep::LocalPose);
    visual.SetLocalPosition({0, 0, LABEL_Z});
    return visual;
}

void CameraLabelUI::SetVisualActive(bool active) {
    // There is no visual until `OnStart` has run.
    if (!_label)
        return;
    if (!dontUseWorldSpace)
        _label->SetActive(active);
    // A pop that was under way has ended with it.
    _label->SetLocalScale(_visible ? _startScale : Vec3::ZERO);
}

void CameraLabelUI::OnLateUpdate() {
    if (_visible && _label && !dontUseWorldSpace)
        PinToWorld();
}

/// The HUD outlives the scene, so the visual must not be left in it.
void CameraLabelUI::OnDestroy() {
    if (_label && !dontUseWorldSpace)
        _label->Destroy();
}

void CameraLabelUI::PinToWorld() {
    const Camera& hud = *RM::hudCamera;
    // Goes from the world to the main camera's screen, and from there into the HUD camera's own
    // space. Only x and y are kept; the fixed depth keeps the label the same size however far away
    // its object is.
    const Vector2 onScreen{RM::mainCamera->WorldToScreenPoint(Owner().DrawPosition())};
    const Vector2 seen = hud.Owner().InverseTransformPoint(hud.ScreenToWorldPoint({onScreen, 0}));
    _label->SetLocalPosition({seen, LABEL_Z});
}

std::string CameraLabelUI::ShownText() const {
    const std::string translated = Utils::GetLoc(labelText);
    return Utf8::ToUpper(translated.empty() ? labelText : translated);
}

void CameraLabelUI::ShowText() {
    // The prefix is added after the text is put in capitals, so its tag keeps its case.
    if (_text)
        _text->SetText(labelTextPrefix + ShownText());
}

void CameraLabelUI::OnButtonToCamPressed(Ref<Camera> cam) {
    if (cam != visibleOnCamera) {
        // Otherwise a show still waiting from the earlier shot would pop the label up during this
        // one.
        _pendingShow.Stop();
        SetVisible(false);
    } else if (!_visible && !_pendingShow) {
        // Playing the same shot again during the wait does not start the delay afresh.
        _pendingShow = StartRoutine(DelayedShowRoutine());
    }
}

Routine CameraLabelUI::DelayedShowRoutine() {
    co_await Seconds(_delayBeforeFadeIn);
    SetVisible(true);
}

void CameraLabelUI::SetVisible(bool visible) {
    if (_forceDisabled || !_button)
        return;
    // Done before the comparison, so the button's state is set again even when the visibility does
    // not change.
    _button->SetEnabled(visible);
    if (visible == _visible)
        return;
    _visible = visible;

    // Two pops at once would both write the scale.
    _pop.Stop();
    _pop = VrinEasing::EaseLocalScaleTo(_label, visible ? _startScale : Vec3::ZERO, POP_TIME,
                                        visible ? EaseType::EaseOutBack : EaseType::EaseOutQuad);
    // Fetched again on each show, so a changed text or translation appears.
    if (visible)
        ShowText();
}

void CameraLabelUI::ForceDisable() {
    // Hiding comes first, because `SetVisible` does nothing once the flag is set. A show that is
    // still waiting meets the flag too, unless `ForceEnable` has cleared it by then.
    SetVisible(false);
    _forceDisabled = true;
}

void CameraLabelUI::ForceEnableAndSetVisible() {
    ForceEnable();
    SetVisible(true);
}

void CameraLabelUI::OnTouch() {
    if (buttonToCam)
        buttonToCam->Do();
    // Without a delay the event runs within the touch itself. With one, touches during the wait
    // still play the shot but do not queue a second `onClick`.
    if (invokeDelay <= 0)
        onClick.Invoke();
    else if (!_pendingInvoke)
        _pendingInvoke = StartRoutine(DelayedInvokeRoutine());
}

Routine CameraLabelUI::DelayedInvokeRoutine() {
    co_await Seconds(invokeDelay);
    onClick.Invoke();
}
