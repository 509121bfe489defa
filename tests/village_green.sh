#!/usr/bin/env bash
# A new place, laid over the game's content with its one line in the list of deliveries, plays; and without any one of
# the things that a place needs, `playtest content` names what is missing, with its file and line.
set -uo pipefail
playtest=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The green follows whatever delivery of the story is last in the game's list, and its lead-in is the hub block named
# after that one. An aside, which only another delivery leads to, is not in the story.
list=$(sed -n 's/^    - //p' "$root/content/templates/DeliveryEditor.yaml")
last=$(for name in $list; do grep -q '^aside: true' "$root/content/deliveries/$name.yaml" || echo "$name"; done | tail -n 1)
position=$(wc -l <<<"$list")

lay() {
    rm -rf "$work/place"
    cp -r "$root/tests/content/village_green" "$work/place"
    mkdir -p "$work/place/dialogue/hub"
    mv "$work/place/lead-in.yaml" "$work/place/dialogue/hub/$last.yaml"
    mkdir -p "$work/place/templates"
    sed '$a\    - village_green' "$root/content/templates/DeliveryEditor.yaml" >"$work/place/templates/DeliveryEditor.yaml"
}
run() { "$playtest" "$@" --content "$root/content" --content "$work/place" 2>&1; }

passed=0 failed=0
verdict() { # name, whether it held, what was seen
    if $2; then
        ((++passed))
    else
        ((++failed))
        printf 'FAILED: %s\n%s\n' "$1" "$3"
    fi
}

lay
out=$(run content)
verdict "the whole place passes content" "$(grep -q '"ok": true' <<<"$out" && echo true || echo false)" "$out"
lay
(cd "$work/place" && sed -i 's|kit/mug, ||' deliveries/village_green.yaml)
out=$(run content)
verdict "a thing that an earlier place has filed needs no entry of its own" \
    "$(grep -q '"ok": true' <<<"$out" && echo true || echo false)" "$out"
lay
out=$(run level scn_village_green --seed 2)
verdict "the whole place is won" "$(grep -q '"ok": true' <<<"$out" && echo true || echo false)" "$out"

# What is taken away (run in the place's folder) => the file and the words of the error that must follow
cases=(
    "sed -i '\$d' templates/DeliveryEditor.yaml => deliveries/village_green.yaml:[0-9]+: 'village_green' is not in the list"
    "sed -i '/^scene:/d' deliveries/village_green.yaml => scenes/levels/scn_village_green.yaml:1: no delivery names the scene"
    "sed -i 's/deliveryData: village_green/deliveryData: river/' scenes/levels/scn_village_green.yaml => scenes/levels/scn_village_green.yaml:5: LevelSettings has the deliveryData 'river', but the scene is that of the delivery 'village_green'"
    "sed -i '/VILLAGE_GREEN/d' texts/places/village_green.yaml => deliveries/village_green.yaml:[0-9]+: 'village_green' has no term 'Levels/VILLAGE_GREEN'"
    "sed -i '/^levelThumbnail:/d' deliveries/village_green.yaml => deliveries/village_green.yaml:[0-9]+: 'village_green' has no levelThumbnail"
    "sed -i '/^customerFallingPrefab:/d' deliveries/village_green.yaml => deliveries/village_green.yaml:[0-9]+: 'village_green' has no customerFallingPrefab"
    "rm dialogue/hub/$last.yaml => deliveries/village_green.yaml:[0-9]+: 'village_green' follows '$last', but the hub has no block"
    "sed -i 's|village_green/cake, ||' deliveries/village_green.yaml => scenes/levels/scn_village_green.yaml:[0-9]+: a 'green_cake' can be swallowed here, but no entry"
    "sed -i '/music: field/d' scenes/levels/scn_village_green.yaml => scenes/levels/scn_village_green.yaml:[0-9]+: .* plays no music"
    "sed -i '/ambient: bees/d' scenes/levels/scn_village_green.yaml => scenes/levels/scn_village_green.yaml:[0-9]+: .* has no ambience"
    "sed -i '/^richPresenceSetting:/d' deliveries/village_green.yaml => deliveries/village_green.yaml:[0-9]+: 'village_green' has no richPresenceSetting"
    "sed -i 's/ | Pastel premiado//' texts/items/village_green.yaml => texts/items/village_green.yaml:[0-9]+: 'Inventory/village_green/cake' has texts for 1 of the 2 languages"
    "sed -i 's/cake: Prize cake | Pastel premiado/cake: \"| Pastel premiado\"/' texts/items/village_green.yaml => texts/items/village_green.yaml:[0-9]+: 'Inventory/village_green/cake' has no text in English"
    "sed -i 's/ | Mm. ¿Hay pastel?//' dialogue/hub/$last.yaml => dialogue/hub/$last.yaml:[0-9]+: a line is a term, or a text in every language"
    # A name passed as a plain argument.
    "sed -i 's/ForcePlaySound(Squeek)/ForcePlaySound(Squeak)/' scenes/levels/scn_village_green.yaml => scenes/levels/scn_village_green.yaml:[0-9]+: missing cue 'Squeak'"
    "sed -i 's/Nell Shrug/Nell Shurg/' dialogue/hub/$last.yaml => dialogue/hub/$last.yaml:[0-9]+: no figure of Nell in content/templates/Cast can play 'Shurg'"
    # What follows from the list may not be written otherwise.
    "echo 'index: 2' >>deliveries/village_green.yaml => deliveries/village_green.yaml:[0-9]+: 'village_green' is at position $position, so its index follows from the list"
    "echo 'nextScene: results' >>deliveries/village_green.yaml => deliveries/village_green.yaml:[0-9]+: 'village_green' is the last delivery, so its nextScene follows"
    "sed -i 's/delivery: village_green/delivery: river/' dialogue/hub/$last.yaml => dialogue/hub/$last.yaml:[0-9]+: the hub block 'hub/$last' must end with 'delivery: village_green'"
)
for entry in "${cases[@]}"; do
    change=${entry%% => *}
    expected="content/${entry#* => }"
    lay
    (cd "$work/place" && eval "$change")
    out=$(run content)
    verdict "$change" "$(grep -Eq "$expected" <<<"$out" && ! grep -q '"ok": true' <<<"$out" && echo true || echo false)" \
        "expected: $expected"$'\n'"$out"
done

echo "$passed passed, $failed failed"
((failed == 0))
