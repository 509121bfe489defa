#!/usr/bin/env bash
# A screen that the tour counts as out of reach, once a place opens it, stops the tour and is named.
set -euo pipefail
playtest=$1 content=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/scenes/levels"
sed 's/locationType: App/locationType: Location/' "$content/scenes/levels/scn_first_house.yaml" \
    >"$scratch/scenes/levels/scn_first_house.yaml"
if output=$("$playtest" tour scn_first_house --content "$content" --content "$scratch" 2>&1); then
    echo "The tour passed, with a place card that it counts as out of reach on its path."
    exit 1
fi
grep "title bar or bare frame showed at 'place-card'" <<<"$output" || { echo "$output"; exit 1; }
