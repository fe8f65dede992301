# The menu bar, every pull-down menu and the status line, exactly as drawn;
# with no window open the editor entries are greyed and skipped by hot letter.
source "$(dirname "$0")/tmux_harness.bash"

start_workbench xterm-256color
wait_line 1 " Fisiere  Edit  Cautare  Vizualizare  Program  Depanare  Help"
wait_line 25 " F2 Salveaza  F3 Deschide  Alt-F3 Inchide  F5 Zoom  F6 Urmatoarea  F10 Menu"

key M-f
expect_box 2 1 <<'BOX'
┌───────────────────────┐
│ Deschide              │
│ Nou                   │
│ Salveaza           F2 │
│ Salveaza in...        │
├───────────────────────┤
│ Schimba directorul... │
│ Intrare DOS           │
│ Exit            Alt-X │
└───────────────────────┘
BOX
key Escape
wait_gone "┐"

key M-e
expect_box 2 10 <<'BOX'
┌────────────────────────────────────┐
│ Anuleaza ultima modificare  Ctrl-Z │
├────────────────────────────────────┤
│ Taie                     Shift-Del │
│ Copie                     Ctrl-Ins │
│ Pune                     Shift-Ins │
│ Arata din clipboard                │
├────────────────────────────────────┤
│ Sterge                    Ctrl-Del │
├────────────────────────────────────┤
│ Examen: semne la tastare           │
│ Blocuri in jurul liniilor          │
│ Curata textul lipit                │
└────────────────────────────────────┘
BOX
key Escape
wait_gone "┐"

key M-c
expect_box 2 16 <<'BOX'
┌────────────────────────┐
│ Gaseste...      Ctrl-F │
│ Inlocuieste...  Ctrl-R │
│ Cauta din nou   Ctrl-G │
└────────────────────────┘
BOX
key Escape
wait_gone "┐"

key M-v
expect_box 2 25 <<'BOX'
┌─────────────────────────────┐
│ Dimensiune/pozitie  Ctrl-F5 │
│ Zoom                     F5 │
│ Impartit                    │
│ Cascada                     │
│ Urmatoarea               F6 │
│ Anterioara         Shift-F6 │
│ Inchide              Alt-F3 │
│ Ferestre...           Alt-0 │
└─────────────────────────────┘
BOX
key Escape
wait_gone "┐"

key M-p
expect_box 2 38 <<'BOX'
┌────────────────────────────┐
│ Translateaza in C   Alt+F9 │
│ Compileaza sursa C      F9 │
│ Executa programul  Ctrl+F9 │
└────────────────────────────┘
BOX
key Escape
wait_gone "┐"

key M-h
expect_box 2 57 <<'BOX'
┌───────────────────┐
│ Cuprins           │
│ Informatii     F1 │
│ Context  Shift+F1 │
├───────────────────┤
│ Autor             │
└───────────────────┘
BOX
key Escape
wait_gone "┐"

# Greyed entries show no hot letter; enabled ones do (underlined).
key M-f
wait_for "Salveaza in..."
colours=$(colour_screen)
grep -qF $'Intrare D\e[4m' <<<"$colours" || fail "Intrare DOS shows no hot letter"
grep -F "alveaza in..." <<<"$colours" | grep -qF $'\e[4m' && fail "Salveaza in... is not greyed"
key Escape
wait_gone "┐"

# The status line greys "F2 Salveaza" while no editor window is focused.
greyed_status=$(colour_screen | sed -n 25p)
key M-f n
wait_for "Untitled"
settle
[[ "$(colour_screen | sed -n 25p)" != "$greyed_status" ]] || fail "F2 Salveaza stays greyed with an editor"
key M-F3
wait_gone "Untitled"
settle
[[ "$(colour_screen | sed -n 25p)" == "$greyed_status" ]] || fail "F2 Salveaza is not greyed again"

# "Anuleaza" needs an editor, so A in the Edit menu takes "Arata din clipboard".
key M-e
wait_for "Arata din clipboard"
key a
wait_gone "Arata din clipboard"
wait_for "Clipboard"
key M-F3
wait_gone "Clipboard"

# F10 selects the bar; a plain hot letter then opens that menu.
key F10 v
wait_for "Dimensiune/pozitie"
key Escape
wait_gone "Dimensiune/pozitie"

# A key whose command is disabled does nothing, also inside a pulled-down menu.
key M-f
wait_for "Schimba directorul"
key F2
settle
screen | grep -qF "Schimba directorul" || fail "F2 with no editor closed the menu"
key Escape
wait_gone "┐"

key M-x
wait_ended

# Under the C locale the frames are drawn all the same.
TEST_LOCALE=C start_workbench xterm-256color
key M-f
expect_box 2 1 <<'BOX'
┌───────────────────────┐
│ Deschide              │
BOX
key M-x
wait_ended
