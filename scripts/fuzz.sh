#!/usr/bin/env bash
# Runs the fuzz targets of tests/fuzz (built by the fuzz preset) for SECONDS each, seeded from the
# game's assets and tests/fuzz/seeds/, and fails when a target finds a crash, a sanitizer report, a
# hang or a swelling allocation.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     default: 20 seconds each, every target
# Targets: tiled_map tiled_tileset catalogue skeleton clip script. The inputs a run discovers go to a
# temporary folder that is removed at the end; an input that fails is kept in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(tiled_map tiled_tileset catalogue skeleton clip script)
bin=build/fuzz/tests/fuzz
findings=build/fuzz/findings
work=$(mktemp -d "${TMPDIR:-/tmp}/ks-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$findings"

# Copies the real content of a target's kind, then its committed seeds, into $work/$1/seeds.
gather_seeds() {
  local target=$1 dir="$work/$1/seeds"
  mkdir -p "$dir" "$work/$target/corpus"
  case "$target" in
    tiled_map) cp assets/levels/*.tmj assets/demo/*.tmj "$dir" ;;
    tiled_tileset) cp assets/tiles/*.tsj "$dir" ;;
    # A catalogue input is the file's name on the first line, then its text.
    catalogue) for f in assets/catalogue/*.json; do { basename "$f"; cat "$f"; } >"$dir/$(basename "$f")"; done ;;
    skeleton) cp assets/skeletons/*.json "$dir" ;;
  esac
  if [ -d "tests/fuzz/seeds/$target" ]; then cp "tests/fuzz/seeds/$target"/* "$dir"; fi
}

failed=()
for target in "${targets[@]}"; do
  exe="$bin/fuzz_$target"
  [ -x "$exe" ] || { echo "error: $exe is not built (cmake --preset fuzz && cmake --build --preset fuzz)" >&2; exit 1; }
  gather_seeds "$target"
  log="$work/$target/log"
  echo "fuzz_$target: ${seconds}s"
  # New inputs go to the first folder (the temporary corpus); the seeds are only read. A target's
  # own temporary files go under $work too, so that even a crashed run leaves nothing behind.
  if TMPDIR="$work" "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/$target-" "$work/$target/corpus" "$work/$target/seeds" >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$log" | sed "s/^/  /" || true
  else
    cp "$log" "$findings/$target.log"
    tail -n 40 "$log" >&2
    echo "fuzz_$target FAILED; the input and the log are in $findings/" >&2
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
