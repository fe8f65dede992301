# Every dialog of the workbench stays usable on small terminals: where it fits
# (80x24, 80x16) its frame, its first and last controls and its buttons stand
# on the screen together; where it cannot (64x14, and 52x9, the narrowest
# terminal that holds the widest dialog and the lowest that shows a box's
# frame, a line of its text and its buttons), its frame stays on the desktop and
# Tab brings every part of it into view in turn; a box's text scrolls with the
# arrow keys. Esc closes it at every size, and a dialog open while the terminal
# changes size fits itself again.
source "$(dirname "$0")/tmux_harness.bash"

printf 'start\r\nstop\r\n' >"$WORK_DIR/p.psc"

TOP_FRAME='┌─{10,}┐'
BOTTOM_FRAME='└─{10,}┘'

# The dialogs: how to open one, a text only it shows, its first and its last
# button (extended regular expressions).
DIALOGS=(
    "F3|Deschide fisier|Deschide +▄|Renunta +▄"
    "M-f a|Salveaza fisierul in|Gata +▄|Renunta +▄"
    "M-f c|Schimba directorul|Gata +▄|Renunta +▄"
    "C-f|Textul cautat|Gata +▄|Renunta +▄"
    "C-r|Inlocuieste |Gata +▄|Renunta +▄"
    "M-0|/p.psc │|Gata +▄|Renunta +▄"
    "M-d t|Tabel de urmarire|Gata +▄|Renunta +▄"
    "M-h a|Informatie|OK +▄|OK +▄"
)

shows() { screen | sed -n "2,$(($1 - 1))p" | grep -qE -- "$2"; }

# resize_to WIDTH HEIGHT: the terminal takes that size and the workbench has drawn it.
resize_to() {
    resize "$1" "$2"
    wait_until "the status line is not on line $2" row_matches "$2" '^ F2 Salveaza'
    settle
}

# open_dialog KEYS MARKER: opens a dialog and waits for it.
open_dialog() {
    local keys
    read -r -a keys <<<"$1"
    key "${keys[@]}"
    wait_for "$2"
    settle
}

# wait_closed HEIGHT: no dialog's frame is left on the desktop (the text that
# named the dialog may have scrolled out of view before it closed).
wait_closed() { wait_while "a dialog stays open after Esc" shows "$1" "$TOP_FRAME"; }

# check_whole HEIGHT FIRST LAST WHAT: the whole dialog stands on the desktop.
check_whole() {
    local part
    for part in "$TOP_FRAME" "$BOTTOM_FRAME" "$2" "$3"; do
        shows "$1" "$part" || fail "$4: '$part' is not on the desktop"
    done
}

# check_by_tab HEIGHT FIRST LAST WHAT: the frame's top stays on the desktop and
# Tab, going round the dialog's controls, shows every part of it.
check_by_tab() {
    local seen_bottom="" seen_first="" seen_last=""
    for _ in $(seq 1 12); do
        shows "$1" "$TOP_FRAME" || fail "$4: the frame's top left the desktop"
        shows "$1" "$BOTTOM_FRAME" && seen_bottom=1
        shows "$1" "$2" && seen_first=1
        shows "$1" "$3" && seen_last=1
        [[ -n "$seen_bottom" && -n "$seen_first" && -n "$seen_last" ]] && return 0
        key Tab
        settle
    done
    [[ -n "$seen_bottom" ]] || fail "$4: Tab never shows the frame's bottom"
    [[ -n "$seen_first" ]] || fail "$4: Tab never shows '$2'"
    fail "$4: Tab never shows '$3'"
}

for term in "${TERMS[@]}"; do
    start_workbench "$term" p.psc
    wait_for "/p.psc ═"
    for size in "80 24" "80 16" "64 14" "52 9"; do
        read -r width height <<<"$size"
        resize_to "$width" "$height"
        for dialog in "${DIALOGS[@]}"; do
            IFS='|' read -r keys marker first last <<<"$dialog"
            what="'$marker' at ${width}x${height} ($term)"
            open_dialog "$keys" "$marker"
            if ((height >= 16)); then
                check_whole "$height" "$first" "$last" "$what"
            else
                check_by_tab "$height" "$first" "$last" "$what"
            fi
            key Escape
            wait_closed "$height"
        done
    done

    # A box's text taller than the desktop shows a line at a time at 52x9.
    open_dialog "M-h a" "Informatie"
    shows 9 "PROIECT DE DIPLOMA" || fail "the box's first line is not shown at 52x9 ($term)"
    key Down
    wait_for "Mediu de lucru pentru algoritmi"
    shows 9 "PROIECT DE DIPLOMA" && fail "Down did not scroll the box's text ($term)"
    key End
    wait_for "Versiunea 1.0"
    key Home
    wait_for "PROIECT DE DIPLOMA"
    shows 9 "OK +▄" || fail "the box's button left the desktop as its text scrolled ($term)"
    key Escape
    wait_gone "Informatie"

    # Resized while open: the replace dialog fits itself to each size.
    resize_to 80 24
    open_dialog C-r "Inlocuieste "
    resize_to 64 10
    check_by_tab 10 "Gata +▄" "Renunta +▄" "the replace dialog resized to 64x10 ($term)"
    resize_to 80 24
    check_whole 24 "Textul cautat" "Renunta +▄" "the replace dialog resized back to 80x24 ($term)"
    shows 24 "Avertizeaza inlocuirea" || fail "the replace dialog lost a control at 80x24 ($term)"
    key Escape
    wait_gone "Inlocuieste "
    resize 80 25
    key M-x
    wait_ended
done
echo PASS
