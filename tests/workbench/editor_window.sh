# The editor window itself: moving and resizing from the keyboard (Ctrl+F5,
# arrows move, Shift+arrows resize, Enter keeps, Esc restores), zoom (F5), the
# overwrite mark, the titles of untitled and clipboard windows, and the save
# question on closing.
source "$(dirname "$0")/editor_common.bash"

for term in xterm-256color screen-256color; do
    file="$WORKDIR/win-$term.psc"
    printf 'aaa\r\n' >"$file"
    start_workbench "$term" "$file"
    wait_for "win-$term.psc"
    wait_for_row 2 '^╔═\[■\]═+ .*win-.*═\[↑\]═╗$'

    # Three rows lower and ten columns narrower, then one row down and two columns right.
    keys C-F5 S-Up S-Up S-Up S-Left S-Left S-Left S-Left S-Left S-Left S-Left S-Left S-Left S-Left
    keys Down Right Right Enter
    wait_for_row 3 '^░░╔═\[■\]═+ .*═\[↑\]═╗░{8}$'
    wait_for_row 22 '^░░╚═ 1:1 ═+◄ +►═╝░{8}$'
    wait_for_row 23 '^░{80}$'

    # Esc ends the keyboard mode and puts the window back.
    keys C-F5 Right Right Down Escape
    wait_for_row 3 '^░░╔═\[■\]'
    # Typing still reaches the editor.
    type_text "b"
    wait_for_position 1:2

    # Ins switches to overwriting, which the bottom border shows.
    keys IC
    wait_for_row 22 '^░░╚═\* 1:2 Supr ═+◄'
    keys IC
    wait_gone "Supr"

    # F5 zooms to the whole desktop and back.
    keys F5
    wait_for_row 2 '^╔═\[■\]═+ .*═\[↕\]═╗$'
    keys F5
    wait_for_row 3 '^░░╔═\[■\]═+ .*═\[↑\]═╗░{8}$'

    # The clipboard's window shows what was copied, under its own title.
    keys Home S-End C-IC M-e Down Down Down Down Enter
    wait_for " Clipboard "
    wait_for_line 3 "baaa"
    keys M-F3
    wait_for "win-$term.psc"

    # A new window is untitled.
    keys M-f n
    wait_for " Untitled "
    type_text "u"
    keys M-F3
    wait_for "Salvati acest fisier 'Untitled'?"
    keys Tab Enter
    wait_for_row 3 '^░░╔═\[■\]═+ .*win-'
    # The keys go to the window left in front.
    keys End
    type_text "d"
    wait_for_row 4 '^░░║baaad '
    keys BSpace

    # Closing a modified window asks; Esc keeps it open, Yes saves and closes.
    keys M-F3
    wait_for "win-$term.psc a fost modificat. Salvati?"
    keys Escape
    wait_for_row 3 '^░░╔═\[■\]═+ .*win-'
    keys End
    type_text "c"
    wait_for_row 4 '^░░║baaac '
    keys M-F3
    wait_for "a fost modificat. Salvati?"
    keys Enter
    wait_for_bytes "$file" 'baaac\r\n'
    wait_for_row 3 '^░{80}$'
done
echo PASS
