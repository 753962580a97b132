#!/usr/bin/env bash
# Screenshots of the road into the mock exam under Xvfb with openbox as window manager, driven
# by xdotool: the settings window, the login screen, the candidate screen, the paper's
# description and the first type prompt in front of the exam window, the exam window with its
# clock, the calculator beside the page and still in front after a click on the page, the
# practice window after the exam window closed, the offer to go on with the unsubmitted exam,
# and the candidate screen of a second exam reached with one click on "登录考场". Uses a copy of the program folder, so the bank of the
# build stays as it is.
# usage: scripts/exam_tour.sh OUTDIR   (after ./run.sh or ./test.sh has built the program)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(readlink -f "${1:?usage: scripts/exam_tour.sh OUTDIR}")
mkdir -p "$out"

. scripts/xvfb_program.sh
tour_folder exam-tour

trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null; rm -rf "$copy"' EXIT
start_program "$copy" 140 openbox

# The practice window is centred and has no frame: left 1280/2-512, top 800/2-384; the
# screens are centred on x 640.
left=128; top=16; middle=640
# A click at a point of a framed window's own area.
click_in() {
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1)
  xdotool mousemove --window "$window" "$2" "$3" click 1
  sleep "${4:-1.5}"
}
toolbar_exam() {
  # "人机对话", the third picture of the toolbar.
  click $((left + 3 + 63 + 58 + 29)) $((top + 3 + 25 + 32)) 1.5
}
entry() {
  # "进 入" of the settings window.
  shot 0 "$1-settings" >/dev/null
  click_in "^参数设置" $((279 + 45)) $((276 + 15))
  shot 0 "$1-login" >/dev/null
  # "登录考场", once.
  click $((middle - 77 + 40)) $((516 + 15)) 1.5
}
toolbar_exam
entry exam
shot 0 exam-candidate
# "开始考试"; the paper's description comes first, then the first type's prompt.
click $((middle + 180 + 50)) $((560 + 18)) 2.5
shot 0 exam-description
xdotool key Return; sleep 2
shot 0 exam-prompt
xdotool key Return
shot 1 exam-window
# "计算器" in the bottom strip (132 high) at x 326, y 23; then a click on the exam page.
click 382 $((800 - 132 + 23 + 22)) 2
timeout 20 xdotool search --sync --onlyvisible --name "^计算器$" >/dev/null \
  || { echo "exam_tour: the calculator did not open" >&2; exit 1; }
click 500 400 1
# A second press brings the same calculator to the front, with the keyboard.
click 382 $((800 - 132 + 23 + 22)) 1
xdotool type --delay 60 "12+7*3="
shot 0.5 exam-calculator
# The close box at the right end of the exam window's caption; the calculator ends with the exam.
click $((1280 - 22)) 15 2.5
shot 0 exam-closed
# The exam was closed unsubmitted: the next "人机对话" offers to go on with it; "否" (Escape)
# takes the usual road to a new paper.
toolbar_exam
shot 0 exam-resume-question
xdotool key Escape; sleep 1.5
entry second-exam
shot 0 second-exam-candidate
