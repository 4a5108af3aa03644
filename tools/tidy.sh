#!/usr/bin/env bash
# Runs clang-tidy over the project's own sources (app/, numbers/, toolkit/, calculator/, sheet/,
# tests/, bench/, tools/), one file per job and as many jobs as there are cores, with the checks
# .clang-tidy names.
# Any finding fails: the findings are printed and it exits non-zero.
#   tools/tidy.sh            every file of the default build's compile database, and the plugin below
#   tools/tidy.sh FILE...    those files only
# Needs the default build (cmake --preset default && cmake --build --preset default: the tests
# include moc's output) and what tools/install-deps.sh test installs (clang-tidy, libclang-14-dev).
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
build=build/default
tidy=clang-tidy-14
[[ -f $build/compile_commands.json ]] ||
  { echo "tidy: no $build/compile_commands.json; build first (cmake --preset default, cmake --build --preset default)" >&2; exit 2; }

# tools/tidy_scope.cpp keeps the checks' matching on our code, out of Qt's and the C++ library's
# headers, which makes the run several times shorter and finds the same.
plugin=$build/tidy/own_code_only.so
plugin_flags=(-std=c++17 -fPIC -isystem "$(llvm-config-14 --includedir)" -Wall -Wextra -Werror)
if [[ ! $plugin -nt tools/tidy_scope.cpp ]]; then
  mkdir -p "$(dirname "$plugin")"
  clang++-14 "${plugin_flags[@]}" -O1 -shared tools/tidy_scope.cpp -o "$plugin"
fi

if (($# > 0)); then
  files=("$@")
else
  # The project's files in the database (moc's and rcc's, under build/, are not), largest first,
  # so that the long ones do not come last.
  mapfile -t files < <(python3 - "$build/compile_commands.json" "$PWD" <<'EOF'
import json, os, sys
root = sys.argv[2] + os.sep
files = {os.path.normpath(os.path.join(c["directory"], c["file"])) for c in json.load(open(sys.argv[1]))}
own = [f for f in files if f.startswith(root) and not f.startswith(root + "build" + os.sep)]
for f in sorted(own, key=lambda f: (-os.path.getsize(f), f)):
    print(f)
EOF
  )
  files+=(tools/tidy_scope.cpp)
fi

export build tidy plugin
export plugin_flags_text="${plugin_flags[*]}"
# One job per file; a job's output is printed whole, and only when it found something.
check() {
  local file=$1 out
  if [[ $file == */tools/tidy_scope.cpp || $file == tools/tidy_scope.cpp ]]; then
    # Not in the database: built by this script with its own flags.
    # shellcheck disable=SC2086
    out=$("$tidy" --quiet --load="$plugin" "$file" -- $plugin_flags_text 2>&1) && return 0
  else
    out=$("$tidy" --quiet --load="$plugin" -p "$build" "$file" 2>&1) && return 0
  fi
  printf '%s\n' "$out" | grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' >&2
  return 1
}
export -f check
failed=0
# The single quotes are meant: "$1" is the file, as the inner shell gets it from xargs.
# shellcheck disable=SC2016
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c 'check "$1"' _ || failed=1

if ((failed)); then
  echo "tidy: findings above (${#files[@]} files, $((SECONDS - started)) s)" >&2
  exit 1
fi
echo "tidy: ${#files[@]} files, no finding ($((SECONDS - started)) s)"
