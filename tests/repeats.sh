#!/usr/bin/env bash
# The same arguments give the same run, with or without sound; another seed gives another. The first run is pinned:
# every route was tuned on the physics, the step and the generator as they stand, so a change to any of them shows here.
# A change that means to alter the run pins the new hash, and says why, in the same commit.
set -euo pipefail
playtest=$1
mix=$(mktemp)
trap 'rm -f "$mix"' EXIT

state() { "$playtest" level scn_first_house "$@" | grep -o '"stateHash": "[0-9a-f]*"'; }

pinned='"stateHash": "0f16eca0d78add5f"'
first=$(state --seed 5)
again=$(state --seed 5 --audio "$mix")
other=$(state --seed 6)
printf '%s\n' "$first" "$again" "$other"
[[ $first == "$pinned" ]] || { echo "the run has changed: it was pinned at $pinned"; exit 1; }
[[ $first == "$again" && $first != "$other" ]]
