#!/usr/bin/env bash
# The include check finds each kind of leak in a small tree, however deep it lies, and passes the same tree mended.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"

mkdir -p src/platform/physics/internal src/platform/render src/hole src/props tests/platform tests/support
printf '#include <BulletDynamics/btRigidBody.h>\n' >src/platform/physics/internal/Body.h
printf '#include "platform/physics/internal/Body.h"\n#include <vector>\n' >src/platform/physics/Rigidbody.h
printf '#include <glm/glm.hpp>\n#include <fmt/core.h>\n#include <string>\n' >src/platform/render/Camera.h
printf '#include "platform/render/Camera.h"\n' >src/hole/FallState.h
printf '#include "FallState.h"\n#include "platform/physics/Rigidbody.h"\n' >src/hole/FallState.cpp
printf '#include <SDL.h>\n' >src/props/Balloon.cpp
printf '#include "hole/FallState.h"\n' >tests/support/LevelTest.h
printf '#include "../support/LevelTest.h"\n' >tests/platform/CameraTest.cpp
printf '#include "hole/FallState.h"\n' >src/platform/render/Sky.cpp

faults=$("$check" "$tree" | sort || true)
expected=$(sort <<'LIST'
src/hole/FallState.cpp:2: includes src/platform/physics/Rigidbody.h, which reaches <BulletDynamics/btRigidBody.h>
src/platform/render/Sky.cpp:1: includes the game's src/hole/FallState.h
src/props/Balloon.cpp:1: includes <SDL.h>
tests/platform/CameraTest.cpp:1: includes tests/support/LevelTest.h, which reaches "src/hole/FallState.h"
LIST
)
diff <(echo "$expected") <(echo "$faults")

rm src/props/Balloon.cpp src/platform/render/Sky.cpp tests/platform/CameraTest.cpp
printf '#include "platform/render/Camera.h"\n' >src/hole/FallState.cpp
"$check" "$tree"
