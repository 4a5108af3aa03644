#!/usr/bin/env bash
# Builds the Debian package the Debian way and checks it as a Debian developer would:
#   1. dpkg-buildpackage in a copy of the source under build/debian/ (source and binary packages,
#      Debian's build flags with all hardening), so nothing is written outside the checkout;
#   2. lintian --pedantic on the upload: any tag that is not overridden fails;
#   3. the packaged binary's hardening (PIE, stack protector, relro, bind now; _FORTIFY_SOURCE in
#      every compile line), and the same for build/default/zeltrop;
#   4. installed with apt: the menu entry, the AppStream file and the manual page validate, and
#      the installed program starts from its menu entry under Xvfb (the end-to-end test);
#   5. purged: nothing it installed is left.
# Needs the test build (build/default, tools/test.sh) for the end-to-end test. Installs and then
# purges the package on this machine.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/common.sh
source tools/common.sh
started=$SECONDS
step() { printf -- '--- %s (at %d s)\n' "$*" $((SECONDS - started)); }
die() {
  echo "check-package: $*" >&2
  exit 1
}

# 1. Build, in a copy of the checked-out files (tracked and new, not ignored ones).
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
out=build/debian
src=$out/zeltrop-$upstream
step "building zeltrop $version in $src"
rm -rf "$out"
mkdir -p "$src"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
  tar --null -T - -cf - | tar -xf - -C "$src"
tar -C "$out" --exclude="zeltrop-$upstream/debian" --sort=name --owner=0 --group=0 \
  -cJf "$out/zeltrop_$upstream.orig.tar.xz" "zeltrop-$upstream"
if ! (cd "$src" && DH_VERBOSE=1 dpkg-buildpackage -us -uc) >"$out/build.log" 2>&1; then
  tail -n 40 "$out/build.log" >&2
  die "dpkg-buildpackage failed (whole log: $out/build.log)"
fi
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
changes=$out/zeltrop_${version}_$arch.changes
deb=$out/zeltrop_${version}_$arch.deb
[[ -f $changes && -f $deb && -f $out/zeltrop-dbgsym_${version}_$arch.deb ]] ||
  die "the build did not leave the package, its debug symbols and the .changes in $out"

# 2. lintian: every tag shown, overridden ones with the reason; any tag not overridden fails.
# (With --show-overrides, lintian 2.116 also fails on overridden tags, so the verdict is a run
# of its own.)
step "lintian --pedantic"
lint=(lintian --pedantic --display-info --display-experimental)
# lintian warns when run as root: it runs as nobody where nobody can read the build.
if [[ $(id -u) -eq 0 ]] && id nobody >/dev/null 2>&1; then
  chmod -R a+rX "$out"
  runuser -u nobody -- test -r "$changes" && lint=(runuser -u nobody -- env HOME=/tmp "${lint[@]}")
fi
"${lint[@]}" --show-overrides "$changes" 2>&1 | tee "$out/lintian.log"
# Tags go to standard output; nothing may be there.
"${lint[@]}" --fail-on error,warning,info,pedantic,experimental "$changes" >"$out/lintian-verdict.log" \
  2>"$out/lintian-stderr.log" || die "lintian: $(cat "$out/lintian-verdict.log" "$out/lintian-stderr.log")"
[[ ! -s $out/lintian-verdict.log ]] || die "lintian: $(cat "$out/lintian-verdict.log")"

# 3. Hardening of the packaged binary and of the development build.
step "hardening"
unpacked=$out/unpacked
dpkg-deb -x "$deb" "$unpacked"
# hardening-check cannot tell a fortified build that needed no checked function from one without
# _FORTIFY_SOURCE; that is checked on the compile lines instead. Control-flow protection is not
# among Debian 12's default flags.
hardening=(hardening-check --nofortify --nocfprotection)
"${hardening[@]}" "$unpacked/usr/bin/zeltrop" build/default/zeltrop
# Every catalogue is built into the packaged program (rcc keeps each file's name in UTF-16), and
# the package brings Qt's own catalogues and the font that draws the Japanese.
mapfile -t languages < <(zeltrop_languages)
python3 - "$unpacked/usr/bin/zeltrop" "${languages[@]}" <<'EOF'
import sys
binary = open(sys.argv[1], "rb").read()
names = ["zeltrop_" + language + ".qm" for language in sys.argv[2:]]
missing = [name for name in names if name.encode("utf-16-be") not in binary]
if missing:
    sys.exit("the packaged program lacks the catalogues " + " ".join(missing))
EOF
# Each language's diagrams, menu entry and AppStream words are in the package too.
for language in "${languages[@]}"; do
  for picture in 2m.jpg veedipl2.gif; do
    [[ -f $unpacked/usr/share/zeltrop/pictures/$language/$picture ]] ||
      die "the package lacks the $language diagram $picture"
  done
  grep -q "^GenericName\[$language\]=." "$unpacked/usr/share/applications/io.github.zeltrop.Zeltrop.desktop" ||
    die "the packaged menu entry has no $language words"
  grep -q "<summary xml:lang=\"$language\">" "$unpacked/usr/share/metainfo/io.github.zeltrop.Zeltrop.metainfo.xml" ||
    die "the packaged AppStream file has no $language words"
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in qt6-translations-l10n fonts-ipafont-gothic; do
  [[ $depends == *"$needed"* ]] || die "the package does not depend on $needed"
done
compiles=$(grep -E '^\[[0-9]+/[0-9]+\] /usr/bin/c\+\+ .* -c ' "$out/build.log" || true)
[[ -n $compiles ]] || die "no compile lines in the package build's log"
if grep -v -e '-D_FORTIFY_SOURCE=2' <<<"$compiles" | grep -q .; then
  die "a compile line of the package lacks -D_FORTIFY_SOURCE=2"
fi
# A packager's build must not stop on a new compiler's new warning (Debian's own
# -Werror=format-security aside).
if grep -q -e '-Werror' <<<"${compiles//-Werror=format-security/}"; then
  die "the package is compiled with warnings as errors"
fi
python3 - build/default/compile_commands.json <<'EOF'
import json, sys
missing = [c["file"] for c in json.load(open(sys.argv[1]))
           if "-D_FORTIFY_SOURCE=2" not in c["command"] or "-fstack-protector-strong" not in c["command"]]
if missing:
    sys.exit("build/default compiles without _FORTIFY_SOURCE or the stack protector: " + " ".join(missing))
EOF

# 4. Install with apt, as a user would; purge it again whatever happens next.
step "installing $deb"
installed=0
purge() {
  ((installed)) || return 0
  as_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq zeltrop >/dev/null
  installed=0
}
trap purge EXIT
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall --allow-downgrades "./$deb" >/dev/null
installed=1
dpkg-query -L zeltrop >"$out/installed-files"

entry=/usr/share/applications/io.github.zeltrop.Zeltrop.desktop
metainfo=/usr/share/metainfo/io.github.zeltrop.Zeltrop.metainfo.xml
said=$(desktop-file-validate "$entry" 2>&1) || die "the menu entry does not validate: $said"
[[ -z $said ]] || die "desktop-file-validate: $said"
grep -qx 'Categories=.*HamRadio;.*' "$entry" || die "the menu entry is not filed under HamRadio"
# The icon the entry names, from the package: scalable, symbolic and at 32 pixels.
icon=$(sed -n 's/^Icon=//p' "$entry")
for file in scalable/apps/$icon.svg symbolic/apps/$icon-symbolic.svg 32x32/apps/$icon.png; do
  grep -qx "/usr/share/icons/hicolor/$file" "$out/installed-files" || die "the package does not install the icon $file"
done
appstreamcli validate --pedantic --no-net "$metainfo"
said=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l /usr/share/man/man1/zeltrop.1.gz 2>&1 >/dev/null)
[[ -z $said ]] || die "the manual page renders with warnings: $said"
man -w zeltrop >/dev/null || die "man does not find zeltrop(1)"
ZELTROP_MENU_ENTRY=$entry QT_QPA_PLATFORM=offscreen build/default/tests/test_e2e startsFromItsMenuEntry

# 5. Purge, and nothing of it may be left: no file it installed, no folder only it used.
step "purging"
purge
dpkg-query -W -f='${db:Status-Status}' zeltrop 2>/dev/null | grep -qv '^not-installed$' &&
  die "dpkg still knows zeltrop after the purge: $(dpkg-query -W -f='${db:Status-Abbrev}' zeltrop)"
left=()
while IFS= read -r path; do
  [[ $path != /. ]] || continue
  [[ -e $path || -L $path ]] || continue
  # A folder stays if another package owns it too (/usr/share/man/man1, the hicolor folders).
  [[ -d $path && ! -L $path ]] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
  left+=("$path")
done <"$out/installed-files"
for path in /usr/bin/zeltrop /usr/share/zeltrop "$entry" "$metainfo" /usr/share/doc/zeltrop \
  /usr/share/man/man1/zeltrop.1.gz /usr/share/lintian/overrides/zeltrop; do
  [[ -e $path ]] && left+=("$path")
done
compgen -G '/usr/share/icons/hicolor/*/apps/io.github.zeltrop.Zeltrop*' >/dev/null &&
  left+=(/usr/share/icons/hicolor/*/apps/io.github.zeltrop.Zeltrop*)
((${#left[@]} == 0)) || die "left behind after the purge: ${left[*]}"

echo "check-package: $deb builds, is lintian clean, installs, validates, starts from its menu entry" \
  "and purges without a trace ($((SECONDS - started)) s)"
