# Find and search again in a real editor window: the dialog as drawn, found and
# not found, the question at the end of the text, Esc keeping the last text,
# the history drop-down, case sensitivity.
source "$(dirname "$0")/tmux_harness.bash"

printf 'start\r\n  scrie "abc"\r\n  x = abc + ABC\r\nstop\r\n' >"$WORK_DIR/PROG.PSC"
start_workbench xterm-256color PROG.PSC
wait_for "1:1 "

open_find() {
    key M-c g
    wait_for "Textul cautat"
}

# The dialog, centred on the desktop, with its title bar above the frame.
open_find
expect_box 6 22 <<'BOX'
                Cauta
┌────────────────────────────────────┐
│                                    │
│  Textul cautat                     │
│                               ▐↓▌  │
│                                    │
│[ ] Diferentiaza litere mici de mari│
│[ ] Numai cuvinte                   │
│                                    │
│                                    │
│                Gata  ▄   Renunta ▄ │
│              ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀ │
└────────────────────────────────────┘
BOX

# Found: the cursor ends after the match; search again finds the next one.
type_text "abc"
key Enter
wait_gone "Textul cautat"
wait_for "2:13 "
key M-c c
wait_for "3:10 "
# Without the case option "ABC" matches too; then the end of the text asks
# whether to go on from the start: no leaves the cursor, yes finds the first.
key M-c c
wait_for "3:16 "
key M-c c
wait_for "Am ajuns la sfarsit. Continui de la inceput?"
screen | grep -qF "Confirmare" || fail "the question is not a confirmation box"
key n
wait_gone "Am ajuns la sfarsit"
wait_for "3:16 "
key M-c c
wait_for "Am ajuns la sfarsit. Continui de la inceput?"
key d
wait_gone "Am ajuns la sfarsit"
wait_for "2:13 "

# The dialog opens with the last text, selected: typing replaces it. Esc keeps
# the last text, and so does "Renunta".
open_find
expect_box 10 26 <<<"abc "
type_text "zzz"
expect_box 10 26 <<<"zzz "
key Escape
wait_gone "Textul cautat"
open_find
expect_box 10 26 <<<"abc "
# A cursor key keeps the text and types after it.
key End
type_text "qqq"
expect_box 10 26 <<<"abcqqq "
key Tab Tab Tab Tab Enter
wait_gone "Textul cautat"
open_find
expect_box 10 26 <<<"abc "
key Escape
wait_gone "Textul cautat"

# Case sensitive, from the start of the text: only the "ABC" written so matches.
tmux -L "$SOCKET" send-keys C-PPage
wait_for "1:1 "
open_find
key BSpace BSpace BSpace
type_text "ABC"
key Tab Space Enter
wait_gone "Textul cautat"
wait_for "3:16 "

# The next request shows the last text and options; Down opens the history,
# the texts searched, newest first, each once.
open_find
expect_box 10 26 <<<"ABC "
expect_box 12 22 <<<"│[×] Diferentiaza litere mici de mari│"
key Down
expect_box 11 25 <<'BOX'
┌──────────────────────────────┐
│ ABC                          │
│ abc                          │
└──────────────────────────────┘
BOX
key Down Enter
wait_gone "│ ABC"
expect_box 10 26 <<<"abc "
key Escape
wait_gone "Textul cautat"

# The replace dialog's search text shares that history; its replacement has its own.
key M-c i
wait_for "Urmatorul"
key Down
expect_box 9 24 <<'BOX'
┌────────────────────────────────┐
│ ABC                            │
│ abc                            │
└────────────────────────────────┘
BOX
key Escape
wait_gone "│ abc"
key M-u Down
settle
[[ "$(screen | sed -n 12p)" == *"│                                      │"* ]] || fail "the replacement history is not empty"
key Escape
wait_gone "Urmatorul"

# Whole words only: "ab" is no word of the text, "abc" is.
tmux -L "$SOCKET" send-keys C-PPage
wait_for "1:1 "
open_find
key BSpace BSpace BSpace
type_text "ab"
key Tab Tab Space Enter
wait_for "Sirul cautat nu a fost gasit."
expect_box 6 24 <<'BOX'
             Eroare
┌───────────────────────────────┐
│                               │
│ Sirul cautat nu a fost gasit. │
BOX
key Enter
wait_gone "Sirul cautat"
open_find
expect_box 13 22 <<<"│[×] Numai cuvinte"
key BSpace BSpace
type_text "abc"
key Enter
wait_gone "Textul cautat"
wait_for "2:13 "
echo PASS
