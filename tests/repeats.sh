#!/usr/bin/env bash
# The same arguments give the same run, with or without sound; another seed gives another.
set -euo pipefail
playtest=$1
mix=$(mktemp)
trap 'rm -f "$mix"' EXIT

state() { "$playtest" level scn_first_house "$@" | grep -o '"stateHash": "[0-9a-f]*"'; }

first=$(state --seed 5)
again=$(state --seed 5 --audio "$mix")
other=$(state --seed 6)
printf '%s\n' "$first" "$again" "$other"
[[ $first == "$again" && $first != "$other" ]]
