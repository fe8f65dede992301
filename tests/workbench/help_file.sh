# Where the help file comes from, in a real terminal: the current folder first,
# read anew at each request, beside the program otherwise, and the message
# when there is none. The program runs from a copy in a folder of its own, so
# that the help file beside the built program is not found by accident.
source "$(dirname "$0")/tmux_harness.bash"

installed=$(strings "$WORKBENCH" | grep -m1 '/mirtal$' || true)
if [[ -n "$installed" && -e "$installed/MIRTAL.HLP" ]]; then
    echo "help file: skipped, a help file is installed in $installed"
    exit 0
fi
mkdir -p "$WORK_DIR/bin"
cp "$WORKBENCH" "$WORK_DIR/bin/workbench"
WORKBENCH="$WORK_DIR/bin/workbench"
printf 'start\r\nstop\r\n' > "$WORK_DIR/prog.psc"

start_workbench xterm-256color prog.psc

# No help file anywhere.
key F1
wait_for "Lipseste fisierul de Help"
key Enter
wait_gone "Lipseste fisierul de Help"
key S-F1
# The reduced table has no topic for start: its message comes first.
if grep -q '^MIRTAL_REDUCED_HELP:BOOL=ON' "$MIRTAL_BINARY_DIR/CMakeCache.txt" 2>/dev/null; then
    wait_for "Nu exista help ptr acest cuvint"
    key Enter
fi
wait_for "Lipseste fisierul de Help"
key Enter
wait_gone "Lipseste fisierul de Help"

# One in the current folder, changed between two requests.
printf '.topic 1 Primul text\r\nUnu.\r\n' > "$WORK_DIR/MIRTAL.HLP"
key F1
help_title "Primul text"
close_help
printf '.topic 1 Al doilea text\r\nDoi.\r\n' > "$WORK_DIR/MIRTAL.HLP"
key F1
help_title "Al doilea text"
close_help

# A topic the file lacks still opens a window.
printf '.topic 0 Doar cuprinsul\r\n' > "$WORK_DIR/MIRTAL.HLP"
key F1
help_title "Help"
wait_for "Nu exista informatii pentru acest subiect."
close_help

# Beside the program, when the current folder has none.
rm "$WORK_DIR/MIRTAL.HLP"
printf '.topic 1 Langa program\r\nTrei.\r\n' > "$WORK_DIR/bin/MIRTAL.HLP"
key F1
help_title "Langa program"
close_help
rm "$WORK_DIR/bin/MIRTAL.HLP"
key F1
wait_for "Lipseste fisierul de Help"
key Enter
wait_gone "Lipseste fisierul de Help"

# The editor still has the keys.
type_text "Z"
wait_for "Zstart"
key M-x
wait_for "prog.psc"
key n
wait_ended
echo "help file: ok"
