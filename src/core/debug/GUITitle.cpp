/*
 * Four seconds after the start, a call scheduled by its registered name sets the flag that
 * `OnPanels` checks before drawing the text.
 */
#include "core/debug/GUITitle.h"

#include "platform/panels/Panel.h"
#include "platform/render/Screen.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(GUITitle, FIELDS(levelGoal), OPERATIONS(StartShowingText, StopShowingText));

void GUITitle::OnStart() {
    constexpr float SHOW_DELAY = 4;
    CallAfter("StartShowingText", SHOW_DELAY);
}

void GUITitle::OnPanels() {
    if (showText)
        Panel::LabelAt({10, static_cast<float>(Screen::Height()) - 20, 1000, 40}, levelGoal);
}
