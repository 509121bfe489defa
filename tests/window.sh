#!/usr/bin/env bash
# In a window, with every frame drawn and shown and the sound played through a device, the robot plays the same game as
# without one: the same arguments give the same run. SDL's offscreen driver stands in for the display and the sound
# system's null output for a sound card, so that this runs anywhere; and with no sound device at all the run fails,
# since it would not be the game that a player hears.
set -euo pipefail
playtest=$1

# A window fits the display, and SDL's offscreen one is 1024x768: so both runs take a size that fits it as it stands.
first_house() { "$playtest" level scn_first_house --seed 3 --fps 20 --size 1024x576 "$@"; }
state() { grep -o '"stateHash": "[0-9a-f]*"' <<<"$1"; }

headless=$(first_house | tail -n 1)
windowed=$(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null first_house --window --memory)
printf '%s\n' "$headless" "$windowed"
[[ $(state "$headless") == $(state "$windowed") ]] || { echo "the run in a window differs from the one without"; exit 1; }
grep -q '^memory in scn_first_house, .*"heapMiB": [1-9]' <<<"$windowed" || { echo "no memory line for the house"; exit 1; }

if silent=$(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none "$playtest" monkey titlescreen --seconds 1 --window 2>&1); then
    echo "a run in a window with no sound device passed: $silent"
    exit 1
fi
grep -q 'no sound device' <<<"$silent" || { echo "a run with no sound device failed for another reason: $silent"; exit 1; }
