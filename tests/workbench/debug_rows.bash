# The debugger's screen in terminal tests (sourced after tmux_harness.bash): the
# colours of a row of the pseudocode window, and the output window taking the keys.

# row_is ROW MARK: inside the window's frame, every column of screen row ROW has
# the background of MARK (bar: cyan 46, breakpoint: red 41, plain: blue 44).
row_is() {
    local code
    case $2 in
    bar) code=46 ;;
    breakpoint) code=41 ;;
    plain) code=44 ;;
    esac
    read_colours "$1"
    local column
    for ((column = 1; column < 79; ++column)); do
        [[ ${ROW_BG[column]} == "$code" ]] || return 1
    done
}

# wait_row ROW MARK: until row_is ROW MARK; a failure names the row's backgrounds.
wait_row() { wait_until --report row_differs row_is "$1" "$2"; }
row_differs() { echo "row $1 never became $2 (backgrounds: ${ROW_BG[*]:1:78})"; }

# cursor_row: the screen row (1-based) of the terminal's cursor.
cursor_row() { echo $(($(pane_flag cursor_y) + 1)); }

# wait_typing_window: the terminal's cursor stands in the output window (the lower third).
wait_typing_window() { wait_until "the output window did not take the keys" cursor_in_output_window; }
cursor_in_output_window() { (($(pane_flag cursor_y) >= 16)); }
