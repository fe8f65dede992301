# The harness of every test that drives the workbench in a real terminal
# (tmux). Each test gets its own tmux server, an 80x25 window and a temporary
# folder, $WORK_DIR. The verbs: start_workbench, key, type_text, click, resize;
# the screen as screen, line and text_line, a row's colours as read_colours;
# waits for text (wait_for, wait_gone, wait_line, wait_for_line, wait_for_row,
# wait_for_position, wait_for_selected, help_title), for files (wait_file, wait_for_bytes) and for
# the end (wait_ended); answers to boxes (yes_to, no_to, ok_to) and the help
# closed (close_help); checks of a file (holds) and of the terminal left
# behind (expect_terminal_given_back); stop_server.
# Every wait polls until its state appears or $TIMEOUT seconds fail the test;
# wait_until and wait_while poll any command so.

export LC_ALL=C.UTF-8
WORKBENCH=${WORKBENCH:-$MIRTAL_BINARY_DIR/workbench/workbench}
SOCKET="wb-$(basename "$0" .sh)-$$"
WORK_DIR=$(mktemp -d)
# The workbench keeps copies and backups that find no room beside their file here.
export XDG_STATE_HOME="$WORK_DIR/.state"
TIMEOUT=${TIMEOUT:-30}   # generous: the sanitizer build under a parallel test run is slow

# stop_server: ends the tmux server and waits for the workbench in it, which
# may still write its copies of unsaved work into $WORK_DIR on the hangup.
stop_server() {
    local pid
    pid=$(workbench_pid 2>/dev/null) || true
    tmux -L "$SOCKET" kill-server 2>/dev/null || true
    [[ -z "$pid" ]] && return 0
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
}

cleanup() {
    stop_server
    rm -rf "$WORK_DIR"
}
trap cleanup EXIT

# start_workbench TERM [ARGS...]: runs the workbench in $WORK_DIR; the pane
# shows "workbench ended" and its exit status when it exits, then waits (with $THEN_SHELL set, an
# interactive /bin/sh takes the pane instead). The window is 80x25, or $WINDOW_SIZE (as 80x1).
start_workbench() {
    local term=$1
    shift
    stop_server
    # A fresh server for each start: a new session on a server that is still
    # shutting down fails with "server exited unexpectedly".
    STARTS=$((${STARTS:-0} + 1))
    SOCKET="wb-$(basename "$0" .sh)-$$-$STARTS"
    local args=""
    local arg
    for arg in "$@"; do args+=" $(printf '%q' "$arg")"; done
    # The interpreter of the DOS shell: $TEST_COMSPEC when set, else /bin/sh through SHELL.
    # The locale: $TEST_LOCALE when set, else C.UTF-8.
    local locale=${TEST_LOCALE:-C.UTF-8}
    local comspec="unset COMSPEC"
    [[ -n "${TEST_COMSPEC:-}" ]] && comspec="export COMSPEC=$(printf '%q' "$TEST_COMSPEC")"
    local after="sleep 600"
    [[ -n "${THEN_SHELL:-}" ]] && after="exec /bin/sh"
    local size=${WINDOW_SIZE:-80x25}
    tmux -L "$SOCKET" -f /dev/null new-session -d -x "${size%x*}" -y "${size#*x}" -e TERM="$term" \
        -e SHELL=/bin/sh -e PS1='$ ' \
        -e LC_ALL="$locale" -e LANG="$locale" \
        "export TERM=$(printf '%q' "$term") && cd $(printf '%q' "$WORK_DIR") && $comspec && $(printf '%q' "$WORKBENCH")$args; echo \"workbench ended \$?\"; $after"
    wait_for "F10 Menu"
}

screen() { tmux -L "$SOCKET" capture-pane -p; }
# resize COLUMNS ROWS: the terminal takes that size.
resize() { tmux -L "$SOCKET" resize-window -x "$1" -y "$2"; }
# pane_flag NAME: a tmux pane flag such as cursor_flag, alternate_on, mouse_any_flag.
pane_flag() { tmux -L "$SOCKET" display-message -p "#{$1}"; }
colour_screen() { tmux -L "$SOCKET" capture-pane -p -e; }

# read_colours N: ROW_TEXT gets the text of screen row N, ROW_FG and ROW_BG the
# foreground and background colour codes of each of its characters (39 and 49
# for the defaults). The capture writes a colour only where it changes, so the
# rows above count too.
read_colours() {
    local raw row=0 wanted=$1
    local fg=39 bg=49 i j code codes
    while IFS= read -r raw; do
        row=$((row + 1))
        ROW_TEXT="" ROW_FG=() ROW_BG=()
        i=0
        while ((i < ${#raw})); do
            if [[ ${raw:i:2} == $'\e[' ]]; then
                j=$((i + 2))
                while [[ ${raw:j:1} != m && j -lt ${#raw} ]]; do j=$((j + 1)); done
                codes=${raw:i+2:j-i-2}
                for code in ${codes//;/ }; do
                    [[ $code =~ ^(3[0-79]|9[0-7])$ ]] && fg=$code
                    [[ $code =~ ^(4[0-79]|10[0-7])$ ]] && bg=$code
                    [[ $code == 0 ]] && fg=39 bg=49
                done
                i=$((j + 1))
                continue
            fi
            ROW_TEXT+=${raw:i:1}
            ROW_FG+=("$fg")
            ROW_BG+=("$bg")
            i=$((i + 1))
        done
        ((row == wanted)) && return 0
    done < <(colour_screen)
}

# line N: the Nth line of the screen (1-based), trailing blanks removed.
line() { screen | sed -n "${1}p" | sed 's/[[:space:]]*$//'; }

# expect_box ROW COL: the lines read from stdin must stand on the screen from
# line ROW on, each starting at column COL.
expect_box() {
    local row=$1 col=$2
    local expected
    while IFS= read -r expected; do
        wait_until --report box_line_differs box_line_is "$row" "$col" "$expected"
        row=$((row + 1))
    done
}

# box_text ROW COL LENGTH: the LENGTH characters of screen row ROW from column COL on.
box_text() {
    local row
    row=$(screen | sed -n "${1}p")
    printf '%s' "${row:$2-1:$3}"
}
# box_line_is ROW COL TEXT: TEXT stands on screen row ROW from column COL on, now.
box_line_is() { [[ "$(box_text "$1" "$2" "${#3}")" == "$3" ]]; }
box_line_differs() { echo "line $1 from column $2 is '$(box_text "$1" "$2" "${#3}")', expected '$3'"; }

fail() {
    echo "FAIL: $*"
    if tmux -L "$SOCKET" has-session 2>/dev/null; then
        echo "---- screen ----"
        screen
    fi
    exit 1
}

# key KEY...: sends each key (a tmux key name) on its own, letting the program
# read it alone; $KEY_PAUSE seconds apart (a test that never moves the focus
# between keys may choose a shorter pause).
key() {
    local k
    for k in "$@"; do
        tmux -L "$SOCKET" send-keys "$k"
        sleep "${KEY_PAUSE:-0.2}"
    done
}

# click COLUMN ROW: a left click (press and release) as an xterm reports it.
click() {
    tmux -L "$SOCKET" send-keys -l $'\e'"[<0;$1;$2M"
    sleep 0.1
    tmux -L "$SOCKET" send-keys -l $'\e'"[<0;$1;$2m"
    sleep 0.2
}

# type_text TEXT: sends the text literally.
type_text() {
    tmux -L "$SOCKET" send-keys -l "$1"
    sleep 0.2
}

# wait_until MESSAGE COMMAND [ARGS...]: runs COMMAND with ARGS until it
# succeeds; when it has not within $TIMEOUT seconds, the test fails with MESSAGE.
# With --report REPORT in place of MESSAGE, the message is what the command
# REPORT prints then, called with the same ARGS, so that it can tell what was
# there instead (what it writes to stderr comes before the failure).
# wait_while takes the same words and runs COMMAND until it fails.
wait_until() { poll_for succeeds "$@"; }
wait_while() { poll_for fails "$@"; }

# poll_for OUTCOME MESSAGE|--report REPORT COMMAND [ARGS...]: the loop of
# wait_until (OUTCOME "succeeds") and wait_while (OUTCOME "fails").
poll_for() {
    local outcome=$1 message=$2 report=""
    shift 2
    if [[ $message == --report ]]; then
        report=$1
        shift
    fi
    local deadline=$((SECONDS + TIMEOUT))
    until has_outcome "$outcome" "$@"; do
        if ((SECONDS >= deadline)); then
            [[ -n "$report" ]] && message=$("$report" "${@:2}")
            fail "$message"
        fi
        sleep 0.1
    done
}

# has_outcome OUTCOME COMMAND [ARGS...]: COMMAND, run now, succeeds or fails as OUTCOME says.
has_outcome() {
    local outcome=$1
    shift
    if "$@"; then [[ $outcome == succeeds ]]; else [[ $outcome == fails ]]; fi
}

# screen_shows TEXT: the screen shows TEXT now; screen_matches REGEX: some
# line of it matches the extended REGEX now.
screen_shows() { screen | grep -qF -- "$1"; }
screen_matches() { screen | grep -qE -- "$1"; }

# wait_for TEXT: waits until the screen shows TEXT.
wait_for() { wait_until "timed out waiting for: $1" screen_shows "$1"; }

# wait_gone TEXT: waits until the screen no longer shows TEXT.
wait_gone() { wait_while "still showing: $1" screen_shows "$1"; }

# line_is N TEXT: line N is exactly TEXT now (trailing blanks ignored).
line_is() { [[ "$(line "$1")" == "$2" ]]; }
line_differs() { echo "line $1 is '$(line "$1")', expected '$2'"; }

# wait_line N TEXT: waits until line N is exactly TEXT (trailing blanks ignored).
wait_line() { wait_until --report line_differs line_is "$1" "$2"; }

# expect_lines FIRST: the lines from FIRST on must be the lines read from stdin.
expect_lines() {
    local n=$1
    local expected
    while IFS= read -r expected; do
        wait_line "$n" "$expected"
        n=$((n + 1))
    done
}

# settle: waits until two captures a moment apart agree.
settle() {
    local before after
    before=$(screen)
    for _ in $(seq 1 30); do
        sleep 0.15
        after=$(screen)
        [[ "$before" == "$after" ]] && return 0
        before=$after
    done
}

wait_ended() { wait_for "workbench ended"; }

# workbench_pid: the process id of the workbench running in the pane.
workbench_pid() {
    pgrep -P "$(tmux -L "$SOCKET" display-message -p '#{pane_pid}')" -x workbench
}

# wait_file FILE: waits until FILE exists.
wait_file() { wait_until "no file '$1'" test -e "$1"; }

# text_line N: the text of screen row N (1-based) inside a full-width window's
# frame, trailing blanks removed.
text_line() {
    local row
    row=$(screen | sed -n "${1}p")
    row=${row:1:78}
    printf '%s' "${row%"${row##*[![:space:]]}"}"
}

# text_line_is N TEXT: the text of screen row N is exactly TEXT now.
text_line_is() { [[ "$(text_line "$1")" == "$2" ]]; }
text_line_differs() { echo "row $1 never became '$2' (it shows '$(text_line "$1")')"; }

# wait_for_line N TEXT: until the text of screen row N is exactly TEXT.
wait_for_line() { wait_until --report text_line_differs text_line_is "$1" "$2"; }

# row_matches N REGEX: screen row N (1-based) matches the extended REGEX now.
row_matches() { screen | sed -n "${1}p" | grep -qE -- "$2"; }

# wait_for_row N REGEX: until screen row N (1-based) matches the extended REGEX.
wait_for_row() { wait_until "row $1 never matched '$2'" row_matches "$1" "$2"; }

# wait_for_bytes FILE PRINTF-FORMAT: until FILE holds exactly those bytes.
wait_for_bytes() {
    local expected="$WORK_DIR/.expected"
    printf "$2" >"$expected"
    wait_until --report bytes_differ same_bytes "$1" "$expected"
}

# same_bytes FILE EXPECTED: FILE holds the bytes of the file EXPECTED.
same_bytes() { cmp -s "$1" "$2"; }
# bytes_differ FILE EXPECTED: shows both files' bytes and says which differs.
bytes_differ() {
    {
        echo "---- expected ----"
        od -c "$2"
        echo "---- actual ----"
        od -c "$1"
    } >&2
    echo "$1 does not hold the expected bytes"
}

# wait_for_position LINE:COLUMN: the editor window's indicator on its bottom border.
wait_for_position() {
    wait_for " $1 "
}

# The selection's colours (blue on light grey) as tmux writes them.
SELECTED=$'\e[34m\e[47m'

# shows_selected ROW TEXT: screen row ROW shows TEXT in the selection's colours now.
shows_selected() { colour_screen | sed -n "${1}p" | grep -qF -- "$SELECTED$2"; }

# wait_for_selected ROW TEXT: until screen row ROW shows TEXT in the selection's colours.
wait_for_selected() { wait_until "row $1 never showed '$2' selected" shows_selected "$1" "$2"; }

# yes_to TEXT: waits for the box showing TEXT and answers with its first button
# (Enter); no_to with the second (Tab, Enter); ok_to closes an information box.
yes_to() { wait_for "$1"; key Enter; wait_gone "$1"; }
no_to() { wait_for "$1"; key Tab Enter; wait_gone "$1"; }
ok_to() { yes_to "$1"; }

# help_title TITLE: waits until the help window is open with this title in its top border.
help_title() { wait_for "═ $1 ═"; }

# close_help: waits for the help window and closes it with Esc.
close_help() {
    wait_for "Esc-inchide"
    key Escape
    wait_gone "Esc-inchide"
}

# holds FILE TEXT: FILE's bytes are exactly TEXT, now.
holds() { [[ "$(cat "$1" 2>/dev/null; printf x)" == "${2}x" ]]; }

# expect_terminal_given_back WHAT: the pane's terminal is as the workbench found
# it: the normal screen, the cursor shown, no mouse reports.
expect_terminal_given_back() {
    [[ $(pane_flag alternate_on) == 0 ]] || fail "$1: still on the alternate screen"
    [[ $(pane_flag cursor_flag) == 1 ]] || fail "$1: the cursor stays hidden"
    [[ $(pane_flag mouse_any_flag) == 0 ]] || fail "$1: the mouse is still reported"
}

TERMS=(xterm-256color screen-256color)
