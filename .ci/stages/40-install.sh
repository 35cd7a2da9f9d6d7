#!/bin/bash
# The program as a user gets it: installed into a temporary prefix (then
# moved, since it must run wherever it lands), its desktop files validated,
# started under its own Xvfb with an empty HOME, handed files by a second
# start, killed and started again with a file; then the Debian package, its Depends line, and the program run from
# the package's extracted tree. Screenshots go to <build>/screenshots/install.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${JX_BUILD_DIR:-build}
[[ $build = /* ]] || build=$PWD/$build
id=org.veltrano.VideoConverter
exe=VeltranoVideoConverter
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "install: no project version in $build/CMakeCache.txt" >&2; exit 1; }
shots=$build/screenshots/install
rm -rf "$shots"
mkdir -p "$shots"
work=$(mktemp -d "${TMPDIR:-/tmp}/jxinstall.XXXXXX")
xvfb_pid='' app_pid=''
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "install: FAILED: $*" >&2
    [ -s "$work/app.log" ] && { echo "--- program output" >&2; tail -n 40 "$work/app.log" >&2; }
    exit 1
}
check() {
    local what=$1
    shift
    "$@" || fail "$what"
    echo "ok: $what"
}
wait_until() {
    local seconds=$1
    shift
    local end=$(($(date +%s%N) + seconds * 1000000000))
    while ! "$@"; do
        [ "$(date +%s%N)" -lt "$end" ] || return 1
        sleep 0.1
    done
}
version_is() { [ "$("$1" --version)" = "$exe $version" ]; }

echo "== install into a prefix, moved afterwards"
cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/prefix"
prefix=$work/prefix
for f in "bin/$exe" "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/48x48/apps/$id.png" "share/icons/hicolor/128x128/apps/$id.png" \
    "share/icons/hicolor/256x256/apps/$id.png" "share/icons/hicolor/scalable/apps/$id.svg" \
    share/veltrano-video-converter/VideoSetting.xml share/veltrano-video-converter/Info.plist; do
    check "$f is installed" test -s "$prefix/$f"
done
check "the sized icons are their size" [ "$(identify -format '%wx%h ' \
    "$prefix"/share/icons/hicolor/{48x48,128x128,256x256}/apps/$id.png)" = "48x48 128x128 256x256 " ]
check "no library is missing" bash -c "! ldd '$prefix/bin/$exe' | grep -q 'not found'"
check "the codec library is the prefix's own" bash -c "ldd '$prefix/bin/$exe' | grep -q 'libJXCodec.*=> $prefix/'"
check "desktop-file-validate" desktop-file-validate "$prefix/share/applications/$id.desktop"
check "appstreamcli validate" appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
check "the entry opens files: Exec=$exe %F" grep -qx "Exec=$exe %F" "$prefix/share/applications/$id.desktop"
check "--version prints $version" version_is "$prefix/bin/$exe"

echo "== started from the prefix under Xvfb, with an empty HOME"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
wait_until 10 test -s "$work/display" || fail "Xvfb did not start"
display=:$(head -n1 "$work/display")
mkdir -p "$work/home" "$work/media/folder"
mkdir -m 700 "$work/runtime"
# Nothing of the build's environment: the user's session as a desktop gives it.
user_env=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$display"
    QT_QPA_PLATFORM=xcb LANG=C.UTF-8)
x() { DISPLAY=$display "$@"; }
"${user_env[@]}" "$prefix/bin/$exe" >"$work/app.log" 2>&1 &
app_pid=$!
main=$(x timeout 30 xdotool search --sync --onlyvisible --name '^Veltrano Video Converter$' | head -n1) ||
    fail "no main window"
eval "$(x xdotool getwindowgeometry --shell "$main")"
check "the window is 918x648" [ "${WIDTH}x${HEIGHT}" = 918x648 ]
window=${WIDTH}x${HEIGHT}+$X+$Y
# The pointer away from the window, so no hover look shows.
x xdotool mousemove 1270 790
grab() { x import -window root "$work/screen.png" && convert "$work/screen.png" -crop "$window" +repage "$1"; }
# The skin paints dark surfaces with a violet tint and light text; the
# unskinned default is neutral grey with light grey buttons (measured on a
# start without the resource folder: tint 0.0001, 17700 light pixels;
# skinned: tint 0.02, about 600).
tint() { convert "$1" -fx 'b-r' -format '%[fx:mean]' info:; }
light() { convert "$1" -fx '(r>0.8 && g>0.8 && b>0.8) ? 1 : 0' -format '%[fx:int(mean*w*h+0.5)]' info:; }
# The list area, below the top row and above the bottom bar, and a wait for
# the picture to stop changing (the first paint, later the rows' thumbnails).
list_look() { grab "$work/now.png" && convert "$work/now.png" -crop 900x490+9+85 +repage -format '%#' info:; }
settled() {
    local a
    a=$(list_look)
    sleep 0.5
    [ "$(list_look)" = "$a" ]
}
wait_until 10 settled || true
grab "$shots/empty.png"
tinted=$(tint "$shots/empty.png") lit=$(light "$shots/empty.png")
check "the window is skinned (tint $tinted, $lit light pixels)" \
    python3 -c "import sys; sys.exit(not ($tinted > 0.01 and $lit < 5000))"
empty_list=$(list_look)

echo "== a second start hands its files and a folder to the window"
clip() { ffmpeg -v error -y -f lavfi -i "testsrc2=size=640x360:rate=25:duration=$2" -f lavfi -i "sine=f=$3:duration=$2" \
    -shortest -c:v libx264 -pix_fmt yuv420p -c:a aac "$1"; }
clip "$work/media/Beach walk.mp4" 4 440
clip "$work/media/folder/Birthday.mp4" 3 550
clip "$work/media/folder/Concert.mkv" 5 660
(cd "$work/media" && "${user_env[@]}" "$prefix/bin/$exe" "Beach walk.mp4" folder >"$work/second.log" 2>&1) ||
    fail "the second start did not exit 0: $(cat "$work/second.log")"
echo "ok: the second start exited 0"
check "the second start left no window of its own" \
    [ "$(x xdotool search --onlyvisible --name '^Veltrano Video Converter$' | wc -l)" = 1 ]
list_changed() { [ "$(list_look)" != "$empty_list" ]; }
check "rows appear in the first window's list" wait_until 30 list_changed
wait_until 30 settled || true
grab "$shots/list.png"

echo "== killed, it leaves its socket; the next start with a file is the window"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=''
check "the killed window left its socket" test -S "$work/runtime/$id"
(cd "$work/media" && exec "${user_env[@]}" "$prefix/bin/$exe" "Beach walk.mp4") >"$work/app.log" 2>&1 &
app_pid=$!
main=$(x timeout 30 xdotool search --sync --onlyvisible --name '^Veltrano Video Converter$' | head -n1) ||
    fail "no main window after the kill"
eval "$(x xdotool getwindowgeometry --shell "$main")"
window=${WIDTH}x${HEIGHT}+$X+$Y
x xdotool mousemove 1270 790
check "its file lands in the list" wait_until 30 list_changed
wait_until 30 settled || true
grab "$shots/restarted.png"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=''

echo "== the Debian package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/package/*.deb)
dpkg-deb -I "$deb" >"$work/control"
sed -n 's/^ Depends: /Depends: /p' "$work/control"
for lib in libqt5widgets5 libavformat59 libavcodec59 libswscale6 libdvdread8 libbluray2; do
    check "Depends names $lib" grep -q "^ Depends: .*$lib" "$work/control"
done
dpkg-deb -x "$deb" "$work/root"
check "the extracted package answers --version" version_is "$work/root/usr/bin/$exe"
check "the package holds the desktop entry" test -s "$work/root/usr/share/applications/$id.desktop"
echo "install: all checks passed"
