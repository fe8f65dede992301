# The mouse: a click on a status line item sends its command (nothing while it
# is disabled), a click on a menu title pulls the menu down, one on an item runs it;
# and a terminal that grows.
source "$(dirname "$0")/tmux_harness.bash"

start_workbench xterm-256color

click 4 25 # "F2 Salveaza": disabled with no window
settle
screen | grep -qF "Salveaza fisierul" && fail "a disabled status item ran its command"

click 17 25 # "F3 Deschide"
wait_for "Deschide fisier"
key Escape
wait_gone "Deschide fisier"

click 3 1 # "Fisiere"
wait_for "Schimba directorul"
click 4 4 # "Nou"
wait_gone "Schimba directorul"
wait_for "Untitled"

click 76 25 # "F10 Menu"
key Down
wait_for "Schimba directorul"
key Escape
wait_gone "Schimba directorul"

# A larger terminal: the window that filled the desktop fills it still, and
# with the window closed the desktop shows its pattern over the new part.
resize 100 30
wait_until "the window does not fill the larger desktop" row_matches 29 '^╚.*╝ *$'
[[ "$(line 2)" == ╔*Untitled*╗ ]] || fail "the window's top is not at the desktop's top"
key M-F3
wait_gone "Untitled"
wait_line 29 "$(printf '░%.0s' $(seq 1 100))"
wait_line 30 " F2 Salveaza  F3 Deschide  Alt-F3 Inchide  F5 Zoom  F6 Urmatoarea  F10 Menu"

key M-x
wait_ended
