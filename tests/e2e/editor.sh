#!/bin/bash
# An item edited through the editor's windows, converted, and its output
# played from the history, acted as a user acts: xdotool clicks and drags at
# places computed from the windows' geometry and their layout, typing into
# the fields and into Qt's own file dialog. The script judges by the files
# the program writes (the output, the snapshots, the history) measured with
# ffprobe and ffmpeg, and by screenshots in <build>/screenshots/e2e-editor/.
#
# The clip writes its frame number in 8 blocks in the top-right quadrant, so
# a frame read off the screen, a snapshot or the output tells which source
# frame it shows.
#
# Runs inside tests/run-test.sh --xvfb --dbus: private HOME, XDG folders, X
# screen and session bus. A second dbus-daemon stands in for the system bus.
set -euo pipefail

: "${JX_BUILD_DIR:?}" "${DISPLAY:?}" "${DBUS_SESSION_BUS_ADDRESS:?}"
build=$JX_BUILD_DIR
app=$build/bin/VeltranoVideoConverter
fake=$build/bin/fake_desktop_services
skingen=$build/bin/skingen
shots=$build/screenshots/e2e-editor
for tool in xdotool import convert ffmpeg ffprobe dbus-daemon python3; do
    command -v "$tool" >/dev/null || { echo "editor: $tool is missing" >&2; exit 1; }
done
for exe in "$app" "$fake" "$skingen"; do
    [ -x "$exe" ] || { echo "editor: $exe is not built" >&2; exit 1; }
done
rm -rf "$shots"
mkdir -p "$shots"
work=$(mktemp -d "${TMPDIR:-/tmp}/editor.XXXXXX")
export QT_QPA_PLATFORM=xcb

e2e_name=editor
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
started=$(date +%s)

# ---- the clip ----------------------------------------------------------------

# clip.mp4: 10 s 640x360 25 fps with 440 Hz, four coloured quadrants (red,
# blue, green, yellow from the top left) and the frame number in the
# top-right quadrant's upper half as 8 blocks: block k (x 324 + 40 (7 - k),
# y 20, 32x50) is white when bit k of n is set.
make_clip() {
    local chain="color=c=red:s=640x360:r=25:d=10"
    chain+=",drawbox=x=320:y=0:w=320:h=180:color=blue:t=fill"
    chain+=",drawbox=x=0:y=180:w=320:h=180:color=green:t=fill"
    chain+=",drawbox=x=320:y=180:w=320:h=180:color=yellow:t=fill"
    local k
    for k in 0 1 2 3 4 5 6 7; do
        local x=$((324 + 40 * (7 - k)))
        chain+=",drawbox=x=$x:y=20:w=32:h=50:color=black:t=fill"
        chain+=",drawbox=x=$x:y=20:w=32:h=50:color=white:t=fill:enable='mod(floor(n/$((1 << k))),2)'"
    done
    ffmpeg -v error -y -f lavfi -i "$chain" -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=10" \
        -c:v libx264 -preset ultrafast -crf 12 -g 25 -pix_fmt yuv420p -c:a aac -ac 2 -movflags +faststart "$1"
}
media=$work/media
mkdir -p "$media"
make_clip "$media/clip.mp4"
# chaptered.mkv: the same picture in two chapters of 5 s.
printf ';FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=5000\ntitle=One\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=5000\nEND=10000\ntitle=Two\n' \
    >"$work/chapters.txt"
ffmpeg -v error -y -i "$media/clip.mp4" -i "$work/chapters.txt" -map 0 -map_chapters 1 -c copy "$media/chaptered.mkv"
# shape-*.mp4: 2 s of 640x480 (4:3) in one bright colour, so the picture's
# rectangle on the screen is told from the black bars around it.
for name in shape-source shape-wide; do
    ffmpeg -v error -y -f lavfi -i "color=c=0x30c0e0:s=640x480:r=25:d=2" \
        -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=2" \
        -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest "$media/$name.mp4"
done
# The subtitle file in a folder of its own, so probing the clip does not
# find it beside it.
mkdir -p "$work/subs"
printf '1\r\n00:00:03,000 --> 00:00:05,000\r\nHello subtitle\r\n\r\n' >"$work/subs/subs.srt"

# ---- reading pictures ----------------------------------------------------------

# The frame number an image shows: block k's centre is at x0 + pitch (7 - k)
# on row y; white is a set bit.
frame_no() {
    convert "$1" -crop "100000x1+0+$4" +repage -depth 8 gray:- | python3 -c '
import sys
row = sys.stdin.buffer.read()
x0, pitch = float(sys.argv[1]), float(sys.argv[2])
print(sum((row[int(round(x0 + pitch * (7 - k)))] > 128) << k for k in range(8)))' "$2" "$3"
}
# The frame number of a picture of the top-right quadrant alone (the crop)
# filling the image: blocks 40 apart from x 20, on row 45, of 320x180.
quadrant_frame_no() {
    local w
    w=$(identify -format '%w' "$1")
    frame_no "$1" "$(calc "20 * $w / 320")" "$(calc "40 * $w / 320")" "$(calc "int(45 * $w / 320)")"
}
calc() { python3 -c "print($1)"; }
between() { [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]; }
# A colour's mean over a rectangle (w h x y in pixels): "r g b" in 0..255.
mean_rgb_px() {
    convert "$1" -crop "$2x$3+$4+$5" +repage \
        -format '%[fx:int(255*mean.r)] %[fx:int(255*mean.g)] %[fx:int(255*mean.b)]\n' info:
}
# The same over a rectangle given in hundredths of the picture's size
# (left top right bottom).
mean_rgb() {
    local w h
    read -r w h < <(identify -format '%w %h\n' "$1")
    mean_rgb_px "$1" $((w * ($4 - $2) / 100)) $((h * ($5 - $3) / 100)) $((w * $2 / 100)) $((h * $3 / 100))
}
# The brightest pixel's value (0..255) in such a rectangle.
max_luma() {
    local w h
    read -r w h < <(identify -format '%w %h\n' "$1")
    convert "$1" -crop "$((w * ($4 - $2) / 100))x$((h * ($5 - $3) / 100))+$((w * $2 / 100))+$((h * $3 / 100))" +repage \
        -colorspace Gray -format '%[fx:int(255*maxima)]' info:
}
is_blue() {
    local r g b
    read -r r g b < <(mean_rgb "$@")
    echo "    mean colour $r $g $b"
    [ "$r" -lt 40 ] && [ "$g" -lt 40 ] && [ "$b" -gt 200 ]
}
is_blue_px() {
    local r g b
    read -r r g b < <(mean_rgb_px "$@")
    echo "    mean colour $r $g $b"
    [ "$r" -lt 40 ] && [ "$g" -lt 40 ] && [ "$b" -gt 200 ]
}
has_white_px() {
    local m
    m=$(convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace Gray -format '%[fx:int(255*maxima)]' info:)
    echo "    brightest $m"
    [ "$m" -gt 200 ]
}
has_white() {
    local m
    m=$(max_luma "$@")
    echo "    brightest $m"
    [ "$m" -gt 200 ]
}
no_white_px() {
    local m
    m=$(convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace Gray -format '%[fx:int(255*maxima)]' info:)
    echo "    brightest $m"
    [ "$m" -lt 100 ]
}
no_white() {
    local m
    m=$(max_luma "$@")
    echo "    brightest $m"
    [ "$m" -lt 100 ]
}
# PSNR in dB of two pictures scaled to 320x180.
psnr() {
    ffmpeg -v info -i "$1" -i "$2" \
        -lavfi '[0]scale=320:180,format=yuv420p[a];[1]scale=320:180,format=yuv420p[b];[a][b]psnr' -f null - 2>&1 |
        sed -n 's/.*PSNR.* average:\([0-9.inf]*\).*/\1/p' | tail -n1
}
psnr_at_least() {
    local v
    v=$(psnr "$1" "$2")
    echo "    PSNR $v dB"
    python3 -c "import sys; v='$v'; sys.exit(0 if v == 'inf' or (v and float(v) >= $3) else 1)"
}
# The output's frame at a time, as a PNG.
frame_at() { ffmpeg -v error -y -i "$1" -ss "$2" -frames:v 1 "$3"; }

# ---- the editor's layout -------------------------------------------------------

# The window is 826x546. Tabs are centred on it with the layout's 6 between
# them, each as wide as one state of its image's sheet, which holds them at
# their logical size; the seventh (Tag) is hidden.
E_W=826 E_H=546
tab_w=$((${img_w[/VEditSource/tab_btn_bg_image.png]} * 2))
edit_tab_x() { echo $((E_W / 2 + (2 * $1 - 5) * (tab_w + 6) / 2)); }
edit_tab_y=34
tab_trim=0 tab_adjust=1 tab_watermark=3 tab_subtitle=4 tab_audio=5
# OK at the right of the bottom strip.
ok_btn=($((E_W - 15 - 35)) $((E_H - 50 + 25)))
# The trim page sits 56 above the bottom, 86 high, 6 in from the sides; its
# buttons are centred in a row at its top, play or pause at the left of the
# slider below them.
trim_x=6 trim_y=$((E_H - 56 - 86))
trim_form_w=$((E_W - 12))
ve() { echo "${img_w[/VEditSource/$1]}"; }
row_w=$(($(ve btn_snapshot.png) + $(ve btn_snapshot_menu.png) + $(ve btn_trimstartset.png) + $(ve btn_trimendset.png) +
    $(ve btn_Pause.png) + $(ve btn_stop.png) + $(ve btn_trim.png) + $(ve btn_reset.png) + 120))
snap_x=$(((trim_form_w - row_w) / 2))
row_cy=$((trim_y + 10 + 13))
snapshot_btn=($((trim_x + snap_x + $(ve btn_snapshot.png) / 2)) $row_cy)
menu_x=$((snap_x + $(ve btn_snapshot.png) - 1))
snapshot_menu_btn=($((trim_x + menu_x + $(ve btn_snapshot_menu.png) / 2)) $row_cy)
# Previous, next, play section, stop, then Trim, each 20 after the last.
trim_bx=$((menu_x + $(ve btn_snapshot_menu.png) - 1))
for b in btn_trimstartset.png btn_trimendset.png btn_trimplay.png btn_stop.png; do
    trim_bx=$((trim_bx + 20 + $(ve $b) - 1))
done
trim_bx=$((trim_bx + 20))
trim_btn=($((trim_x + trim_bx + $(ve btn_trim.png) / 2)) $row_cy)
play_w=$(ve btn_play.png)
play_btn=($((trim_x + 22 + play_w / 2)) $((trim_y + 30 + 20)))
# The slider: its handles 10 wide at either end of a track of width - 20.
slider_x=$((trim_x + 22 + play_w - 1 + 12))
slider_w=$((trim_form_w - 48 - play_w))
handle_w=${img_w[/VEditSource/btn_silder_start.png]}
slider_cy=$((trim_y + 30 + 20))
usable=$((slider_w - 2 * handle_w))
start_handle_x=$((slider_x + handle_w / 2))
end_handle_x=$((slider_x + slider_w - handle_w + handle_w / 2))
# The picture above the trim page, one preview 6 in from the sides.
trim_view=(6 $((47 + 6)) $((E_W - 12)) $((trim_y - 47 - 12)))
# The other pages: 128 high above the strip, the player bar above them, the
# original and the preview side by side above that.
page_y=$((E_H - 56 - 128))
media_h=$((page_y - 6 - 26 - 47))
half_w=$(((E_W - 18) / 2))
orig_view=(6 $((47 + 6)) $half_w $((media_h - 12)))
prev_view=$((half_w + 12))
# Adjust page: the crop width field at (200, 47), the height field after the x.
crop_w_field=($((6 + 200 + 25)) $((page_y + 47 + 11)))
crop_h_field=($((6 + 269 + 25)) $((page_y + 47 + 11)))
# Adjust page: the aspect box at ((W - 318) / 2 + 202, 57) of the 814 wide
# page, its list's rows below it.
aspect_box=($((6 + 450 + 60)) $((page_y + 57 + 11)))
# Adjust page: the clockwise turn first in its panel, 75x23 at (11, 38).
rotate_r_btn=($((6 + 11 + 37)) $((page_y + 38 + 11)))
# Watermark page: the text field at (407, 37), 220 wide.
wm_text_field=($((6 + 407 + 110)) $((page_y + 37 + 11)))

# Subtitle page: captions 12 high from y 12, each row 10 below the last:
# the track box (170x22) at (18, 36), the file field (122x22) at (18, 91)
# and its folder button right after it.
sub_track_box=(24 $((page_y + 36)) 170 22)
sub_open_btn=($((6 + 18 + 121 + 10)) $((page_y + 91 + 11)))
# Audio page: the volume field right of its slider (7, 91), 118 wide.
volume_field=($((6 + 7 + 117 + 6 + 23)) $((page_y + 91 + 11)))

# A picture of w x h fitted into a view (x y vw vh): sets FX FY FS (scale).
fit() {
    read -r FX FY FS < <(python3 -c "
x, y, vw, vh, w, h = $1, $2, $3, $4, $5, $6
s = min(vw / w, vh / h)
print(x + (vw - w * s) / 2, y + (vh - h * s) / 2, s)")
}
# The frame number shown in a view (x y w h of the last window) holding the
# whole 640x360 picture, or the 320x180 crop of its top-right quadrant
# (shown_frame VIEW... crop).
shown_frame() {
    import -window root "$work/screen.png"
    local qx=320
    if [ "${5:-}" = crop ]; then
        fit "$1" "$2" "$3" "$4" 320 180
        qx=0
    else
        fit "$1" "$2" "$3" "$4" 640 360
    fi
    frame_no "$work/screen.png" "$(calc "$WX + $FX + ($qx + 20) * $FS")" "$(calc "40 * $FS")" \
        "$(calc "int($WY + $FY + 45 * $FS)")"
}
# Drags with the left button from one point of the last window to another.
drag_win() {
    xdotool mousemove $((WX + $1)) $((WY + $2)) sleep 0.15 mousedown 1
    local i
    for i in 1 2 3 4 5 6 7 8 9 10 11 12; do
        xdotool mousemove $((WX + $1 + ($3 - $1) * i / 12)) $((WY + $2 + ($4 - $2) * i / 12)) sleep 0.03
    done
    xdotool sleep 0.1 mouseup 1
}
# Replaces a field's text: a click into it, all selected, the new text typed.
type_into() {
    click_win "$1" "$2"
    keys ctrl+a
    typed "$3"
}
editor_shot() {
    shot "$1"
    convert "$last_shot" -crop "${E_W}x${E_H}+$WX+$WY" +repage "${last_shot%.png}-editor.png"
}

snap_dir=$HOME/Documents/"Veltrano Video Converter"/Converted/Screenshots
snapshots() { find "$snap_dir" -maxdepth 1 -name 'ScreenCapture_*' 2>/dev/null | sort; }
snapshot_count_is() { [ "$(snapshots | wc -l)" = "$1" ]; }

# ---- the scenario --------------------------------------------------------------

start_services

step "start, add the clip, pick HD MP4 720p"
launch_app
check "the window is 918x648" [ "${WIDTH}x${HEIGHT}" = 918x648 ]
check "the settings file exists" wait_until 5 test -f "$settings"
settle
shot launch
convert_disabled=$(look "$convert_x" "$convert_y" "$convert_w" "$convert_h")
convert_enabled_now() { [ "$(look "$convert_x" "$convert_y" "$convert_w" "$convert_h")" != "$convert_disabled" ]; }
# The dialog's first opening reads the catalogues: a tile not taken the
# first time is picked again.
pick_format $cat_hd 0 hd-mp4-720p
setting_is FormatSet Format_ID 1201 || pick_format $cat_hd 0 hd-mp4-720p-again
check "FormatSet holds HD MP4 720p (1201)" setting_soon FormatSet Format_ID 1201
click_main "${add_btn[@]}"
open_files "$media" '"clip.mp4"' add-clip
check "the row is listed" wait_until 30 convert_enabled_now
settle
shot row
outdir=$HOME/Documents/"Veltrano Video Converter"/Converted

step "Edit: the editor opens and plays"
# The row's buttons show while the pointer is over it; Edit is 20 left of
# the delete button, its image's states 30 wide.
edit_btn=($((row_delete_x - del_w / 2 - 20 - 30 / 2)) "$(row_y 0)")
xdotool mousemove $((MX + 300)) $((MY + $(row_y 0))) sleep 0.2
click_main "${edit_btn[@]}"
# Escape the moment the window maps, while it loads, is ignored (once loaded
# it closes the window); loading starts 100 ms after the window shows, so
# the window is watched without a pause. Keys go to the window under the
# pointer.
end=$(($(date +%s) + 20))
until [ -n "$(visible_named '^Video Edit$')" ]; do
    [ "$(date +%s)" -lt "$end" ] || fail "no editor"
done
xdotool key Escape
wait_window '^Video Edit$' 20
editor=$found
check "the editor is 826x546" [ "${WW}x${WH}" = ${E_W}x${E_H} ]
playing_frame() { f1=$(shown_frame "${trim_view[@]}"); sleep 0.5; f2=$(shown_frame "${trim_view[@]}"); [ "$f1" != "$f2" ]; }
check "it plays (the blocks change)" wait_until 20 playing_frame
check "Escape left it open" find_window '^Video Edit$'
editor_shot editor-playing
echo "look: the whole clip plays, 00:00:00.000 to 00:00:10.000 under the slider (editor-playing-editor.png)"

step "trim from about 10 % to about 80 %"
click_win "${play_btn[@]}"
settle
start_to=$((start_handle_x + usable / 10))
drag_win "$start_handle_x" "$slider_cy" "$start_to" "$slider_cy"
settle
# The end handle's left edge stands handle_w + 1 right of the end's position.
end_to=$((slider_x + usable * 8 / 10 + handle_w + 1 + handle_w / 2))
drag_win "$end_handle_x" "$slider_cy" "$end_to" "$slider_cy"
settle
editor_shot trim-handles
echo "look: the start handle at about 1 s, the end at about 8 s (trim-handles-editor.png)"
click_win "${trim_btn[@]}"
settle
editor_shot trimmed
echo "look: the trimmed section fills the slider, its start and end times under it (trimmed-editor.png)"

step "adjust: crop 320x180 dragged to the top right"
click_win "$(edit_tab_x $tab_adjust)" $edit_tab_y
settle
type_into "${crop_w_field[@]}" 5
# The typed size applies after a pause; a width under the minimum is raised.
sleep 2
editor_shot crop-width-5
type_into "${crop_w_field[@]}" 320
type_into "${crop_h_field[@]}" 180
sleep 2
editor_shot crop-320x180
# The frame stands at the top left of the original: its centre goes as far
# as it can to the top right.
fit "${orig_view[@]}" 640 360
crop_c=($(calc "int($FX + 160 * $FS)") $(calc "int($FY + 90 * $FS)"))
drag_win "${crop_c[@]}" $((crop_c[0] + 500)) $((crop_c[1] - 150))
settle
editor_shot cropped
import -window root "$work/screen.png"
check "the preview shows the blue quadrant" is_blue_px "$work/screen.png" 360 40 $((WX + prev_view + 20)) $((WY + 200))
echo "look: the dashed frame on the top-right quadrant, the preview all blue with its blocks (cropped-editor.png)"

step "watermark: a line of text dragged to the lower left"
click_win "$(edit_tab_x $tab_watermark)" $edit_tab_y
settle
click_win "${wm_text_field[@]}"
typed Watermark
# The box around the text follows its size as it is drawn.
sleep 1
editor_shot watermark-typed
# The box stands at the preview's top left: grabbed near its corner, it goes
# as far as it can to the bottom left.
fit "$prev_view" "${orig_view[1]}" "${orig_view[2]}" "${orig_view[3]}" 320 180
wm_grab=($(calc "int($FX + 12)") $(calc "int($FY + 15)"))
drag_win "${wm_grab[@]}" $((wm_grab[0] - 40)) $((wm_grab[1] + 300))
settle
editor_shot watermark-moved
echo "look: \"Watermark\" in its dashed box at the preview's lower left (watermark-moved-editor.png)"

step "subtitle: the file dialog cancelled once, then subs.srt picked"
click_win "$(edit_tab_x $tab_subtitle)" $edit_tab_y
settle
editor_shot subtitle-page
track_look() {
    import -window root "$work/track.png"
    convert "$work/track.png" -crop "${sub_track_box[2]}x${sub_track_box[3]}+$((WX + sub_track_box[0]))+$((WY + sub_track_box[1]))" \
        +repage -format '%#' info:
}
xdotool mousemove $((WX + 400)) $((WY + 20)) sleep 0.1
no_track=$(track_look)
click_win "${sub_open_btn[@]}"
wait_window '^Open Subtitle File$'
sub_dlg=$found
settle
shot subtitle-dialog
keys Escape
wait_gone "$sub_dlg"
wait_window '^Video Edit$'
xdotool mousemove $((WX + 400)) $((WY + 20)) sleep 0.2
check "cancelled, the track box is unchanged" [ "$(track_look)" = "$no_track" ]
click_win "${sub_open_btn[@]}"
wait_window '^Open Subtitle File$'
sub_dlg=$found
settle
typed "$work/subs/subs.srt"
settle
shot subtitle-path
keys Return
wait_gone "$sub_dlg"
wait_window '^Video Edit$'
xdotool mousemove $((WX + 400)) $((WY + 20)) sleep 0.1
track_changed() { [ "$(track_look)" != "$no_track" ]; }
check "the track box shows the file" wait_until 5 track_changed
settle
subs_track=$(track_look)
editor_shot subtitle-added
echo "look: \"subs (SRT)\" in the track box, the file's path in the file field (subtitle-added-editor.png)"

step "audio: volume 50"
click_win "$(edit_tab_x $tab_audio)" $edit_tab_y
settle
type_into "${volume_field[@]}" 50
sleep 1
volume_look() {
    xdotool mousemove $((WX + 400)) $((WY + 20)) sleep 0.2
    import -window root "$work/volume.png"
    convert "$work/volume.png" -crop "118x22+$((WX + 6 + 7))+$((WY + page_y + 91))" +repage -format '%#' info:
}
volume_50=$(volume_look)
editor_shot volume-50
echo "look: 50 in the volume field, the slider at a quarter (volume-50-editor.png)"

step "snapshots: PNG, one at about 4 s and one outside"
click_win "$(edit_tab_x $tab_trim)" $edit_tab_y
settle
click_win "${snapshot_menu_btn[@]}"
settle
editor_shot snapshot-menu
keys Down Down Return
wait_window '^Snapshot Setting$'
set_win=$found
settle
# The format box at (120, 62), 130x24; its list opens below it, PNG second.
click_win 185 74
settle
click_win 185 $((62 + 24 + 12 + 17))
settle
shot snapshot-settings
click_win $((420 - 20 - 80 - 12 - 40)) $((210 - 25))
wait_gone "$set_win"
check "snapshots are PNG" python3 -c "
import sys, xml.etree.ElementTree as ET
n = ET.parse(sys.argv[1]).getroot().find('Screenshots')
sys.exit(0 if n is not None and n.get('IMG_SUFFIX') == 'PNG' else 1)" "$data_dir/VedioEditDefaultSetting.xml"
wait_window '^Video Edit$'
# Plays from the trim's start (frame 25) and is paused in the cue (3 s to
# 5 s, frames 75 to 125) after 2.4 s of play: a screenshot a poll takes is
# too slow on a busy machine to pause by.
click_win "${play_btn[@]}"
sleep 2.4
click_win "${play_btn[@]}"
settle
shown_1=$(shown_frame "${trim_view[@]}" crop)
echo "    paused at frame $shown_1"
check "paused in the cue" between "$shown_1" 75 125
click_win "${snapshot_btn[@]}"
check "the first snapshot is written" wait_until 5 snapshot_count_is 1
settle
shot snapshot-1
echo "look: \"Snapshot successfully!\" at the screen's top right (snapshot-1.png)"
snap_1=$(snapshots | sed -n 1p)
# A second one outside the cue, 2 s of play later.
click_win "${play_btn[@]}"
sleep 2
click_win "${play_btn[@]}"
settle
shown_2=$(shown_frame "${trim_view[@]}" crop)
echo "    paused at frame $shown_2"
check "paused after the cue" between "$shown_2" 126 200
sleep 1
click_win "${snapshot_btn[@]}"
check "the second snapshot is written" wait_until 5 snapshot_count_is 2
settle
shot snapshot-2
snap_2=$(snapshots | sed -n 2p)
for s in 1 2; do
    eval "f=\$snap_$s shown=\$shown_$s"
    cp "$f" "$shots/snapshot-$s-file.png"
    check "snapshot $s is a PNG of the crop's size" [ "$(identify -format '%m %wx%h' "$f")" = "PNG 320x180" ]
    n=$(quadrant_frame_no "$f")
    echo "    snapshot $s shows frame $n"
    check "snapshot $s shows the paused frame" [ "$n" = "$shown" ]
    check "and the watermark at its lower left" has_white "$f" 0 80 40 100
    if [ "$s" = 1 ]; then
        check "and the subtitle in its bottom band" has_white "$f" 50 80 100 100
    else
        check "and no subtitle in its bottom band" no_white "$f" 50 80 100 100
    fi
    eval "snap_frame_$s=$n"
done

step "OK; opened again, the editor holds every edit"
click_win "${ok_btn[@]}"
wait_gone "$editor"
settle
shot edited-row
xdotool mousemove $((MX + 300)) $((MY + $(row_y 0))) sleep 0.2
click_main "${edit_btn[@]}"
wait_window '^Video Edit$' 20
editor=$found
playing_crop() { f1=$(shown_frame "${trim_view[@]}" crop); sleep 0.5; f2=$(shown_frame "${trim_view[@]}" crop); [ "$f1" != "$f2" ]; }
check "it plays the cropped picture" wait_until 20 playing_crop
in_trim() { f=$(shown_frame "${trim_view[@]}" crop); [ "$f" -ge 20 ] && [ "$f" -le 207 ]; }
check "within the trim" in_trim
editor_shot reopened-trim
# The trim page's picture has no box over it: white at its lower left is
# the watermark's text.
import -window root "$work/screen.png"
fit "${trim_view[@]}" 320 180
wm_text=($(calc "int($FX + 320 * $FS * 0.02)") $(calc "int($FY + 180 * $FS * 0.85)") $(calc "int(320 * $FS * 0.38)") \
    $(calc "int(180 * $FS * 0.12)"))
check "the watermark is drawn at the lower left" has_white_px "$work/screen.png" "${wm_text[2]}" "${wm_text[3]}" \
    $((WX + wm_text[0])) $((WY + wm_text[1]))
click_win "$(edit_tab_x $tab_adjust)" $edit_tab_y
settle
editor_shot reopened-adjust
import -window root "$work/screen.png"
check "the crop is kept" is_blue_px "$work/screen.png" 360 40 $((WX + prev_view + 20)) $((WY + 200))
click_win "$(edit_tab_x $tab_watermark)" $edit_tab_y
settle
editor_shot reopened-watermark
import -window root "$work/screen.png"
fit "$prev_view" "${orig_view[1]}" "${orig_view[2]}" "${orig_view[3]}" 320 180
wm_box=($(calc "int($FX)") $(calc "int($FY + 180 * $FS * 0.8)") $(calc "int(120 * $FS)") $(calc "int(180 * $FS * 0.2)"))
check "the watermark's box is kept at the lower left" has_white_px "$work/screen.png" "${wm_box[2]}" "${wm_box[3]}" \
    $((WX + wm_box[0])) $((WY + wm_box[1]))
echo "look: 320 x 180 in the crop fields, \"Watermark\" in the text field (reopened-adjust/-watermark-editor.png)"
click_win "$(edit_tab_x $tab_subtitle)" $edit_tab_y
settle
xdotool mousemove $((WX + 400)) $((WY + 20)) sleep 0.2
editor_shot reopened-subtitle
check "the subtitle file is kept" [ "$(track_look)" = "$subs_track" ]
click_win "$(edit_tab_x $tab_audio)" $edit_tab_y
settle
check "the volume is kept" [ "$(volume_look)" = "$volume_50" ]
editor_shot reopened-audio
echo "look: \"subs (SRT)\" in the track box, 50 in the volume field (reopened-subtitle/-audio-editor.png)"
# Cancel leaves what OK applied before.
click_win $((ok_btn[0] - 35 - 15 - 35)) "${ok_btn[1]}"
wait_gone "$editor"
settle

step "a chaptered source: the first Trim keeps the end; a turned picture gets its watermark inside it"
row_1_area=(8 $((80 + 71)) $((W - 16)) 71)
no_row_1=$(look "${row_1_area[@]}")
click_main "${add_btn[@]}"
open_files "$media" '"chaptered.mkv"' add-chaptered
row_1_shown() { [ "$(look "${row_1_area[@]}")" != "$no_row_1" ]; }
check "the second row is listed" wait_until 30 row_1_shown
xdotool mousemove $((MX + 300)) $((MY + $(row_y 1))) sleep 0.2
click_main "${edit_btn[0]}" "$(row_y 1)"
wait_window '^Video Edit$' 20
editor=$found
check "it plays" wait_until 20 playing_frame
click_win "${play_btn[@]}"
settle
# The end handle stays at 100 %: the entry reads the source's end.
click_win "${trim_btn[@]}"
settle
editor_shot chaptered-trim
echo "look: \"Current, 00:00:00-00:00:10\" in the chapter box, 00:00:10.0.. under the slider's end (chaptered-trim-editor.png)"
# The chapter list stays open under the pointer: a click on the title strip
# closes it.
click_win 400 12
settle
click_win "$(edit_tab_x $tab_adjust)" $edit_tab_y
settle
click_win "${rotate_r_btn[@]}"
settle
editor_shot turned
click_win "$(edit_tab_x $tab_watermark)" $edit_tab_y
settle
click_win "${wm_text_field[@]}"
typed Hi
sleep 1
editor_shot turned-watermark
# The 640x360 frame holds the turned picture 202.5 wide in its middle:
# the text at the picture's top left, nothing white on the bar beside it.
import -window root "$work/screen.png"
fit "$prev_view" "${orig_view[1]}" "${orig_view[2]}" "${orig_view[3]}" 640 360
pic_x=$(calc "int($FX + 219 * $FS)")
check "the text is at the turned picture's top left" has_white_px "$work/screen.png" "$(calc "int(60 * $FS)")" \
    "$(calc "int(40 * $FS)")" $((WX + pic_x)) "$(calc "int($WY + $FY)")"
check "and not over the bar beside it" no_white_px "$work/screen.png" "$(calc "int(200 * $FS)")" \
    "$(calc "int(60 * $FS)")" "$(calc "int($WX + $FX)")" "$(calc "int($WY + $FY)")"
echo "look: \"Hi\" in its dashed box at the top left of the upright picture, black bars either side (turned-watermark-editor.png)"
click_win $((ok_btn[0] - 35 - 15 - 35)) "${ok_btn[1]}"
wait_gone "$editor"
settle
xdotool mousemove $((MX + row_delete_x - 200)) $((MY + $(row_y 1)))
settle
click_main "$row_delete_x" "$(row_y 1)"
row_1_gone() { [ "$(look "${row_1_area[@]}")" = "$no_row_1" ]; }
check "the row is deleted again" wait_until 5 row_1_gone

step "Convert"
click_main "${convert_btn[@]}"
convert_back_disabled() { [ "$(look "$convert_x" "$convert_y" "$convert_w" "$convert_h")" = "$convert_disabled" ]; }
check "the row finishes and leaves" wait_until 120 convert_back_disabled
settle
shot converted
out=$outdir/clip.mp4
check "the output exists" test -s "$out"

step "the output"
probe "$out" >"$work/probe.json"
read -r vcodec acodec nv na duration width height < <(python3 - "$work/probe.json" <<'PY'
import sys, json
j = json.load(open(sys.argv[1]))
v = [s for s in j['streams'] if s['codec_type'] == 'video']
a = [s for s in j['streams'] if s['codec_type'] == 'audio']
print(v[0]['codec_name'] if v else '-', a[0]['codec_name'] if a else '-', len(v), len(a),
      j['format']['duration'], v[0].get('width', 0) if v else 0, v[0].get('height', 0) if v else 0)
PY
)
echo "    $vcodec $acodec ${width}x$height $duration s"
check "one H.264 and one AAC stream" [ "$vcodec $acodec $nv $na" = "h264 aac 1 1" ]
check "the 16:9 frame of the profile" [ "${width}x$height" = 1280x720 ]
ffmpeg -v error -y -i "$out" -frames:v 1 "$work/first.png"
ffmpeg -v error -y -sseof -0.3 -i "$out" -update 1 "$work/last.png"
cp "$work/first.png" "$shots/output-first.png"
cp "$work/last.png" "$shots/output-last.png"
first=$(quadrant_frame_no "$work/first.png")
last=$(quadrant_frame_no "$work/last.png")
echo "    first frame $first, last frame $last"
check "the trim starts at about 10 % (frame 25)" between "$first" 20 30
check "and ends at about 80 % (frame 200)" between "$last" 193 207
check "the duration is the trim's length" python3 -c "
import sys; sys.exit(0 if abs($duration - ($last - $first + 1) / 25) <= 0.1 else 1)"
for s in 1 2; do
    eval "n=\$snap_frame_$s f=\$snap_$s"
    # Source frame n is at (n - first) / 25 s; the 30 fps output's frame at
    # or just after a time 0.4 frame before shows it.
    t=$(calc "($n - $first - 0.4) / 25")
    frame_at "$out" "$t" "$work/out-$s.png"
    cp "$work/out-$s.png" "$shots/output-at-snapshot-$s.png"
    m=$(quadrant_frame_no "$work/out-$s.png")
    echo "    output at $t s shows frame $m"
    check "the output at snapshot $s's place shows its frame ($n)" [ "$m" = "$n" ]
    check "and matches the snapshot" psnr_at_least "$work/out-$s.png" "$f" 30
    check "between the blocks and the text it is the blue quadrant" is_blue "$work/out-$s.png" 0 42 100 75
    # The subtitle stands centred in the bottom band, over the watermark's
    # end: right of the watermark, white there is the subtitle's.
    if [ "$s" = 1 ]; then
        check "the bottom band holds the subtitle in the cue" has_white "$work/out-$s.png" 50 80 100 100
        check "and right of it is the blue quadrant" is_blue "$work/out-$s.png" 65 75 100 100
    else
        check "the bottom band holds no subtitle outside the cue" no_white "$work/out-$s.png" 50 80 100 100
        check "and right of the text it is the blue quadrant" is_blue "$work/out-$s.png" 55 75 100 100
    fi
    check "the lower left holds the watermark" has_white "$work/out-$s.png" 0 80 40 100
done
# Sound: the output against the source over the trim's span.
mean_volume() {
    ffmpeg -hide_banner -nostats "$@" -af volumedetect -vn -f null - 2>&1 |
        sed -n 's/.*mean_volume: \(-\?[0-9.]*\) dB.*/\1/p' | tail -n1
}
src_db=$(mean_volume -ss "$(calc "$first / 25")" -t "$(calc "($last - $first + 1) / 25")" -i "$media/clip.mp4")
out_db=$(mean_volume -i "$out")
echo "    mean volume: source $src_db dB, output $out_db dB"
check "the output is 6 +- 1 dB below the source" python3 -c "
import sys; sys.exit(0 if abs(($src_db) - ($out_db) - 6) <= 1 else 1)"
check "the history holds one record of clip" [ "$(records clip)" = 1 ]

step "history: play the output"
click_main "${hist_btn[@]}"
wait_window '^History$'
hist_win=$found
settle
shot history
# A row's buttons show while the pointer is over it; Play is the first of
# the last column's three.
click_win $((8 + 590 + 100)) 68
xdotool mousemove $((WX + 400)) $((WY + 68)) sleep 0.3
click_win $((8 + 590 + 30)) 68
player_window() {
    local w
    for w in $(visible_named '^Veltrano Video Converter$'); do
        [ "$w" = "$main" ] && continue
        eval "$(xdotool getwindowgeometry --shell "$w")"
        [ "${WIDTH}x$HEIGHT" = 600x422 ] && { found=$w; return 0; }
    done
    return 1
}
check "\"Play\" opens" wait_until 15 player_window
player=$found
eval "$(xdotool getwindowgeometry --shell "$player")"
WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
# The picture: the player 2 in and 22 down, its video 2 in from that.
player_view=(4 24 $((WW - 8)) $((WH - 28)))
player_frame() {
    import -window root "$work/screen.png"
    fit "${player_view[@]}" 320 180
    frame_no "$work/screen.png" "$(calc "$WX + $FX + 20 * $FS")" "$(calc "40 * $FS")" "$(calc "int($WY + $FY + 45 * $FS)")"
}
# Pointer away from the bottom band first, so the bar is hidden.
xdotool mousemove $((WX + WW / 2)) $((WY + 60))
p1=$(player_frame)
shot player-1
sleep 1
p2=$(player_frame)
shot player-2
echo "    frames $p1 then $p2"
check "it plays (the blocks change in a second)" [ "$p1" != "$p2" ]
check "the picture is the cropped quadrant" is_blue_px "$last_shot" $((WW / 2 - 20)) 40 $((WX + WW / 2)) $((WY + WH / 2))
bar_look() {
    import -window root "$work/bar.png"
    convert "$work/bar.png" -crop "$((WW - 40))x40+$((WX + 20))+$((WY + WH - 55))" +repage -format '%#' info:
}
no_bar=$(bar_look)
xdotool mousemove $((WX + WW / 2)) $((WY + WH - 30)) sleep 0.1 mousemove $((WX + WW / 2 + 5)) $((WY + WH - 30))
bar_shows() { [ "$(bar_look)" != "$no_bar" ]; }
check "the bar appears with the mouse in the bottom band" wait_until 5 bar_shows
settle
shot player-bar
echo "look: blue quadrant with its blocks, \"Watermark\" at the lower left, the bar at the bottom (player-bar.png)"
# Full screen by a double click on the picture; Escape leaves it, a second
# Escape closes the player. The close button shows only in a normal window.
close_look() {
    eval "$(xdotool getwindowgeometry --shell "$player")"
    import -window root "$work/close.png"
    convert "$work/close.png" -crop "16x14+$((X + 10))+$((Y + 5))" +repage -format '%#' info:
}
xdotool mousemove $((WX + WW / 2)) $((WY + 60))
settle
normal_close=$(close_look)
xdotool mousemove $((WX + WW / 2)) $((WY + WH / 2)) sleep 0.1 click --repeat 2 --delay 80 1
close_hidden() { [ "$(close_look)" != "$normal_close" ]; }
check "a double click goes full screen (the close button goes)" wait_until 5 close_hidden
shot player-full-screen
xdotool windowfocus "$player" sleep 0.2 key Escape
close_back() { [ "$(close_look)" = "$normal_close" ]; }
check "Escape leaves full screen (the close button is back)" wait_until 5 close_back
check "and the player is still open, 600x422" player_window
settle
shot player-after-escape
echo "look: the player window as before, playing, its close button at the top left (player-after-escape.png)"
xdotool windowfocus "$player" sleep 0.2 key Escape
gone_player() { ! player_window; }
check "a second Escape closes the player" wait_until 10 gone_player
eval "$(xdotool getwindowgeometry --shell "$hist_win")"
WX=$X WY=$Y
settle
shot player-closed
click_win 26 21
wait_gone "$hist_win"

step "a 4:3 source: the preview shows what the output displays, as the source is and at 16:9"
# The picture's rectangle in a view (x y w h of the last window), its
# bright part: "w h".
picture_in() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "$3x$4+$((WX + $1))+$((WY + $2))" +repage -colorspace gray -threshold 40% \
        -bordercolor black -border 1 -format '%@' info: 2>/dev/null | sed 's/^\([0-9]*\)x\([0-9]*\).*/\1 \2/'
}
# The same twice alike 0.3 s apart, and not empty: sets picture.
steady_picture() {
    local a b
    a=$(picture_in "$@")
    sleep 0.3
    b=$(picture_in "$@")
    [ -n "$a" ] && [ "$a" = "$b" ] && [ "${a%% *}" -gt 100 ] && picture=$a
}
rows_area=(8 80 $((W - 16)) $((71 * 2)))
shown=()
no_rows=$(look "${rows_area[@]}")
click_main "${add_btn[@]}"
open_files "$media" '"shape-source.mp4" "shape-wide.mp4"' add-shapes
rows_shown() { [ "$(look "${rows_area[@]}")" != "$no_rows" ]; }
check "the two rows are listed" wait_until 30 rows_shown
settle
for r in 0 1; do
    xdotool mousemove $((MX + 300)) $((MY + $(row_y $r))) sleep 0.2
    click_main "${edit_btn[0]}" "$(row_y $r)"
    wait_window '^Video Edit$' 20
    editor=$found
    check "the editor shows the source" wait_until 20 steady_picture "${trim_view[@]}"
    click_win "$(edit_tab_x $tab_adjust)" $edit_tab_y
    settle
    if [ $r = 1 ]; then
        click_win "${aspect_box[@]}"
        settle
        shot aspect-list
        # "16:9", the fourth of the list's rows of 19 under the 22 high box.
        click_win "${aspect_box[0]}" $((aspect_box[1] - 11 + 22 + 3 * 19 + 9))
        settle
    fi
    check "the preview shows a steady picture" wait_until 10 steady_picture "$prev_view" "${orig_view[@]:1}"
    shown[r]=$picture
    editor_shot "aspect-$r"
    echo "    preview picture $picture"
    click_win "${ok_btn[@]}"
    wait_gone "$editor"
    settle
done
echo "look: the preview's 4:3 picture with black bars at its sides (aspect-0-editor.png); with \"16:9\" in the box, bars above and below it (aspect-1-editor.png)"
click_main "${convert_btn[@]}"
check "both rows finish and leave" wait_until 120 convert_back_disabled
# Display aspect: width x SAR / height.
dar() {
    ffprobe -v error -select_streams v:0 -show_entries stream=width,height,sample_aspect_ratio -of csv=p=0 "$1" |
        python3 -c "
import sys
w, h, sar = sys.stdin.read().strip().split(',')[:3]
n, d = (int(x) for x in sar.split(':')) if ':' in sar and not sar.startswith('0') else (1, 1)
print(int(w) * n / d / int(h))"
}
near() { python3 -c "import sys; sys.exit(0 if abs($1 / ($2) - 1) <= 0.01 else 1)"; }
for r in 0 1; do
    case $r in 0) name=shape-source want="4 / 3" ;; 1) name=shape-wide want="16 / 9" ;; esac
    check "$name is converted" test -s "$outdir/$name.mp4"
    out_dar=$(dar "$outdir/$name.mp4")
    read -r pw ph <<<"${shown[r]}"
    echo "    $name: the output displays $out_dar, the preview's picture is ${pw}x$ph"
    check "$name displays $want" near "$out_dar" "$want"
    check "and the preview's picture has its shape" near "$pw / $ph" "$out_dar"
done

elapsed=$(($(date +%s) - started))
echo "the run took $elapsed s"
check "the run took under five minutes" [ "$elapsed" -lt 300 ]
echo "editor scenario passed; screenshots in $shots"
