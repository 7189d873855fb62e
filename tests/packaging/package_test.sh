#!/usr/bin/env bash
# Builds the Debian package from an already built tree and inspects it as Debian's tools and a
# user's desktop see it: control fields, contents, lintian, AppStream, MIME and desktop data.
#   package_test.sh BUILD_DIR VERSION
set -uo pipefail
build=$(realpath "$1")
version=$2

# Missing tools skip the test on a developer's machine (77) but fail it in CI, where dev.sh
# installs them.
missing=()
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog lintian appstreamcli \
            update-mime-database update-desktop-database desktop-file-validate man; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
    echo "missing tools: ${missing[*]} (./dev.sh test installs them)"
    [[ ${CI:-} == true ]] && exit 1
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

arch=$(dpkg --print-architecture)
deb=$work/frustik_${version}_${arch}.deb
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not make the package"
    exit 1
fi
if [[ ! -f $deb ]]; then
    ls "$work"
    echo "FAIL: cpack did not make $(basename "$deb")"
    exit 1
fi

# --- control fields ---------------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == frustik ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version), wanted $version"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ $(field Section) == graphics ]] || fail "Section: $(field Section)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
(($(wc -l <<<"$description") >= 3)) || fail "Description has no long part: $description"
# Depends as dpkg-shlibdeps reads it off the programs: each library with its lowest version.
depends=$(field Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6widgets6; do
    [[ ", $depends," == *", $lib ("* ]] || fail "Depends lacks $lib: $depends"
done
IFS=',' read -r -a entries <<<"$depends"
for entry in "${entries[@]}"; do
    [[ $entry == *"(>= "*")" ]] || fail "Depends entry without a version, not from the libraries: $entry"
done

# --- contents ---------------------------------------------------------------------------
dpkg-deb -c "$deb" >"$work/contents" || fail "dpkg-deb -c"
expected=(
    "-rwxr-xr-x ./usr/bin/frustik"
    "-rwxr-xr-x ./usr/bin/frustik-cli"
    "-rw-r--r-- ./usr/share/applications/frustik.desktop"
    "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/frustik.svg"
    "-rw-r--r-- ./usr/share/frustik/FrustikHelp.pdf"
    "-rw-r--r-- ./usr/share/man/man1/frustik.1.gz"
    "-rw-r--r-- ./usr/share/man/man1/frustik-cli.1.gz"
    "-rw-r--r-- ./usr/share/bash-completion/completions/frustik-cli"
    "-rw-r--r-- ./usr/share/mime/packages/frustik.xml"
    "-rw-r--r-- ./usr/share/metainfo/example.ostrel.frustik.metainfo.xml"
    "-rw-r--r-- ./usr/share/doc/frustik/copyright"
    "-rw-r--r-- ./usr/share/doc/frustik/changelog.gz"
)
for e in "${expected[@]}"; do
    awk '{print $1, $NF}' "$work/contents" | grep -qxF -- "$e" || fail "not in the package: $e"
done
awk '$2 != "root/root"' "$work/contents" | grep . && fail "files not owned by root"
awk '{print $NF}' "$work/contents" | grep -v '^\./usr/' && fail "files outside /usr"
awk '$1 ~ /^-/ {print $NF}' "$work/contents" | grep -vxF -f <(printf '%s\n' "${expected[@]}" | cut -d' ' -f2) \
    && fail "files nobody asked for"

root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"

# --- version everywhere it is written ---------------------------------------------------
zcat "$root/usr/share/doc/frustik/changelog.gz" >"$work/changelog"
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[[ $changelog_version == "$version" ]] || fail "changelog's newest entry is $changelog_version"
metainfo=$root/usr/share/metainfo/example.ostrel.frustik.metainfo.xml
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"

# --- manual pages -----------------------------------------------------------------------
page=$(MANWIDTH=100 man -l "$root/usr/share/man/man1/frustik-cli.1.gz" 2>"$work/man.err")
[[ -s $work/man.err ]] && fail "man frustik-cli: $(cat "$work/man.err")"
for heading in OPTIONS CONTROLS SETTINGS "EXIT STATUS" EXAMPLES "Frustik $version"; do
    grep -q "$heading" <<<"$page" || fail "man frustik-cli shows no '$heading'"
done
MANWIDTH=100 man -l "$root/usr/share/man/man1/frustik.1.gz" | grep -q "frustik-cli(1)" ||
    fail "man frustik does not point to frustik-cli(1)"

# --- completion, MIME type, desktop entry, AppStream ------------------------------------
bash -c "source '$root/usr/share/bash-completion/completions/frustik-cli' && complete -p frustik-cli" |
    grep -q -- "-F _frustik_cli frustik-cli" || fail "the completion does not register for frustik-cli"

update-mime-database "$root/usr/share/mime" 2>"$work/mime.err" || fail "update-mime-database: $(cat "$work/mime.err")"
grep -qx "50:application/x-frustik-cone:\*.cone" "$root/usr/share/mime/globs2" ||
    fail "*.cone is not application/x-frustik-cone: $(cat "$root/usr/share/mime/globs2")"
desktop-file-validate "$root/usr/share/applications/frustik.desktop" || fail "desktop-file-validate"
update-desktop-database "$root/usr/share/applications" || fail "update-desktop-database"
grep -qx "application/x-frustik-cone=frustik.desktop;" "$root/usr/share/applications/mimeinfo.cache" ||
    fail "a .cone file does not open in frustik"
rm -r "$root/usr/share/applications/mimeinfo.cache" "$root/usr/share/mime/"[!p]*

appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<screenshot" "$metainfo" && grep -q "<description>" "$metainfo" ||
    fail "metainfo lacks a screenshot or a description"

# --- the packaged program runs on this system's libraries -------------------------------
"$root/usr/bin/frustik-cli" --data-dir "$work/data" --set ConeTopDiameter=5 \
    --set ConeBottomDiameter=10 --set ConeHeight=8 | grep -q "16.7631" ||
    fail "the packaged frustik-cli does not calculate a cone"

# --- lintian: warnings are reported, errors fail ----------------------------------------
lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1 | grep -v "running with root privileges"
((${PIPESTATUS[0]} == 0)) || fail "lintian reports errors"

if ((failures)); then
    echo "$failures package check(s) failed"
    exit 1
fi
echo "$(basename "$deb"): every check passed"
