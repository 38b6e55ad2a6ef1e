# shellcheck shell=bash
# The final table: figure, project seconds, baseline seconds, ratio, goal and whether it is met.

# absolute_verdict KEY SECONDS GOAL TEXT: for a goal "<= T s, <= M MB" (time and peak memory of the project
# alone), the peak in MB and "met" or "MISSED"; TEXT for any other goal.
absolute_verdict() {
    local limit_s limit_mb peak_kib
    case "$3" in
    "<= "*" s, <= "*" MB") ;;
    *)
        printf '%s' "$4"
        return 0
        ;;
    esac
    limit_s=$(printf '%s' "$3" | cut -d' ' -f2)
    limit_mb=$(printf '%s' "$3" | cut -d' ' -f5)
    peak_kib=$(awk -v f="$1" '$1 == f && $2 == "ours" && $3 > 0 && $5 > m { m = $5 } END { print m + 0 }' "$TIMES")
    awk -v s="$2" -v ls="$limit_s" -v k="$peak_kib" -v lm="$limit_mb" \
        'BEGIN { printf "peak %.0f MB: %s", k * 1024 / 1e6, (s <= ls && k * 1024 <= lm * 1e6 ? "met" : "MISSED") }'
}

summary_line() {
    local key="$1" baseline="$2" label="$3" goal="$4" note="$5" ours="" base="" ratio="" verdict="$5"
    if [ "$key" != - ]; then
        ours=$(median "$key" ours)
        [ "$baseline" != - ] && base=$(median "$key" "$baseline")
        [ "$baseline" = - ] && [ -z "$note" ] && verdict="peak $(peak_mib "$key" ours) MiB"
        [ "$baseline" = - ] && [ -n "$ours" ] && verdict="$(absolute_verdict "$key" "$ours" "$goal" "$verdict")"
    fi
    if [ -n "$ours" ] && [ -n "$base" ]; then
        ratio=$(awk -v o="$ours" -v b="$base" 'BEGIN { printf "%.2f", o / b }')
        case "$goal" in
        "<= "*) verdict=$(awk -v r="$ratio" -v g="${goal#<= }" 'BEGIN { print (r <= g ? "met" : "MISSED") }') ;;
        esac
        [ -n "$note" ] && [ "$verdict" != "$note" ] && verdict="$verdict; $note"
    fi
    printf '%-52s %9s %9s %6s  %-18s %s\n' "$label" "${ours:--}" "${base:--}" "${ratio:--}" "$goal" "$verdict"
}

# Time per file and peak memory from the smallest to the largest scale figure.
scale_line() {
    [ -s "$SCALE" ] || return 0
    sort -n "$SCALE" | awk '
        NR == 1 { n0 = $1; t0 = $2; m0 = $3 }
        { n1 = $1; t1 = $2; m1 = $3 }
        END {
            if (NR < 2) exit
            tr = t1 / t0; mr = (m0 > 0 ? m1 / m0 : 0)
            printf "scale %d -> %d files: time per file %.3f -> %.3f ms (x%.2f; linear: within x1.25) %s\n",
                   n0, n1, t0, t1, tr, (tr <= 1.25 ? "met" : "MISSED")
            printf "scale %d -> %d files: peak memory %d -> %d MiB (x%.2f; flat: within x1.5) %s\n",
                   n0, n1, m0, m1, mr, (mr <= 1.5 ? "met" : "MISSED")
        }'
}

summary() {
    local key baseline label goal note
    say ""
    say "Summary: median of $ROUNDS round(s) after $WARMUP warm-up round(s); ratio = project / baseline (wall time)"
    printf '%-52s %9s %9s %6s  %-18s %s\n' "figure" "project s" "base s" "ratio" "goal" "result"
    while IFS=$'\t' read -r key baseline label goal note; do
        summary_line "$key" "$baseline" "$label" "$goal" "$note"
    done <"$ROWS"
    scale_line
}
