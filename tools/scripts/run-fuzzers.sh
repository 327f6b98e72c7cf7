#!/usr/bin/env bash
# Runs every fuzz target briefly on its seed corpus; a crash, hang or leak fails.
set -euo pipefail
dir=$(cd "${1:?fuzz build folder}" && pwd) # absolute: the targets run from a work folder
seconds=${FUZZ_SECONDS:-10}
src=$(cd "$(dirname "$0")/../.." && pwd)
shopt -s nullglob
targets=("$dir"/fuzz/fuzz_*)
[ ${#targets[@]} -eq 0 ] && { echo "fuzz: no targets"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
for t in "${targets[@]}"; do
    name=$(basename "$t"); name=${name#fuzz_}
    mkdir -p "$work/$name"
    seeds=()
    [ -d "$src/fuzz/corpus/$name" ] && seeds=("$src/fuzz/corpus/$name")
    ( cd "$work" && "$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/$name/" "$work/$name" "${seeds[@]}" >"$work/$name.log" 2>&1 ) &
    pids+=("$!:$name")
done
failed=0
for entry in "${pids[@]}"; do
    pid=${entry%%:*}; name=${entry#*:}
    if wait "$pid"; then
        echo "fuzz $name: ok"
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
