# Windows: an empty desktop at start, new and opened windows over the whole
# desktop, a file opened twice in two independent windows, tile, cascade, zoom,
# next, close, the clipboard window shown and hidden, and Exit asking about a
# modified file.
source "$(dirname "$0")/tmux_harness.bash"

count() { screen | grep -oF -- "$1" | wc -l; }

count_is() { [[ $(count "$1") -eq $2 ]]; }
count_differs() { echo "'$1' shown $(count "$1") times, expected $2"; }

# wait_count TEXT N: until the screen shows TEXT N times.
wait_count() { wait_until --report count_differs count_is "$1" "$2"; }

open_file() {
    key F3
    wait_for "Deschide fisier"
    key End BSpace BSpace BSpace
    type_text "$1"
    key Enter
    wait_gone "Deschide fisier"
}

printf 'linia unu\n' >"$WORK_DIR/p.psc"
start_workbench xterm-256color

desktop=$(printf '░%.0s' $(seq 1 80))
for row in 2 13 24; do wait_line "$row" "$desktop"; done

# "Schimba directorul..." brings its dialog.
key M-f c
wait_for "Directoare"
key Escape
wait_gone "Directoare"

key M-f n
wait_for "Untitled"
[[ "$(line 2)" == ╔*Untitled*╗ && "$(line 24)" == ╚*╝ ]] || fail "the new window does not cover the desktop"

open_file p.psc
wait_for "/p.psc ═"
[[ "$(line 2)" == ╔*/p.psc*╗ && "$(line 24)" == ╚*╝ ]] || fail "the opened window does not cover the desktop"
open_file p.psc
type_text "X"
wait_for "║Xlinia unu"

key M-v i
wait_count "p.psc" 2
wait_count "Untitled" 1
wait_count "Xlinia unu" 1
wait_count "│linia unu" 1

key M-v a
settle
[[ "$(line 2)" == ┌* && "$(line 3)" == │┌* && "$(line 4)" == ││╔* ]] || fail "the windows are not cascaded"

key F5
wait_for "[↕]"
[[ "$(line 2)" == ╔*/p.psc*╗ ]] || fail "zoom does not cover the desktop"

before=$(line 2)
key F6
wait_while "F6 did not bring another window forward" line_is 2 "$before"

# Bring the untitled window forward and close it: it is unmodified, nothing is asked.
for _ in 1 2 3; do
    [[ "$(line 2)" == ╔*Untitled* ]] && break
    key F6
    sleep 0.3
done
wait_for "═ Untitled ═"
key M-F3
wait_count "Untitled" 0

# The clipboard window: shown from the Edit menu, hidden again by Alt-F3.
key M-e
wait_for "Arata din clipboard"
key Down Down Down Down Enter
wait_for "Clipboard"
key M-F3
wait_gone "Clipboard"

key M-x
wait_for "p.psc a fost modificat. Salvati?"
key Escape
wait_gone "a fost modificat"
settle
screen | grep -qF "workbench ended" && fail "Cancel did not keep the workbench running"
key M-x
wait_for "p.psc a fost modificat. Salvati?"
key n
wait_ended
[[ "$(cat "$WORK_DIR/p.psc")" == "linia unu" ]] || fail "answering No changed the file"

# Files named at start: one that does not exist yet opens empty under its name;
# one that cannot be read is reported and opens nothing.
mkdir "$WORK_DIR/folder"
start_workbench xterm-256color nou.psc folder
wait_for "Eroare la citirea fisierului"
key Enter
wait_gone "Eroare la citirea fisierului"
wait_for "/nou.psc ═"
wait_count "folder" 0
key M-x
wait_ended
