#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test of one configuration (HF_CONFIG).
# Prints little: the build's messages without its step lines, one line while the tests run (on a
# terminal), the output of each failed test, ctest's summary and one verdict line. The whole
# ctest output is kept in <build folder>/test.log and the build's in <build folder>/build.log.
set -euo pipefail
cd "$(dirname "$0")/.."

buildlog=$(mktemp)
trap 'rm -f "$buildlog"' EXIT
steps() { grep -v '^\[[0-9]*/[0-9]*\] ' "$1" >&2 || true; }
if ! dir=$(bash scripts/build.sh 2>"$buildlog" | tail -n 1) || [ ! -d "$dir" ]; then
  steps "$buildlog"
  echo "test.sh: FAIL: the build failed"
  exit 1
fi
steps "$buildlog"
cp "$buildlog" "$dir/build.log"

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
log="$dir/test.log"
count=$(ctest --test-dir "$dir" -N | sed -n 's/^Total Tests: *//p')
echo "test.sh: $count tests in $dir/ (log: $log)"
ctest --test-dir "$dir" -j "${HF_JOBS:-$(nproc)}" --output-on-failure --timeout 600 >"$log" 2>&1 &
pid=$!
if [ -t 1 ]; then
  while kill -0 "$pid" 2>/dev/null; do
    printf '\r%s tests done' "$(grep -c '^ *[0-9]*/[0-9]* Test *#' "$log" || true)"
    sleep 1
  done
  printf '\r\033[K'
fi
rc=0
wait "$pid" || rc=$?

# A failed test's lines run from its result line (marked ***) to the next start or result line.
awk '
  /^ *Start +[0-9]+: / || /^ *[0-9]+\/[0-9]+ Test +#/ { show = 0 }
  /^ *[0-9]+\/[0-9]+ Test +#/ && /\*\*\*/ { show = 1 }
  /tests passed, [0-9]+ tests? failed out of/ { exit }
  show { print }
' "$log"
# ctest's summary: the pass count, the failed tests' names and the time.
sed -n '/tests passed, [0-9]* tests\{0,1\} failed out of/,$p' "$log" | grep -v '^Errors while running CTest' | grep -v '^$' || true
if [ "$rc" -eq 0 ]; then
  echo "test.sh: PASS: $count tests in $dir/"
else
  echo "test.sh: FAIL: see the failed tests above and $log"
fi
exit "$rc"
