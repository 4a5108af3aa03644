#!/usr/bin/env bash
# Fails while git tracks a merge's leftovers under the checkout (a file ending in .orig or .rej),
# naming each; .gitignore keeps new ones out, this catches one added by force or before the rule.
#   check_leftovers.sh CHECKOUT
# Exits 77 (skipped) where CHECKOUT is no git checkout, as in a source archive.
set -euo pipefail
checkout=${1:?usage: check_leftovers.sh CHECKOUT}
if ! git -C "$checkout" rev-parse --show-toplevel >/dev/null 2>&1; then
  echo "$checkout is no git checkout: nothing to check" >&2
  exit 77
fi
mapfile -t leftovers < <(git -C "$checkout" ls-files -- '*.orig' '*.rej')
for leftover in "${leftovers[@]}"; do
  echo "$leftover: a merge's leftover, tracked; remove it (git rm --cached '$leftover')" >&2
done
((${#leftovers[@]} == 0))
