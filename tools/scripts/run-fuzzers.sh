#!/usr/bin/env bash
# Runs every fuzz target on its seed corpus for FUZZ_SECONDS (default 10); a
# crash, hang or leak fails. Without FUZZ_WORKERS the targets run all at once,
# one process each; with it, one after another, each on that many processes.
# At the end each target's executions are shown.
set -euo pipefail
dir=$(cd "${1:?fuzz build folder}" && pwd) # absolute: the targets run from a work folder
seconds=${FUZZ_SECONDS:-10}
workers=${FUZZ_WORKERS:-1}
together=$([ -z "${FUZZ_WORKERS:-}" ] && echo yes || echo no)
src=$(cd "$(dirname "$0")/../.." && pwd)
shopt -s nullglob
targets=("$dir"/fuzz/fuzz_*)
[ ${#targets[@]} -eq 0 ] && { echo "fuzz: no targets"; exit 0; }

# The longest input worth trying: a little over the largest seed of the format.
max_len() {
    case $1 in
    battle) echo 4096 ;;
    map) echo 2048 ;;
    oob) echo 2048 ;;
    params) echo 8192 ;;
    main_ai) echo 512 ;;
    unit_text) echo 256 ;;
    bmp) echo 2048 ;;
    *) echo 4096 ;;
    esac
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Runs one target; its exit code goes to NAME.rc, its output to NAME.log.
run_target() {
    local t=$1 name=$2 code=0 parallel=() seeds=()
    mkdir -p "$work/$name"
    [ -d "$src/fuzz/corpus/$name" ] && seeds=("$src/fuzz/corpus/$name")
    [ "$workers" -gt 1 ] && parallel=(-fork="$workers")
    ( cd "$work" && "$t" "${parallel[@]}" -max_total_time="$seconds" -max_len="$(max_len "$name")" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$name/" \
        "$work/$name" "${seeds[@]}" ) >"$work/$name.log" 2>&1 || code=$?
    echo "$code" >"$work/$name.rc"
}
names=()
for t in "${targets[@]}"; do
    name=$(basename "$t"); name=${name#fuzz_}
    names+=("$name")
    if [ "$together" = yes ]; then run_target "$t" "$name" & else run_target "$t" "$name"; fi
done
wait

# Executions and executions per second from a target's log.
figures() {
    local log=$1 runs rate
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    if [ -z "$runs" ]; then # fork mode reports running totals and the time only
        local last time
        last=$(grep -E '^#[0-9]+:.* time: [0-9]+s' "$log" | tail -n 1)
        runs=$(sed -n 's/^#\([0-9][0-9]*\):.*/\1/p' <<<"$last")
        time=$(sed -n 's/.* time: \([0-9][0-9]*\)s.*/\1/p' <<<"$last")
        [ -n "$runs" ] && [ -n "$time" ] && rate=$((runs / (time > 0 ? time : 1)))
    fi
    echo "${runs:-?} executions, ${rate:-?} per second"
}

failed=0
for name in "${names[@]}"; do
    if [ "$(cat "$work/$name.rc")" = 0 ]; then
        echo "fuzz $name: ok ($(figures "$work/$name.log") on $workers worker(s))"
    else
        echo "fuzz $name: FAILED"; tail -n 40 "$work/$name.log"; failed=1
        # Keep the input that failed, and show it, so the fault can be replayed.
        mkdir -p "$dir/crashes/$name"
        for a in "$work/$name"/crash-* "$work/$name"/timeout-* "$work/$name"/oom-* "$work/$name"/leak-*; do
            [ -f "$a" ] || continue
            cp "$a" "$dir/crashes/$name/"
            echo "input kept as $dir/crashes/$name/$(basename "$a") (base64 below)"
            base64 "$a" | head -c 20000; echo
        done
    fi
done
exit $failed
