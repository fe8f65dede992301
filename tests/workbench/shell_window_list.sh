# Telling windows apart: the window list (Alt+0 and "Ferestre..." in the
# Vizualizare menu) shows every window's number and full name and brings the one
# picked forward; two windows on the same file show their numbers in the frame;
# windows that filled the desktop fill it again when the terminal grows back.
source "$(dirname "$0")/tmux_harness.bash"

W=$WORK_DIR
printf 'start\r\nscrie 1\r\nstop\r\n' >"$W/suma.psc"
printf 'nimic\r\n' >"$W/cmmdc.psc"


for term in "${TERMS[@]}"; do
    start_workbench "$term" suma.psc cmmdc.psc suma.psc
    wait_for "$W/suma.psc ═"
    # suma.psc is open twice: its windows carry their numbers, cmmdc.psc's does not.
    [[ "$(line 2)" == *"$W/suma.psc ═"*"═3═[↑]═╗" ]] || fail "the front suma.psc window shows no 3 ($term)"

    key M-0
    wait_for "Ferestre"
    wait_for " 3  $W/suma.psc"
    wait_for " 2  $W/cmmdc.psc"
    wait_for " 1  $W/suma.psc"
    key Down
    key Enter
    wait_gone "Ferestre"
    wait_for "$W/cmmdc.psc ═"
    [[ "$(line 2)" == *"══[↑]═╗" ]] || fail "cmmdc.psc's frame shows a number ($term)"

    # The menu item; Esc leaves the current window current.
    key M-v
    wait_for "Ferestre..."
    screen | grep -q "Ferestre\.\.\. *Alt-0" || fail "the menu item does not show Alt-0 ($term)"
    key f
    wait_for " 1  $W/suma.psc"
    key Escape
    wait_gone "Ferestre"
    wait_for "$W/cmmdc.psc ═"

    # The terminal shrinks and grows back: the windows cover the desktop again.
    resize 50 12
    wait_line 12 " F2 Salveaza  F3 Deschide  Alt-F3 Inchide  F5 Zoom"
    resize 80 25
    wait_for "F10 Menu"
    settle
    for _ in 1 2 3; do
        top=$(line 2)
        [[ ${#top} -eq 80 && "$top" == ╔*╗ && "$(line 24)" == ╚*╝ ]] ||
            fail "a window did not fill the desktop again ($term)"
        key F6
        settle
    done
    key M-x
    wait_ended
done
