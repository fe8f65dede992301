# The editor window itself: moving and resizing from the keyboard (Ctrl+F5,
# arrows move, Shift+arrows resize, Enter keeps, Esc restores), zoom (F5), the
# overwrite mark, the titles of untitled and clipboard windows, and the save
# question on closing.
source "$(dirname "$0")/tmux_harness.bash"
# The keys stay in one editor between waits: they may come quickly.
KEY_PAUSE=0.03

for term in xterm-256color screen-256color; do
    file="$WORK_DIR/win-$term.psc"
    printf 'aaa\r\n' >"$file"
    start_workbench "$term" "$file"
    wait_for "win-$term.psc"
    wait_for_row 2 '^╔═\[■\]═+ .*win-.*═\[↑\]═╗$'

    # Three rows lower and ten columns narrower, then one row down and two columns right.
    key C-F5 S-Up S-Up S-Up S-Left S-Left S-Left S-Left S-Left S-Left S-Left S-Left S-Left S-Left
    key Down Right Right Enter
    wait_for_row 3 '^░░╔═\[■\]═+ .*═\[↑\]═╗░{8}$'
    wait_for_row 22 '^░░╚═ 1:1 ═+◄ +►═╝░{8}$'
    wait_for_row 23 '^░{80}$'

    # Esc ends the keyboard mode and puts the window back.
    key C-F5 Right Right Down Escape
    wait_for_row 3 '^░░╔═\[■\]'
    # Typing still reaches the editor.
    type_text "b"
    wait_for_position 1:2

    # Ins switches to overwriting, which the bottom border shows.
    key IC
    wait_for_row 22 '^░░╚═\* 1:2 Supr ═+◄'
    key IC
    wait_gone "Supr"

    # F5 zooms to the whole desktop and back.
    key F5
    wait_for_row 2 '^╔═\[■\]═+ .*═\[↕\]═╗$'
    key F5
    wait_for_row 3 '^░░╔═\[■\]═+ .*═\[↑\]═╗░{8}$'

    # The clipboard's window shows what was copied, under its own title.
    key Home S-End C-IC M-e Down Down Down Down Enter
    wait_for " Clipboard "
    wait_for_line 3 "baaa"
    key M-F3
    wait_for "win-$term.psc"

    # A new window is untitled.
    key M-f n
    wait_for " Untitled "
    type_text "u"
    key M-F3
    wait_for "Salvati acest fisier 'Untitled'?"
    key Tab Enter
    wait_for_row 3 '^░░╔═\[■\]═+ .*win-'
    # The keys go to the window left in front.
    key End
    type_text "d"
    wait_for_row 4 '^░░║baaad '
    key BSpace

    # Closing a modified window asks; Esc keeps it open, Yes saves and closes.
    key M-F3
    wait_for "win-$term.psc a fost modificat. Salvati?"
    key Escape
    wait_for_row 3 '^░░╔═\[■\]═+ .*win-'
    key End
    type_text "c"
    wait_for_row 4 '^░░║baaac '
    key M-F3
    wait_for "a fost modificat. Salvati?"
    key Enter
    wait_for_bytes "$file" 'baaac\r\n'
    wait_for_row 3 '^░{80}$'
done
echo PASS
