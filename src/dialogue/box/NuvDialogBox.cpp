/*
 * Shows one line at a time with its speaker's name, colour and portrait. SetDialogItem opens the
 * box when needed, and opening or closing it sets the letterbox as well. The next graphic is
 * hidden by a scale of zero, not by switching it off, so its real size has to be remembered from
 * the start.
 */
#include "dialogue/box/NuvDialogBox.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "dialogue/box/NuvDialogBoxActor.h"
#include "dialogue/script/NuvDialogActor.h"
#include "dialogue/script/NuvDialogItem.h"
#include "interface/widgets/NuvLocalizedText.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/Letterbox.h"
#include "platform/scene/Register.h"
#include "platform/text/Localization.h"
#include "platform/text/StyledText.h"

// Before the runner, which may be asked to speak as soon as it has started.
REGISTER_COMPONENT(NuvDialogBox, PRIORITY(-21),
                   FIELDS(holder, dialogText, actorNameText, actorBoxRenderer, actors, nextGraphic, letterboxTop,
                          letterboxBottom, offscreenTalkerUI),
                   OPERATIONS(ShowDialogBox, HideDialogBox, SetLetterbox));

namespace {

constexpr float NEXT_GRAPHIC_POP_TIME = 0.15f;

bool PictureHasBars() {
    const Ref<Letterbox> letterbox = RM::mainCamera ? RM::mainCamera->Get<Letterbox>() : nullptr;
    return letterbox && letterbox->HasBars();
}

} // namespace

// Both sizes must be read before the first line, because showing and hiding rescale these objects.
void NuvDialogBox::OnStart() {
    _nextGraphicStartScale = nextGraphic->LocalScale();
    _offscreenTalkerUIStartScale = offscreenTalkerUI->LocalScale();
    HideDialogBox();
    SetOffscreenTalkerUI(false);
}

void NuvDialogBox::ShowDialogBox() {
    holder->SetActive(true);
    _isShowing = true;
    SetNextGraphic(false);
    SetLetterbox(true);
}

// Reading is checked before the holder goes off, and the end is reported last, so listeners find
// the box already closed.
void NuvDialogBox::HideDialogBox() {
    const bool wasReading = dialogText->IsReading();
    holder->SetActive(false);
    SetLetterbox(false);
    _isShowing = false;
    if (wasReading)
        dialogText->onReadComplete.Invoke();
}

void NuvDialogBox::SetDialogItem(const NuvDialogItem& newItem) {
    if (!_isShowing)
        ShowDialogBox();
    SetNextGraphic(false);

    std::string text = newItem.processedText;
    if (newItem.actor) {
        ShowSpeaker(newItem.actor);
        text = fmt::format("<v={}><w=wander>{}</w>", newItem.actor->textVoice, text);
    } else {
        ClearSpeaker();
    }
    NuvLocalizedText::GetLocComponent(*dialogText).SetNewText(text);
}

void NuvDialogBox::ShowSpeaker(Ref<NuvDialogActor> actor) {
    for (const Ref<NuvDialogBoxActor> portrait : actors)
        portrait->TryShowActor(actor);
    dialogText->SetColor(actor->color);

    // The plate is rewritten only for a new name or language. The language counts because the same
    // actor's name may then read differently.
    if (_lastActorName == actor->name && _lastLanguage == Localization::CurrentLanguage())
        return;
    _lastActorName = actor->name;
    _lastLanguage = Localization::CurrentLanguage();
    actorBoxRenderer->GetMaterial()->SetColor("_Color", actor->color);
    NuvLocalizedText::GetLocComponent(*actorNameText).SetNewText("<w=wander>" + actor->GetLocalizedName());
}

void NuvDialogBox::ClearSpeaker() {
    NuvLocalizedText::GetLocComponent(*actorNameText).SetNewText("");
    // Forgetting the name makes the same actor's next line write the plate again; otherwise it
    // would stay blank after a line without a speaker.
    _lastActorName.clear();
}

void NuvDialogBox::SetNextGraphic(bool show) {
    // An ease still running would go on growing the graphic after it was hidden.
    _nextGraphicEase.Stop();
    if (show && nextGraphic->IsActive())
        _nextGraphicEase = VrinEasing::EaseLocalScaleTo(nextGraphic, _nextGraphicStartScale, NEXT_GRAPHIC_POP_TIME,
                                                        EaseType::EaseOutElastic);
    else
        nextGraphic->SetLocalScale(Vec3::ZERO);
}

void NuvDialogBox::SetLetterbox(bool on) {
    // Stored before the early return, so the wish is known even where there are no bars.
    _letterboxWanted = on;
    if (!letterboxTop || !letterboxBottom)
        return;
    const bool shown = on && !PictureHasBars();
    letterboxTop->SetActive(shown);
    letterboxBottom->SetActive(shown);
}

void NuvDialogBox::SetOffscreenTalkerUI(NuvDialogCharacter::ScreenType screenType) {
    using enum NuvDialogCharacter::ScreenType;
    SetOffscreenTalkerUI(screenType != Default);
    // Built from the starting scale, so the mirroring doesn't add up: a scale of 2, 2, 2 gives -2,
    // 2, 2 on the left each time.
    offscreenTalkerUI->SetLocalScale(_offscreenTalkerUIStartScale *
                                     Vector3(screenType == OffscreenLeft ? -1 : 1, 1, 1));
}

void NuvDialogBox::SetOffscreenTalkerUI(bool on) {
    offscreenTalkerUI->SetActive(on);
}
