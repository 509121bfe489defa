/*
 * Shows one item as a slowly turning model with a bubble, for the encyclopedia and the store
 * alike. SetItem builds the model and, in the store, fills in the texts. From then on SetPosition
 * gives a spring its target, which OnUpdate chases each frame, while the silhouette, the selection
 * and the inspection size change through eases. Each ease keeps its handle, so that a newer
 * request or a disable can stop it and leave a definite end state.
 */
#include "interface/encyclopedia/NuvItemUI.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/motion/VrinEasing.h"
#include "core/util/Extensions.h"
#include "interface/encyclopedia/NuvInventoryManager.h"
#include "interface/store/NuvStore.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "interface/widgets/NuvLocalizedText.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "platform/text/StyledText.h"

REGISTER_COMPONENT(NuvItemUI, BASE(Button),
                   FIELDS(type, item, bg, bgBubble, silhouetteMask, newIcon, debugMode, title, textStorePrice,
                          textStoreDescription, outline, storeItemRenderers));

namespace {

constexpr float SPRING_ANGFREQ = 15;
constexpr float SPRING_DAMP = 0.75f;
constexpr float FADE_TIME = 0.5f;
constexpr float INSPECTION_SCALE = 4;
constexpr float BG_INSPECTION_SCALE = 3.75f;
constexpr float GROW_TIME = 0.65f, SHRINK_TIME = 0.35f;
constexpr float PROP_TILT = -22; ///< Degrees, so that it is seen from a little above.

// Both directions take the enlarged size: growing ends there, and shrinking starts there and
// returns to the size the object has now. The caller must therefore restore the normal size first.
RoutineHandle EaseSize(Ref<SceneObject> object, Vector3 enlarged, bool big) {
    return big ? VrinEasing::EaseLocalScaleTo(object, enlarged, GROW_TIME, EaseType::EaseOutBack, {}, true)
               : VrinEasing::EaseLocalScaleFrom(object, enlarged, SHRINK_TIME, EaseType::EaseOutExpo, {}, true);
}

} // namespace

void NuvItemUI::Setup() {
    // SetItem and SetPosition may get here before OnStart does. The flag keeps a later call from
    // measuring a swollen bubble as the start size, or from resetting the spring.
    if (std::exchange(_setup, true))
        return;
    bgStartSize = bg->LocalScale();
    posSpring = {SPRING_ANGFREQ, SPRING_DAMP};
    posSpring.useUnscaledTime = true;
    posSpring.TargetValue = posSpring.CurrentPos = Owner().LocalPosition();
    // Passing each fade its own flag writes the starting values at once: 1 for the silhouette and
    // 0 for the selection.
    SetFade(_silhouette, silhouetteMask, _silhouette.on, false);
    SetFade(_bgSelected, bgBubble, _bgSelected.on, false);
    SetNew(true);
}

void NuvItemUI::OnUpdate() {
    if (debugMode)
        SetPropScale();
    // There is no model until SetItem has run. At 2 degrees a second a full turn takes 180
    // seconds.
    if (_propModel)
        _propModel->RotateLocal(Euler({0, RM::nuvInventoryManager->itemRotSpeed * Time::UnscaledDelta(), 0}));
    posSpring.Update();
    Owner().SetLocalPosition(posSpring.CurrentPos);
}

void NuvItemUI::OnDisable() {
    // Its eases end here, and must not leave it half way.
    if (!_propModel || !bg)
        return;
    SetPropScale();
    // The size goes back to normal even for an inspected item, but each fade jumps to the value it
    // was heading for.
    SetFade(_silhouette, silhouetteMask, _silhouette.on, false);
    SetFade(_bgSelected, bgBubble, _bgSelected.on, false);
}

void NuvItemUI::Up() {
    if (type == UIType::StoreItem)
        RM::nuvStore->OnPressStoreItem(this);
    else
        RM::nuvInventoryManager->OnPressItemUIButton(this);
}

void NuvItemUI::SetItem(Ref<NuvInventoryItem> newItem) {
    Setup();
    item = newItem;
    LoadProp();
    ResetStoreState();
}

void NuvItemUI::LoadProp() {
    if (_propModel)
        _propModel->Destroy();
    // The holder takes the tilt, spin and scale, and the model inside it takes only the centring
    // offset. The item thus turns about the holder's origin and not its own.
    _propModel = World::Create("_propHolder", Owner());
    _propModelInside = item->CreateProp(*_propModel);
    _propModel->SetLocalEulerAngles({PROP_TILT, 0, 0});
    Extensions::SetLayer(_propModel, Layer::HUD, true);
    SetPropScale();
}

void NuvItemUI::SetPropScale() {
    _propModel->SetLocalScale(Vec3::ONE * item->propScaleFactor);
    // This lies inside the scaled holder, so the factor applies to it too: with a factor of 2, an
    // offset of 0.1 moves the model by 0.2.
    _propModelInside->SetLocalPosition(item->propCenterOffset);
    bg->SetLocalScale(bgStartSize);
}

void NuvItemUI::SetPosition(Vector3 newPos, bool useSpring) {
    Setup();
    posSpring.TargetValue = newPos;
    if (useSpring)
        return;
    // Without the spring both positions are set, or the next update would put the item back at its
    // old place and ease from there.
    posSpring.CurrentPos = newPos;
    Owner().SetLocalPosition(newPos);
}

void NuvItemUI::SetDelivery(Ref<NuvDelivery> d) {
    // Without a delivery the bubble keeps the colour it had.
    if (d)
        bgBubble->PropertyBlock().SetColor(d->deliveryColor);
}

void NuvItemUI::SetNew(bool /*isNew*/) {
    if (newIcon)
        newIcon->SetActive(false);
}

// Inspection

void NuvItemUI::EaseModelScale(bool big) {
    // The eases stop before the normal size is restored, because the enlarged size is a multiple
    // of it. With a scale factor of 0.5 the model grows from 0.5 to 2; measured halfway through an
    // ease, it would overshoot. An inactive item just stays at its normal size.
    _scaleEase.Stop();
    _bgScaleEase.Stop();
    SetPropScale();
    if (Owner().IsActive()) {
        _scaleEase = EaseSize(_propModel, _propModel->LocalScale() * INSPECTION_SCALE, big);
        _bgScaleEase = EaseSize(bg, bgStartSize * Vector3{BG_INSPECTION_SCALE, BG_INSPECTION_SCALE, 1}, big);
    }
    Get<Collider>()->SetEnabled(!big);
}

// A request made while the item is inactive is dropped and the flag stays as it was, so switch the
// item on first. SetBGSelected instead applies such a request at once.
void NuvItemUI::SetSilhouette(bool on, bool animate) {
    if (Owner().IsActive() && on != _silhouette.on)
        SetFade(_silhouette, silhouetteMask, on, animate);
}

void NuvItemUI::SetBGSelected(bool selected, bool animate) {
    if (selected != _bgSelected.on)
        SetFade(_bgSelected, bgBubble, selected, animate && Owner().IsActive());
}

void NuvItemUI::SetFade(Fade& fade, Ref<Renderer> renderer, bool on, bool animate) {
    fade.routine.Stop();
    // The flag holds the goal and not the visible value, which is what lets OnDisable finish an
    // interrupted fade.
    fade.on = on;
    if (!renderer)
        return;
    // The renderer and property are captured by value, since the ease goes on calling this after
    // the method has returned.
    const auto write = [renderer, id = fade.property](float value) { renderer->PropertyBlock().SetFloat(id, value); };
    const float target = on ? 1 : 0;
    // It starts from the value now on the renderer, so a fade reversed at 0.4 runs from 0.4 to 0
    // without a jump.
    if (animate)
        fade.routine = VrinEasing::RunEase(*this, renderer->PropertyBlock().GetFloat(fade.property), target, FADE_TIME,
                                           EaseType::EaseOutExpo, write, {}, true);
    else
        write(target);
}

// The store

void NuvItemUI::ResetStoreState() {
    _storeItemStateOverride = StoreItemState::NA;
    if (type != UIType::StoreItem)
        return;
    NuvLocalizedText::GetLocComponent(*title).SetNewText("<w=wander>" + item->GetLocalizedItemName());
    NuvLocalizedText::GetLocComponent(*textStoreDescription).SetNewText(item->GetLocalizedItemDescription());
    ShowStoreState(item->storeState);
}

// The item's own `storeState` is left alone, so that ResetStoreState can go back to it.
void NuvItemUI::SetNewStoreItemState(StoreItemState state) {
    _storeItemStateOverride = state;
    ShowStoreState(state);
}

// An owned item loses its ButtonDeluxe but still shows its price. An unavailable one shows "--"
// and is greyed, yet its button stays enabled.
void NuvItemUI::ShowStoreState(StoreItemState state) {
    const bool owned = state == StoreItemState::Owned, unavailable = state == StoreItemState::Unavailable;
    outline->SetActive(owned);
    Get<ButtonDeluxe>()->SetEnabled(!owned);
    textStorePrice->SetText(unavailable ? "--" : fmt::format("${}", item->storeItemPrice));
    SetStoreMatLerpAmount(unavailable ? 1 : 0);
}

void NuvItemUI::SetStoreMatLerpAmount(float amount) {
    for (const Ref<Renderer> renderer : storeItemRenderers)
        renderer->GetMaterial()->SetFloat("_Amount", amount);
}
