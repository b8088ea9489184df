#!/bin/sh
# The benchmark program's CSV table: cases whose counters differ (the result screen's, the render's)
# share one table whose columns hold every counter, a case without one leaving its cell empty, and
# the program ends well; the app's launch benchmark reaches the main screen (no error in its row).
program="$1"
fail() { echo "bench-csv: $*" >&2; exit 1; }
cases='BM_ResultScreenFirstFrameAt3x|BM_ResultScreenUnchangedFrameAt3x|BM_RenderFullScreenTree|LaunchToMainScreen'
"$program" --benchmark_filter="$cases" --benchmark_min_time=0.01 --benchmark_format=csv \
    > out.csv 2> err.txt || fail "exit $?: $(tail -3 err.txt)"
header=$(grep '^name,' out.csv) || fail "no header: $(head -5 out.csv)"
for counter in '"ms per screen"' '"layout rebuilds per screen"' '"ms per frame"' \
    '"pixels drawn per frame"' '"fps"' '"simulated_s"'; do
    echo "$header" | grep -qF "$counter" || fail "no column $counter: $header"
done
columns=$(echo "$header" | awk -F, '{print NF}')
rows=$(grep -c '^"' out.csv)
test "$rows" -eq 4 || fail "four rows expected: $(grep '^"' out.csv)"
grep '^"' out.csv | awk -F, -v n="$columns" 'NF != n { exit 1 }' || fail "rows of another width than the header"
launch=$(grep '^"LaunchToMainScreen' out.csv) || fail "no launch row"
echo "$launch" | grep -q ',true,' && fail "the launch failed: $launch"
exit 0
