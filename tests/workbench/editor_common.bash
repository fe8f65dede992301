# Helpers for the editor's terminal tests: the workbench runs in a private tmux
# server of fixed size, keys go in one at a time, and every wait polls the
# screen or a file until the expected state appears (or a timeout fails the test).

set -u
export LC_ALL=C.UTF-8

WORKBENCH=${WORKBENCH:-${MIRTAL_BINARY_DIR:?MIRTAL_BINARY_DIR is not set}/workbench/workbench}
SOCKET="editor-test-$$-$RANDOM"
WORKDIR=$(mktemp -d)
# The workbench keeps copies and backups that find no room beside their file here.
export XDG_STATE_HOME="$WORKDIR/.state"
TIMEOUT=${EDITOR_TEST_TIMEOUT:-30}   # generous: the sanitizer build under a parallel test run is slow

cleanup() {
    tmux -L "$SOCKET" kill-server 2>/dev/null
    rm -rf "$WORKDIR"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "---- screen ----" >&2
    tmux -L "$SOCKET" capture-pane -p >&2 2>/dev/null
    exit 1
}

# start_workbench TERM FILE: runs the workbench on FILE with tmux's default-terminal set to TERM.
start_workbench() {
    tmux -L "$SOCKET" kill-server 2>/dev/null
    SOCKET="editor-test-$$-$RANDOM"
    tmux -L "$SOCKET" -f /dev/null start-server \; \
        set-option -g default-terminal "$1" \; \
        new-session -d -x 80 -y 25 -c "$WORKDIR" \
        "env LANG=C.UTF-8 '$WORKBENCH' '$2'; sleep 30" ||
        fail "tmux could not start"
}

screen() {
    tmux -L "$SOCKET" capture-pane -p
}

# wait_for TEXT: until the screen shows TEXT.
wait_for() {
    local deadline=$((SECONDS + TIMEOUT))
    while ! screen | grep -qF -- "$1"; do
        ((SECONDS < deadline)) || fail "the screen never showed '$1'"
        sleep 0.05
    done
}

# text_line N: the text of screen row N (1-based) inside a full-width window's
# frame, trailing blanks removed.
text_line() {
    local line
    line=$(screen | sed -n "${1}p")
    line=${line:1:78}
    printf '%s' "${line%"${line##*[![:space:]]}"}"
}

# wait_for_line N TEXT: until the text of screen row N is exactly TEXT.
wait_for_line() {
    local deadline=$((SECONDS + TIMEOUT))
    while [[ "$(text_line "$1")" != "$2" ]]; do
        ((SECONDS < deadline)) || fail "row $1 never became '$2' (it shows '$(text_line "$1")')"
        sleep 0.05
    done
}

# wait_gone TEXT: until the screen no longer shows TEXT.
wait_gone() {
    local deadline=$((SECONDS + TIMEOUT))
    while screen | grep -qF -- "$1"; do
        ((SECONDS < deadline)) || fail "the screen still shows '$1'"
        sleep 0.05
    done
}

# wait_for_row N REGEX: until screen row N (1-based) matches the extended REGEX.
wait_for_row() {
    local deadline=$((SECONDS + TIMEOUT))
    while ! screen | sed -n "${1}p" | grep -qE -- "$2"; do
        ((SECONDS < deadline)) || fail "row $1 never matched '$2'"
        sleep 0.05
    done
}

# keys KEY...: sends tmux key names one call at a time.
keys() {
    local key
    for key in "$@"; do
        tmux -L "$SOCKET" send-keys "$key"
        sleep 0.03
    done
}

# type_text TEXT: sends TEXT literally.
type_text() {
    tmux -L "$SOCKET" send-keys -l -- "$1"
}

# wait_for_bytes FILE PRINTF-FORMAT: until FILE holds exactly those bytes.
wait_for_bytes() {
    local expected="$WORKDIR/.expected"
    printf "$2" >"$expected"
    local deadline=$((SECONDS + TIMEOUT))
    while ! cmp -s "$1" "$expected"; do
        if ((SECONDS >= deadline)); then
            echo "---- expected ----" >&2
            od -c "$expected" >&2
            echo "---- actual ----" >&2
            od -c "$1" >&2
            fail "$1 does not hold the expected bytes"
        fi
        sleep 0.05
    done
}

# The editor window's indicator on its bottom border: " LINE:COLUMN ".
wait_for_position() {
    wait_for " $1 "
}
