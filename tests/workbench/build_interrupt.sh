# Ctrl+C stops the student's program, not the workbench; at the pause it is a
# key like any other, and the workbench comes back with its windows.
source "$(dirname "$0")/build_common.bash"

W=$WORK_DIR
printf 'int n\r\nstart\r\n\tscrie "numar: "\r\n\tciteste n\r\n\tscrie "dublu=", n * 2, "\\n"\r\nstop\r\n' >"$W/dublu.psc"
cp "$MIRTAL_SOURCE_DIR/examples/proiect.ini" "$W/"
start_workbench xterm-256color dublu.psc
wait_for "$W/dublu.psc ═"

key C-F9
yes_to "Translatez fisierul '$W/dublu.psc' ?"
after_pause
no_to "Deschid fisierul '$W/dublu.msg' ?"
yes_to "Deschid fisierul '$W/dublu.c' ?"
yes_to "Compilez fisierul '$W/dublu.c' ?"
wait_program "$W/dublu"
wait_for "$PAUSE_TEXT"
key x
wait_for "numar:"
key C-c
wait_for "Programul s-a oprit: oprit cu Ctrl+C"
wait_for "$PAUSE_TEXT"
key C-c
wait_for "F10 Menu"
wait_for "$W/dublu.c ═"

# The workbench still answers: the program runs again, reading a number.
key C-F9
no_to "Compilez fisierul '$W/dublu.c' ?"
wait_for "numar:"
type_text "21"
key Enter
wait_for "dublu=42"
after_pause
wait_for "$W/dublu.c ═"
echo "PASS"
