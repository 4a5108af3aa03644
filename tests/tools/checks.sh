# What the shell tests share; each sources it:
#   source "$here/checks.sh"
# shellcheck shell=bash

# One check: the command, run in this shell, passes when it succeeds. Each result is said, and
# each failure counted.
failures=0
check() {
  local what=$1
  shift
  if "$@"; then
    echo "PASS: $what"
  else
    echo "FAIL: $what" >&2
    failures=$((failures + 1))
  fi
}

# The test's end: it fails, with their number, when any check failed.
checks_done() {
  ((failures == 0)) || {
    echo "$failures check(s) failed" >&2
    exit 1
  }
}
