#!/usr/bin/env bash
# The app as it installs and as its Debian package (registered by tests/packaging/CMakeLists.txt):
#   packaging.sh install SRC BUILD WORK ID VERSION   cmake --install into WORK/install, validated
#   packaging.sh deb     SRC BUILD WORK ID VERSION   the .deb made by CPack into WORK/deb, checked
#                                                    and unpacked into WORK/deb/root
#   packaging.sh gallery SRC BUILD WORK ID VERSION   the unpacked binary renders its screens
#   packaging.sh lintian SRC BUILD WORK ID VERSION   lintian finds no error in the .deb
# A tool that is missing fails the test: bash tools/dev.sh installs them all.
set -euo pipefail

mode=$1 src=$2 build=$3 work=$4 id=$5 version=$6

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    local tool
    for tool; do
        command -v "$tool" > /dev/null || fail "$tool is missing (bash tools/dev.sh installs it)"
    done
}

# What an install holds, under its prefix: nothing more, nothing less.
installed_files() {
    printf '%s\n' bin/numbix \
        "share/applications/$id.desktop" \
        "share/icons/hicolor/scalable/apps/$id.svg" \
        "share/metainfo/$id.metainfo.xml" \
        share/man/man1/numbix.1.gz \
        share/doc/numbix/changelog.gz \
        share/doc/numbix/copyright | sort
}

# The options that `numbix --help` lists, one a line.
options_of() {
    "$1" --help | grep -Eo '^ +--[a-z-]+' | tr -d ' '
}

# The value of KEY in a desktop entry (it has one group).
desktop_key() {
    awk -v key="$2" 'index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$1"
}

check_install() {
    need desktop-file-validate appstreamcli dpkg-parsechangelog file gzip
    local prefix=$work/install
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" > /dev/null
    local files
    files=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
    [ "$files" = "$(installed_files)" ] ||
        fail "the install holds other files than expected:"$'\n'"$(diff <(installed_files) <(echo "$files"))"

    # The desktop entry: valid, with nothing to remark, and pointing at what was installed.
    local desktop=$prefix/share/applications/$id.desktop out
    out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate remarks: $out"
    local key expected
    while read -r key expected; do
        [ "$(desktop_key "$desktop" "$key")" = "$expected" ] ||
            fail "$key is '$(desktop_key "$desktop" "$key")' in the desktop entry, not '$expected'"
    done <<EOF
Type Application
Name Numbix
Exec numbix
Icon $id
Terminal false
Categories Education;Math;
EOF
    for key in Comment 'Comment[pt]' 'Comment[it]' 'Name[pt]' 'Name[it]' Keywords 'Keywords[pt]' 'Keywords[it]'; do
        [ -n "$(desktop_key "$desktop" "$key")" ] || fail "the desktop entry has no $key"
    done
    local exec icon
    exec=$(desktop_key "$desktop" Exec)
    [ -x "$prefix/bin/$exec" ] || fail "Exec=$exec is not in the install's bin/"
    "$prefix/bin/$exec" --help > /dev/null || fail "the installed $exec --help failed"

    # The icon: where Icon= points, a square SVG that needs nothing outside itself.
    icon=$prefix/share/icons/hicolor/scalable/apps/$(desktop_key "$desktop" Icon).svg
    [ -f "$icon" ] || fail "Icon= names no icon under share/icons/hicolor/scalable/apps: $icon"
    file -b "$icon" | grep -q 'SVG' || fail "the icon is not an SVG file: $(file -b "$icon")"
    local box
    box=$(grep -o '<svg [^>]*viewBox="[^"]*"' "$icon" | sed 's/.*viewBox="//; s/"$//') ||
        fail "the icon's svg element has no viewBox"
    read -r _ _ w h <<< "$box"
    [ "$w" = "$h" ] || fail "the icon's viewBox is not square: $box"
    local outside
    outside=$(grep -Eo '(href="[^"]*"|url\([^)]*\)|<image|<script|@import)' "$icon" | grep -Ev '^(href="#|url\(#)' || true)
    [ -z "$outside" ] || fail "the icon refers outside itself: $outside"

    # The metainfo: valid without warnings, and saying what the project says.
    local metainfo=$prefix/share/metainfo/$id.metainfo.xml
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
    ! grep -Eq '^ *(E|W):' <<< "$out" || fail "appstreamcli validate warns: $out"
    # Validating the tree also finds the desktop entry that the launchable names.
    out=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) || fail "appstreamcli validate-tree: $out"
    ! grep -Eq '^ *(E|W):' <<< "$out" || fail "appstreamcli validate-tree warns: $out"
    local changelog=$src/packaging/changelog released
    [ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
        fail "packaging/changelog's newest entry is not for version $version"
    released=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
    local line
    for line in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
        "<release version=\"$version\" date=\"$released\">" '<binary>numbix</binary>' \
        '<content_rating type="oars-1.1">' '<project_license>LicenseRef-proprietary</project_license>'; do
        grep -qF "$line" "$metainfo" || fail "the metainfo has no $line"
    done
    # A children's app with no violence, ads, purchases or contact with others: every attribute
    # it rates is one of OARS 1.1's (the validator lets unknown ones by) and rated none.
    local oars="violence-cartoon violence-fantasy violence-realistic violence-bloodshed violence-sexual
        violence-desecration violence-slavery violence-worship drugs-alcohol drugs-narcotics drugs-tobacco
        sex-nudity sex-themes sex-homosexuality sex-prostitution sex-adultery sex-appearance
        language-profanity language-humor language-discrimination social-chat social-info social-audio
        social-location social-contacts money-purchasing money-gambling money-advertising" attribute rating
    while read -r attribute rating; do
        [[ " $(echo $oars) " == *" $attribute "* ]] || fail "the content rating names $attribute, not an OARS 1.1 attribute"
        [ "$rating" = none ] || fail "the content rating gives $attribute as $rating, not none"
    done < <(sed -n 's|.*<content_attribute id="\([^"]*\)">\([^<]*\)</content_attribute>.*|\1 \2|p' "$metainfo")
    # Its screenshots are the ones kept in packaging/screenshots/, published at NUMBIX_SCREENSHOTS_URL.
    local url base
    url=$(sed -n 's/^NUMBIX_SCREENSHOTS_URL:STRING=//p' "$build/CMakeCache.txt")
    [ -n "$url" ] || fail "no NUMBIX_SCREENSHOTS_URL in $build/CMakeCache.txt"
    local named=() shot width height
    while read -r width height shot; do
        base=${shot#"$url/"}
        [ "$base" != "$shot" ] || fail "screenshot $shot is not under NUMBIX_SCREENSHOTS_URL $url"
        [ -f "$src/packaging/screenshots/$base" ] || fail "screenshot $base is not in packaging/screenshots/"
        file -b "$src/packaging/screenshots/$base" | grep -q "^PNG image data, $width x $height," ||
            fail "packaging/screenshots/$base is not a ${width}x$height PNG: $(file -b "$src/packaging/screenshots/$base")"
        named+=("$base")
    done < <(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\([^<]*\)</image>.*|\1 \2 \3|p' "$metainfo")
    [ ${#named[@]} -ge 4 ] || fail "the metainfo shows ${#named[@]} screenshots, fewer than 4"
    [ "$(printf '%s\n' "${named[@]}" | sort)" = "$(ls "$src/packaging/screenshots" | sort)" ] ||
        fail "packaging/screenshots/ holds other files than the metainfo names"

    # The manual page tells every option the app lists.
    local manual option
    manual=$(gzip -dc "$prefix/share/man/man1/numbix.1.gz" | sed 's/\\-/-/g')
    for option in $(options_of "$prefix/bin/numbix"); do
        grep -qE -- "^\.[A-Z]+ $option( |$)" <<< "$manual" || fail "the manual page does not tell $option"
    done
    # A build that embeds Andika carries its licence.
    if [ -f "$build/assets/fonts/Andika-Regular.ttf" ]; then
        grep -q 'SIL Open Font License' "$prefix/share/doc/numbix/copyright" ||
            fail "Andika is compiled in but the copyright file does not carry its licence"
    fi
    echo "installed, desktop entry, icon, metainfo and manual page checked"
}

check_deb() {
    need cpack dpkg-deb dpkg-shlibdeps file
    local out=$work/deb
    rm -rf "$out"
    mkdir -p "$out"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 ||
        fail "cpack: $(cat "$out/cpack.log")"
    local arch deb
    arch=$(dpkg --print-architecture)
    deb=$out/numbix_${version}_$arch.deb
    [ -f "$deb" ] || fail "cpack wrote no $deb: $(ls "$out")"

    local field expected value
    while read -r field expected; do
        value=$(dpkg-deb -f "$deb" "$field")
        [ "$value" = "$expected" ] || fail "$field is '$value', not '$expected'"
    done <<EOF
Package numbix
Version $version
Architecture $arch
Section education
EOF
    dpkg-deb -f "$deb" Maintainer | grep -Eq '^[^<>]+ <[^@ ]+@[^@ ]+>$' || fail "no maintainer with an address"
    [ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 3 ] || fail "no description beyond its summary"
    # The relations are read package by package: "libqt6svg6 (>= 6.2.0)" names libqt6svg6.
    local package
    for field in Depends Recommends; do
        dpkg-deb -f "$deb" "$field" | tr ',|' '\n\n' | awk '{ print $1 }' > "$out/$field"
    done
    while read -r field package; do
        grep -qxF "$package" "$out/$field" || fail "$field lacks $package: $(dpkg-deb -f "$deb" "$field")"
    done <<EOF
Depends libc6
Depends libqt6core6
Depends libqt6gui6
Depends libqt6widgets6
Depends libqt6svg6
Depends libqt6multimedia6
Depends libqt6network6
Depends gstreamer1.0-plugins-base
Depends gstreamer1.0-plugins-good
Recommends fonts-sil-andika
EOF

    local files
    files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort)
    [ "$files" = "$(installed_files | sed 's|^|usr/|')" ] ||
        fail "the package holds other files than the install:"$'\n'"$(diff <(installed_files | sed 's|^|usr/|') <(echo "$files"))"
    local root=$out/root
    mkdir "$root"
    dpkg-deb -x "$deb" "$root"
    file -b "$root/usr/bin/numbix" | grep -q ', stripped' || fail "the packaged binary is not stripped: $(file -b "$root/usr/bin/numbix")"
    "$root/usr/bin/numbix" --help | grep -q '^Usage: numbix' || fail "the packaged binary does not answer --help"
    echo "$deb checked and unpacked into $root"
}

check_gallery() {
    need file
    local app=$work/deb/root/usr/bin/numbix
    [ -x "$app" ] || fail "no unpacked package at $app (the packaging_deb test makes it)"
    if ! options_of "$app" | grep -qx -- --gallery; then
        echo "SKIP: numbix --help offers no --gallery DIR yet, so the packaged binary's screens are not checked"
        exit 77
    fi
    # A home of its own, to see that the gallery leaves the players' progress alone.
    local shots=$work/gallery home=$work/home
    rm -rf "$shots" "$home"
    mkdir -p "$shots" "$home"
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" "$app" --gallery "$shots" > "$work/gallery.log" 2>&1 ||
        fail "numbix --gallery exited with $?: $(tail -20 "$work/gallery.log")"
    local count=0 shot
    for shot in "$shots"/*.png; do
        [ -s "$shot" ] || fail "empty or no shot: $shot"
        file -b "$shot" | grep -q '^PNG image data, 960 x 1600,' || fail "$shot is not a 960x1600 PNG: $(file -b "$shot")"
        count=$((count + 1))
    done
    [ "$count" -ge 20 ] || fail "the gallery wrote $count shots, fewer than 20"
    for shot in home games-list level-chooser; do
        [ -f "$shots/$shot.png" ] || fail "the gallery wrote no $shot.png"
    done
    [ -z "$(find "$home" -name 'NumbixData*')" ] || fail "the gallery wrote players' progress: $(find "$home" -name 'NumbixData*')"
    echo "the packaged binary rendered $count screens"
}

check_lintian() {
    need lintian
    local deb
    deb=$work/deb/numbix_${version}_$(dpkg --print-architecture).deb
    [ -f "$deb" ] || fail "no package at $deb (the packaging_deb test makes it)"
    local out rc=0
    out=$(lintian --info "$deb" 2>&1) || rc=$?
    echo "$out"
    ! grep -q '^E: ' <<< "$out" || fail "lintian finds errors"
    [ "$rc" -eq 0 ] || fail "lintian exited with $rc"
    echo "lintian: no error, $(grep -c '^W: ' <<< "$out" || true) warnings"
}

case "$mode" in
    install) check_install ;;
    deb) check_deb ;;
    gallery) check_gallery ;;
    lintian) check_lintian ;;
    *) fail "unknown mode $mode" ;;
esac
