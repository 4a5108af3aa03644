# What the project's scripts share; they source it:
#   source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# shellcheck shell=bash

# Runs a command as root: as it is when we are root already, else through sudo.
as_root() {
  if ((EUID == 0)); then
    "$@"
  else
    sudo "$@"
  fi
}

# Waits up to a number of seconds for a command to succeed, asking every twentieth of a second.
# The command runs in this shell (a function may set variables), its output dropped.
wait_until() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 20))); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "gave up after ${seconds}s waiting for: $*" >&2
  return 1
}

# Starts a private X server on a display it picks itself, and exports DISPLAY once the server
# takes clients: it names its display only then. Its messages go to the file given, and are shown
# if it does not start. Leaves the server's process id in xvfb_pid; the caller ends it.
# -noreset: left to itself the server starts over each time its last client leaves, and a client
# that connects in those moments is turned away; scripts start one short-lived client after another.
start_xvfb() {
  local log=${1:?start_xvfb needs a file for the messages of the X server} named
  named=$(mktemp "${TMPDIR:-/tmp}/zeltrop-display.XXXXXX")
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$named" 2>"$log" &
  xvfb_pid=$!
  # A server that cannot start ends at once; there is nothing to wait for then.
  wait_until 10 display_named_or_gone "$named" "$xvfb_pid" || true
  if [[ ! -s $named ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$named"
    echo "Xvfb did not start: $(tail -n 5 "$log")" >&2
    return 1
  fi
  DISPLAY=:$(head -n 1 "$named")
  export DISPLAY
  rm -f "$named"
}
display_named_or_gone() { [[ -s $1 ]] || ! kill -0 "$2"; }

# The languages Zeltrop speaks besides English, as translations/LINGUAS lists them ("#" starting
# a comment), one a line: mapfile -t languages < <(zeltrop_languages)
zeltrop_languages() {
  sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$(dirname "${BASH_SOURCE[0]}")/../translations/LINGUAS"
}

# Makes locales of a test's own into FOLDER, which LOCPATH then names, whatever the machine has
# installed: each NAME as LANG takes it ("de_DE.UTF-8"), from glibc's sources (Debian's locales).
# localedef says 1 for warnings about the sources; the locale is made all the same. Fails where
# one could not be made.
generate_locales() {
  local folder=$1 name status
  shift
  mkdir -p "$folder"
  for name in "$@"; do
    status=0
    localedef -i "${name%%.*}" -f "${name#*.}" "$folder/$name" 2>/dev/null || status=$?
    if ((status > 1)) || [[ ! -d $folder/$name ]]; then
      echo "the locale $name could not be made (localedef, Debian's locales)" >&2
      return 1
    fi
  done
}
