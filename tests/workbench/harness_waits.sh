# The harness's own polling: wait_until and wait_while return once their
# command succeeds (fails), run it again until then, and at the deadline fail
# the test with the message given, or with what the report prints at that time.
source "$(dirname "$0")/tmux_harness.bash"
TIMEOUT=2

# from_third_call, before_third_call: succeed from their third call on, or
# only before it, counting their calls in $calls.
from_third_call() {
    calls=$((calls + 1))
    ((calls >= 3))
}
before_third_call() { ! from_third_call; }

calls=0
wait_until "never succeeded" from_third_call
((calls == 3)) || fail "wait_until ran its command $calls times, not 3"
calls=0
wait_while "never failed" before_third_call
((calls == 3)) || fail "wait_while ran its command $calls times, not 3"

# failing WORDS...: OUTPUT gets the output of WORDS, which must fail the test.
failing() {
    OUTPUT=$("$@") && fail "'$*' did not fail"
}

failing wait_until "no luck" false
[[ $OUTPUT == "FAIL: no luck" ]] || fail "wait_until failed with '$OUTPUT'"
failing wait_while "still there" true
[[ $OUTPUT == "FAIL: still there" ]] || fail "wait_while failed with '$OUTPUT'"

# The report runs when the time is up, with the command's arguments: it sees
# the tries that were made.
tries=0
try() {
    tries=$((tries + 1))
    false
}
tries_made() { echo "$tries tries of '$1'"; }
failing wait_until --report tries_made try "a door"
[[ $OUTPUT =~ ^"FAIL: "([0-9]+)" tries of 'a door'"$ ]] || fail "the report printed '$OUTPUT'"
((BASH_REMATCH[1] >= 1)) || fail "the report was made before the first try: '$OUTPUT'"
echo PASS
