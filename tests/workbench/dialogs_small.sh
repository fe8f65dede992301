# Dialogs on small terminals: at 80x24 the open dialog stands whole on the
# desktop; on a lower terminal its file list gives up lines (it scrolls) so that
# the name, the buttons, the folder line and the frame stay on the screen.
source "$(dirname "$0")/tmux_harness.bash"

printf 'start\r\nstop\r\n' >"$WORK_DIR/p.psc"

for term in "${TERMS[@]}"; do
    start_workbench "$term" p.psc
    wait_for "/p.psc ═"
    for size in "80 24" "80 16" "64 16"; do
        read -r width height <<<"$size"
        resize "$width" "$height"
        wait_until "the status line is not on line $height" row_matches "$height" '^ F2 Salveaza'
        settle
        key F3
        wait_for "Deschide fisier"
        settle
        wait_for "Deschide ▄"
        wait_for "Renunta  ▄"
        wait_for "$WORK_DIR/*.*"
        # The frame's bottom stands above the status line, on the desktop.
        bottom=$(screen | grep -n '└──────────────────────────────────────────────────┘' | tail -1 | cut -d: -f1)
        [[ -n "$bottom" && "$bottom" -lt "$height" ]] || fail "the dialog's frame is cut at ${width}x${height} ($term)"
        screen | grep -qF "│ ../ " || fail "the file list shows no line at ${width}x${height} ($term)"
        key Escape
        wait_gone "Deschide fisier"
    done
    resize 80 25
    key M-x
    wait_ended
done
