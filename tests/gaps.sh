#!/usr/bin/env bash
# Each gap that a player would trip over, made on purpose in a scratch copy of one content file, must make the robot
# lose, with a reason that names it.
set -euo pipefail
playtest=$1
content=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# gap NAME FILE SED-SCRIPT REASON COMMAND...: lays FILE, edited by SED-SCRIPT, over the game's content, and expects
# COMMAND to exit 1 with a line that matches REASON.
gap() {
    local name=$1 file=$2 edit=$3 reason=$4
    shift 4
    local overlay=$scratch/$name
    mkdir -p "$(dirname "$overlay/$file")"
    sed "$edit" "$content/$file" >"$overlay/$file"
    if cmp -s "$content/$file" "$overlay/$file"; then
        echo "$name: the edit did not apply to $file"
        failures=$((failures + 1))
        return
    fi
    local output status=0
    output=$("$playtest" "$@" --content "$content" --content "$overlay" 2>&1) || status=$?
    if ((status != 1)) || ! grep -Eq "$reason" <<<"$output"; then
        printf '%s: expected exit 1 and a line matching "%s", got %d:\n%s\n' "$name" "$reason" "$status" \
            "$(tail -n 8 <<<"$output")"
        failures=$((failures + 1))
    else
        echo "$name: $(grep -E -m 1 "$reason" <<<"$output")"
    fi
}

gap hidden-button templates/Hud/Results.yaml \
    's/change: {Icon: {MeshRenderer: icon_check}, Label: {NuvLocalizedText: Menus\/RESULTS_DONE}}/change: {Face: {active: false}, Icon: {MeshRenderer: icon_check}, Label: {NuvLocalizedText: Menus\/RESULTS_DONE}}/' \
    "The button '.*/Finish' would call OnPressDoneButton, but its face is not drawn" story

gap button-off-screen templates/Hud/Results.yaml '60s/at: \[2.15, -2.75, -1\]/at: [2.15, -30, -1]/' \
    "The button '.*/Finish' would call OnPressDoneButton, but it lies off the screen" story

gap misspelt-cue scenes/levels/scn_campground.yaml 's/ForcePlaySound(Squeek)/ForcePlaySound(Sqeuek)/' \
    "missing cue 'Sqeuek'" level scn_campground

gap misspelt-clip scenes/levels/scn_first_house.yaml 's/Nell\/Figure.Play(Sigh)/Nell\/Figure.Play(Sihg)/' \
    "has no clip 'Sihg'" level scn_first_house

# A clip's event goes to the components of the object that plays it, and only there: a name that none of them takes
# would otherwise fail only when that moment is played.
gap misspelt-event animations/cards.animation 's/event 3 Rumble/event 3 Rumbel/' \
    "cards.animation:20: no component of 'Backdrop' .* takes 'Rumbel'" content

gap event-receiver-removed scenes/levels/scn_anthropology_lab.yaml \
    's/{name: Monitor, use: AnthropologyLab\/Monitor, at: \[-6.8, 6.9, 4.6\]}/{name: Monitor, use: AnthropologyLab\/Monitor, at: [-6.8, 6.9, 4.6], remove: [HQShakeAnim]}/' \
    "anthropology_lab.animation:20: no component of 'Monitor' \(content/scenes/levels/scn_anthropology_lab.yaml\) takes 'OnJumpStart'" \
    content

# A puddle that never dries sends the robot back and forth to the bird for ever.
gap looping-route scenes/levels/scn_river.yaml \
    's/WaterVolume: {itemToSpawn: Teacup, launchForce: 7}/WaterVolume: {itemToSpawn: Teacup, launchForce: 7, dontScaleDown: true}/' \
    "Stalled in scn_river while visiting '(Puddle|Painted Saucer)'" level scn_river --seed 2

gap needed-under-portrait scenes/levels/scn_first_house.yaml \
    's/{use: Nature\/Apple, at: \[-7.4, 0, -3.3\], turn: 120}/{use: Nature\/Apple, at: [-8, 0, -5], turn: 120}/' \
    "Breakfast/Apple at .*, needed, under the interface" level scn_first_house

# Near the bottom edge of the breakfast shot, inside the limits, where a player's eye does not go.
gap needed-at-edge scenes/levels/scn_first_house.yaml \
    's/{use: Nature\/Apple, at: \[-7.4, 0, -3.3\], turn: 120}/{use: Nature\/Apple, at: [-4.7, 0, -5.6], turn: 120}/' \
    "Breakfast/Apple at .*, needed, at the very edge of the screen" level scn_first_house

# Behind the trunk of a tree moved in front of it. The tree itself does not count: its collider fills the gap under its
# crown, but the apple that lies in that gap is in plain view.
gap needed-behind-scenery scenes/levels/scn_first_house.yaml \
    's/{use: Nature\/AppleTree, at: \[-10.2, 0, 2\]/{use: Nature\/AppleTree, at: [-7.9, 0, -1.8]/; s/{use: Nature\/Apple, at: \[-7.7, 0, -0.4\]}/{use: Nature\/Apple, at: [-8.1, 0, -1.1]}/' \
    "Breakfast/Apple at .*, needed, behind scenery" level scn_first_house

# A component that nothing places any more, and that the list of unplaced ones does not excuse.
gap unplaced-component templates/Toys.set.yaml '/  BreakApart: {breakerTag: hole}/d' \
    "No content places the component 'BreakApart' and no code adds it" content

# One that the list excuses, placed after all: its excuse is out of date.
gap excused-but-placed templates/Toys.set.yaml 's/  ButtonPlaySound: {sound: Click}/  ButtonPlaySound: {sound: Click}\n  Stackable: {}/' \
    "'Stackable' is placed by content, so it needs no reason for being unused" content

# A run that goes on too long, however busy, ends at its limit.
reason="Over the limit of 30 game seconds in scn_first_house while"
status=0
output=$("$playtest" level scn_first_house --seconds 30 2>&1) || status=$?
if ((status != 1)) || ! grep -q "$reason" <<<"$output"; then
    printf 'overrun: expected exit 1 and "%s", got %d:\n%s\n' "$reason" "$status" "$(tail -n 8 <<<"$output")"
    failures=$((failures + 1))
else
    echo "overrun: $(grep -m 1 "$reason" <<<"$output")"
fi

((failures == 0))
