#!/usr/bin/env bash
# without-gl.sh GAME, on a display that lacks OpenGL ES 3: the game must say so on standard error and in a box, and
# end with status 1 once the box is dismissed.
set -euo pipefail

errors=$(mktemp)
MESA_GLES_VERSION_OVERRIDE=2.0 SDL_VIDEODRIVER=x11 timeout 60 "$1" 2>"$errors" &
game=$!
trap 'kill $game 2>/dev/null || true; cat "$errors"; rm "$errors"' EXIT

timeout 30 xdotool search --sync --onlyvisible --name Korvath
while kill -0 $game 2>/dev/null; do
    xdotool search --onlyvisible --name Korvath windowfocus key Return 2>/dev/null || true
    sleep 0.2
done

status=0
wait $game || status=$?
((status == 1))
grep -q 'OpenGL ES 3' "$errors"
if grep -q 'cannot be shown\|Sanitizer' "$errors"; then exit 1; fi
