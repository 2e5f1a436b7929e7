#!/usr/bin/env bash
# Builds the Debian package from the build folder's packaging rules into a fresh folder and checks what a system
# that installs it gets: the program folder, the link in the path, the desktop entry, the run-time packages it
# depends on, and no error from lintian where lintian is installed.
#
# debian_package.sh BUILD_FOLDER
set -euo pipefail

build=$(cd "$1" && pwd)
for tool in cpack dpkg-deb; do
    if ! command -v "$tool" >/dev/null; then
        echo "Skipped: $tool is not installed."
        exit 77
    fi
done

workdir=$(mktemp -d "${TMPDIR:-/tmp}/zorsoft-package.XXXXXX")
trap 'rm -rf "$workdir"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cpack -G DEB -B "$workdir" --config "$build/CPackConfig.cmake" >"$workdir/cpack.log" 2>&1 ||
    fail "cpack: $(tail -5 "$workdir/cpack.log")"
package=$(compgen -G "$workdir/zor-soft_*_*.deb") || fail "no package was made"

contents=$(dpkg-deb --contents "$package")
for file in ./usr/lib/zor-soft/ZOR-SOFT ./usr/lib/zor-soft/libDevemu.so ./usr/lib/zor-soft/pascii2.txt \
    ./usr/lib/zor-soft/install-runtime ./usr/lib/zor-soft/check-usb-cable ./usr/share/applications/zor-soft.desktop \
    ./usr/share/icons/hicolor/scalable/apps/zor-soft.svg ./usr/share/doc/zor-soft/copyright; do
    grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done
grep -q ' ./usr/bin/ZOR-SOFT -> ../lib/zor-soft/ZOR-SOFT$' <<<"$contents" || fail "the package lacks the link in usr/bin"

depends=$(dpkg-deb --field "$package" Depends)
for needed in libqt6widgets6 libqt6serialport6 libqt6printsupport6 libqt6svg6 qt6-qpa-plugins; do
    grep -qw "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
[[ -n $(dpkg-deb --field "$package" Description) ]] || fail "the package has no description"

if command -v lintian >/dev/null; then
    errors=$(lintian --tag-display-limit 0 "$package" 2>/dev/null | grep '^E:' || true)
    [[ -z $errors ]] || fail "lintian: $errors"
fi
echo "The package is complete."
