# Replace in a real editor window: the dialog as drawn, the prompt with each
# answer and placed off the cursor's line, replace all with and without it.
source "$(dirname "$0")/tmux_harness.bash"

{
    printf 'a a a a\r\n'
    for _ in $(seq 2 15); do printf '\r\n'; done
    printf 'a\r\n'
} >"$WORK_DIR/PROG.PSC"
start_workbench xterm-256color PROG.PSC
wait_for "1:1 "

open_replace() {
    key M-c i
    wait_for "Urmatorul"
}

# The dialog, centred on the desktop, with its title bar above the frame.
open_replace
expect_box 4 21 <<'BOX'
              Inlocuieste
┌──────────────────────────────────────┐
│                                      │
│  Textul cautat                       │
│                                 ▐↓▌  │
│                                      │
│  Urmatorul                           │
│                                 ▐↓▌  │
│                                      │
│  [ ] Diferentiaza litere mici de mari│
│  [ ] Numai cuvinte                   │
│  [×] Avertizeaza inlocuirea          │
│  [ ] Inlocuieste peste tot           │
│                                      │
│                   Gata  ▄  Renunta ▄ │
│                 ▀▀▀▀▀▀▀▀▀  ▀▀▀▀▀▀▀▀▀ │
└──────────────────────────────────────┘
BOX

# One replacement, asked first: with the cursor near the top the question
# stands near the bottom of the desktop.
type_text "a"
key M-u
type_text "b"
key Enter
wait_for "Inlocuiesc?"
expect_box 15 21 <<'BOX'
               Informatie
┌──────────────────────────────────────┐
│                                      │
│             Inlocuiesc?              │
│                                      │
│    Da    ▄      Nu    ▄    Renunta ▄ │
│ ▀▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀▀ │
└──────────────────────────────────────┘
BOX
key Enter
wait_gone "Inlocuiesc?"
expect_box 3 2 <<<"b a a a "

# Replace all with the prompt: Yes, No, Yes, then Cancel on the last line,
# where the question moves near the top.
open_replace
expect_box 8 25 <<<"a "
expect_box 11 25 <<<"b "
key Tab Tab Tab Tab Tab Space Enter
wait_for "Inlocuiesc?"
key Enter
expect_box 3 2 <<<"b b a a "
key Right Enter
sleep 0.3
key Enter
expect_box 3 2 <<<"b b a b "
wait_for "16:2 "
expect_box 2 21 <<'BOX'
               Informatie
┌──────────────────────────────────────┐
│                                      │
│             Inlocuiesc?              │
BOX
key Right Right Enter
wait_gone "Inlocuiesc?"
expect_box 18 2 <<<"a"

# Replace all without the prompt changes every match left at once.
tmux -L "$SOCKET" send-keys C-PPage
wait_for "1:1 "
open_replace
expect_box 16 21 <<<"│  [×] Inlocuieste peste tot           │"
key Tab Tab Tab Tab Space Enter
wait_gone "Urmatorul"
expect_box 3 2 <<<"b b b b "
expect_box 18 2 <<<"b"
echo PASS
