# The long run of the damage test, on all cores.

FUZZ_FOLDER=build/fuzz
FUZZ_BATCH=50

# fuzz_batch FIRST END: runs the cases below END. A failure ends the test program, which is started again behind it.
fuzz_batch() {
    local first=$1 end=$2 log=$WINEPREFIX.log failed
    while ((first < end)); do
        DAMAGE_CASES="$first $((end - first))" "$WINE" "$FUZZ_FOLDER/tests.exe" --gtest_filter='DamagedInput.*' \
            &>"$log" && return
        failed=$(grep -a '^case ' "$log" | tail -1 | tr -d '\r') || fail "the test did not start, see $log"
        first=${failed//:*/} first=${first#case }
        cp "$log" "$FUZZ_FOLDER/case-$first.log"
        echo "FAILED $failed" | tee -a "$FUZZ_FOLDER/failures"
        first=$((first + 1))
    done
}

# fuzz_worker CORE FIRST END: takes the batches that no other worker has claimed. A Wine server has one thread, so each
# worker has its own, and the two answer each other fastest on the same core.
fuzz_worker() {
    local core=$1 first=$2 end=$3 batch
    trap stop_processes EXIT
    taskset --cpu-list --pid "$core" $BASHPID >/dev/null
    start_virtual_display
    start_wine "fuzz-$core"
    for ((batch = first; batch < end; batch += FUZZ_BATCH)); do
        mkdir "$FUZZ_FOLDER/claimed/$batch" 2>/dev/null || continue
        (((batch - first) % 1000)) || echo "Starting on case $batch after $SECONDS s"
        fuzz_batch "$batch" $((batch + FUZZ_BATCH < end ? batch + FUZZ_BATCH : end))
    done
}

# run_fuzz COUNT FIRST
run_fuzz() {
    local count=$1 first=$2 core worker workers=()
    # From a copy, so that one can go on building meanwhile.
    rm -rf "$FUZZ_FOLDER"
    mkdir -p "$FUZZ_FOLDER/claimed"
    cp -r build/checked/{tests.exe,*.DLL,samples} "$FUZZ_FOLDER"
    # Each case installs the DLL anew, and most of it is symbols.
    x86_64-w64-mingw32-strip "$FUZZ_FOLDER"/*.DLL
    for core in $(seq 0 $(($(nproc) - 1)) | head -$(((count + FUZZ_BATCH - 1) / FUZZ_BATCH))); do
        fuzz_worker "$core" "$first" $((first + count)) &
        workers+=($!)
    done
    trap 'kill "${workers[@]}" 2>/dev/null; wait; exit 130' INT TERM
    for worker in "${workers[@]}"; do
        wait "$worker" || fail "a worker broke off"
    done
    [[ ! -f $FUZZ_FOLDER/failures ]] ||
        fail "$(wc -l <"$FUZZ_FOLDER/failures") of $count cases failed; their output is in $FUZZ_FOLDER/"
    echo "All $count cases passed in $SECONDS s"
}
