# The open dialog and the change-directory dialog in a real terminal: every
# file listed (names without a dot too), folders entered, the name typed or
# picked opened, the open history, and the current folder changed.
source "$(dirname "$0")/tmux_harness.bash"

mkdir "$WORK_DIR/sub"
printf 'start\r\nstop\r\n' >"$WORK_DIR/PROG.PSC"
printf 'citeste-ma\r\n' >"$WORK_DIR/README"
printf 'interior\r\n' >"$WORK_DIR/sub/inner.psc"
start_workbench xterm-256color

open_dialog() {
    key F3
    wait_for "Deschide fisier"
}

# The dialog lists folders first, then every file; the input starts with the wildcard.
open_dialog
expect_box 3 15 <<'BOX'
┌──────────────────────────────────────────────────┐
│                                                  │
│  Nume                                            │
│   *.*                            ▐↓▌   Deschide ▄│
│                                       ▀▀▀▀▀▀▀▀▀▀▀│
│  Fisiere                                         │
│  ┌─────────────────────────────────┐   Renunta  ▄│
│  │ ../                             │  ▀▀▀▀▀▀▀▀▀▀▀│
│  │ sub/                            │             │
│  │ PROG.PSC                        │             │
│  │ README                          │             │
BOX
wait_for "$WORK_DIR/*.*"

# A name typed opens that file.
key BSpace BSpace BSpace
type_text "README"
key Enter
wait_gone "Deschide fisier"
wait_for "$WORK_DIR/README"
wait_for "citeste-ma"

# Esc opens nothing; the name typed is in the history.
open_dialog
key Down
expect_box 8 18 <<<"│ README                          │"
key Escape
expect_box 8 18 <<<"Fisiere"
key Escape
wait_gone "Deschide fisier"

# Picking in the list: a folder is entered, a file is opened.
open_dialog
key Tab Down
expect_box 6 19 <<<"sub/ "
key Enter
wait_for "$WORK_DIR/sub/*.*"
key Down Enter
wait_gone "Deschide fisier"
wait_for "$WORK_DIR/sub/inner.psc"
wait_for "interior"

# The change-directory dialog makes the folder picked the current one.
key M-f c
wait_for "Schimba directorul"
expect_box 8 20 <<<"$WORK_DIR "
key Tab Down Enter
expect_box 8 20 <<<"$WORK_DIR/sub "
key M-a
wait_gone "Schimba directorul"
open_dialog
wait_for "$WORK_DIR/sub/*.*"
key Escape
wait_gone "Deschide fisier"
echo PASS
