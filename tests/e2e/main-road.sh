#!/bin/bash
# The main road through the built program, acted as a user acts: xdotool
# clicks at places computed from the window's geometry and the layout (image
# sizes from skingen --list), typing into Qt's own file dialogs, keys. The
# script reads only what the program writes (settings, history, outputs) and
# what the fake desktop services log, and saves a screenshot at every step in
# <build>/screenshots/e2e/.
#
# Runs inside tests/run-test.sh --xvfb --dbus: private HOME, XDG folders, X
# screen and session bus. A second dbus-daemon stands in for the system bus.
set -euo pipefail

: "${JX_BUILD_DIR:?}" "${JX_FIXTURES:?}" "${DISPLAY:?}" "${DBUS_SESSION_BUS_ADDRESS:?}"
build=$JX_BUILD_DIR
fx=$JX_FIXTURES
app=$build/bin/VeltranoVideoConverter
fake=$build/bin/fake_desktop_services
skingen=$build/bin/skingen
shots=$build/screenshots/e2e
for tool in xdotool import convert ffprobe dbus-daemon python3; do
    command -v "$tool" >/dev/null || { echo "main-road: $tool is missing" >&2; exit 1; }
done
for exe in "$app" "$fake" "$skingen"; do
    [ -x "$exe" ] || { echo "main-road: $exe is not built" >&2; exit 1; }
done
rm -rf "$shots"
mkdir -p "$shots"
work=$(mktemp -d "${TMPDIR:-/tmp}/road.XXXXXX")
export QT_QPA_PLATFORM=xcb

e2e_name=main-road
# shellcheck source=tests/e2e/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

format_look() { look "$format_x" $(($(bottom_y 25))) 150 25; }
outpath_look() { look "$outpath_x" $(($(bottom_y 25))) 180 25; }
hist_look() { look $((hist_btn[0] - hist_w / 2)) $((hist_btn[1] - hist_h / 2)) "$hist_w" "$hist_h"; }
outdir=''
out_files() { (cd "$outdir" && ls -1 2>/dev/null) || true; }
has_out() { [ -e "$outdir/$1" ]; }

# ---- the road --------------------------------------------------------------

start_services

step "launch"
t0=$(date +%s%N)
launch_app
t1=$(date +%s%N)
echo "launch to window: $(((t1 - t0) / 1000000)) ms (target under 1000 ms, not asserted)"
check "the window is 918x648" [ "${WIDTH}x${HEIGHT}" = 918x648 ]
check "the settings file exists" wait_until 5 test -f "$settings"
settle
shot launch
convert_disabled=$(look "$convert_x" "$convert_y" "$convert_w" "$convert_h")
format_first=$(format_look)
outpath_first=$(outpath_look)
hist_first=$(hist_look)
merge_unticked=$(look $((convert_x - 3 - 200)) $((convert_y + 5)) 200 $((convert_h - 10)))
check "the format is Universal Phone" setting_soon FormatSet Format_ID 1136
echo "look: format button reads Universal Phone, Convert disabled (launch.png)"

step "format and output folder"
pick_format $cat_general 0 mp4-video
check "FormatSet holds General Video" setting_soon FormatSet Format_cate "General Video"
check "FormatSet holds 1401" setting_soon FormatSet Format_ID 1401
check "the format button reads anew" [ "$(format_look)" != "$format_first" ]
settle
shot format-chosen

click_main "${outpath_btn[@]}"
wait_window '^Save to$'
save_win=$found
settle
shot save-to
# Qt's own dialog: its list's context menu ends with "New Folder", which is
# made and named in place.
click_win $((WW / 2)) $((WH / 2)) 3
settle
keys Up Return
settle
typed RoadOut
keys Return
settle
shot save-to-new-folder
# Its Choose button takes the folder the Directory field names.
keys alt+c
wait_gone "$save_win"
outdir=$HOME/Documents/"Veltrano Video Converter"/Converted/RoadOut
check "the new folder exists" test -d "$outdir"
check "OutPut_path holds it with one /" setting_soon OutPut_path path_value "$outdir/"
check "the folder button reads anew" [ "$(outpath_look)" != "$outpath_first" ]
settle
shot output-folder

click_main "${menu_btn[@]}"
settle
shot setting-menu
keys Down Return
wait_window '^Preferences$'
prefs_win=$found
settle
click_win 150 43
settle
# The after-all list on the Convert page.
click_win 120 209
settle
keys Down Return
settle
shot preferences-convert
click_win 398 283
wait_gone "$prefs_win"
check "after all jobs: sleep" setting_soon SHOWDOWN_ITEM Finished_All_Job 1

step "add three files"
click_main "${add_btn[@]}"
watch_window '^Form$' 30 adding
open_files "$fx" '"clip.mp4" "clip.mkv" "clip.mov"' add-three
convert_enabled_now() { [ "$(look "$convert_x" "$convert_y" "$convert_w" "$convert_h")" != "$convert_disabled" ]; }
check "Convert becomes enabled" wait_until 30 convert_enabled_now
check "\"Adding File:\" showed (adding.png)" seen_window adding
settle
shot three-rows
convert_enabled=$(look "$convert_x" "$convert_y" "$convert_w" "$convert_h")
echo "look: three rows clip 00:00:05.00 MP4, Convert enabled (three-rows.png)"

step "convert"
click_main "${convert_btn[@]}"
settle
shot converting
check "Cancel replaces Convert" [ "$(look "$convert_x" "$convert_y" "$convert_w" "$convert_h")" != "$convert_enabled" ]
convert_back_disabled() { [ "$(look "$convert_x" "$convert_y" "$convert_w" "$convert_h")" = "$convert_disabled" ]; }
check "the rows leave and Convert is disabled" wait_until 120 convert_back_disabled
settle
shot converted
for f in clip.mp4 "clip(1).mp4" "clip(2).mp4"; do
    check "$f: h264 and aac, 5 s" probe_is "$outdir/$f" h264 aac 5
done
check "three outputs only" [ "$(out_files | wc -l)" = 3 ]
check "three history records" [ "$(records)" = 3 ]
check "each record holds 00:00:05" [ "$(records 00:00:05)" = 3 ]
check "one Suspend" wait_until 5 suspends_are 1
check "the history button wears a badge" [ "$(hist_look)" != "$hist_first" ]
echo "look: history badge reads 3 (converted.png)"

step "history"
click_main "${hist_btn[@]}"
wait_window '^History$'
hist_win=$found
settle
shot history
click_win $((28 + 87)) $((WH - 58 + 25))
typed "(1)"
settle
shot history-filtered
# The reveal button sits in the middle of the last column's three.
click_win $((8 + 590 + 60)) $((30 + 25 + 13))
check "the file manager was asked" wait_until 5 grep -q '^ShowItems file://.*/clip(1)\.mp4$' "$work/services.log"
grep '^ShowItems' "$work/services.log"
settle
shot history-revealed
click_win 26 21
wait_gone "$hist_win"
check "the badge is gone" [ "$(hist_look)" = "$hist_first" ]
settle
shot history-closed

step "DVD folder"
click_main "${arrow_btn[@]}"
settle
shot load-menu
keys Down Return
wait_window '^Find Directory$'
dir_win=$found
settle
typed "$fx/dvd"
settle
shot dvd-folder-typed
keys Return
wait_gone "$dir_win"
check "the titles are listed" wait_until 30 convert_enabled_now
settle
shot dvd-rows
echo "look: rows dvd_title_001 and dvd_title_002 (dvd-rows.png)"
click_main "${convert_btn[@]}"
check "the titles convert" wait_until 180 convert_back_disabled
settle
shot dvd-converted
check "title 1: 12 s" probe_is "$outdir/dvd_title_001.mp4" h264 aac 12 0.3
check "title 2: 5 s" probe_is "$outdir/dvd_title_002.mp4" h264 aac 5 0.3
check "five history records" [ "$(records)" = 5 ]
suspends=$(calls Suspend)

step "stop"
pick_format $cat_hd 1 hd-mp4-1080p
check "FormatSet holds 1202" setting_soon FormatSet Format_ID 1202
format_hd=$(format_look)
click_main "${add_btn[@]}"
open_files '' '"hd720.mp4"' add-hd720
check "the row is listed" wait_until 30 convert_enabled_now
settle
shot hd720-row
click_main "${convert_btn[@]}"
# The encode takes about a second here: Cancel goes as soon as the output has
# begun, the screenshots follow.
check "its output has begun" wait_until 60 has_out hd720.mp4
click_main "${convert_btn[@]}"
settle
shot stopped
check "Convert is back at once" [ "$(look "$convert_x" "$convert_y" "$convert_w" "$convert_h")" = "$convert_enabled" ]
no_hd720() { ! out_files | grep -q '^hd720'; }
check "no output is left" wait_until 5 no_hd720
check "no message" no_message_box
check "no new record" [ "$(records)" = 5 ]
check "no new Suspend" [ "$(calls Suspend)" = "$suspends" ]
xdotool mousemove $((MX + row_delete_x - 200)) $((MY + $(row_y 0)))
settle
click_main "$row_delete_x" "$(row_y 0)"
check "the delete button removes the row" wait_until 5 convert_back_disabled
settle
shot row-deleted

step "merge"
click_main "${format_btn[@]}"
wait_window '^Format$'
format_win=$found
settle
click_win 47 57
settle
shot format-lossless
format_ok
wait_gone "$format_win"
check "lossless is on" setting_soon LOSSLESS_ITEM Lossless_convert Y
check "the format button reads anew" [ "$(format_look)" != "$format_hd" ]
settle
shot lossless-chosen
echo "look: the format button ends (Lossless) (lossless-chosen.png)"
click_main "${add_btn[@]}"
open_files '' '"clip.mp4" "clip.mov"' add-two
check "the rows are listed" wait_until 30 convert_enabled_now
click_main "${merge_btn[@]}"
settle
shot merge-ticked
merge_ticked=$(look $((convert_x - 3 - 200)) $((convert_y + 5)) 200 $((convert_h - 10)))
check "the box is ticked" [ "$merge_ticked" != "$merge_unticked" ]
watch_window '^Dialog$' 30 merging
click_main "${convert_btn[@]}"
notice_seen=no
end=$(($(date +%s) + 120))
until [ "$(look "$convert_x" "$convert_y" "$convert_w" "$convert_h")" = "$convert_enabled" ]; do
    message_box && notice_seen=yes
    [ "$(date +%s)" -lt "$end" ] || fail "the merge never ended"
done
settle
shot merged
# A lossless merge of ten seconds takes a moment: the dialog is seen mapped,
# though rarely painted in time for merging.png.
check "\"Save file:\" showed" seen_window merging
check "no notice" [ "$notice_seen" = no ]
check "one merged output" [ "$(out_files | grep -c '^clip')" = 4 ]
check "it is 10 s of copied streams" probe_is "$outdir/clip(3).mp4" h264 aac 10
for s in v:0 a:0; do
    sum=$(($(packets "$fx/clip.mp4" $s) + $(packets "$fx/clip.mov" $s)))
    check "$s packets summed ($sum)" [ "$(packets "$outdir/clip(3).mp4" $s)" = "$sum" ]
done
check "one more record" [ "$(records)" = 6 ]
check "one more Suspend" wait_until 5 suspends_are $((suspends + 1))
# The rows stay: the list menu's "Delete ALL" clears them.
click_main 300 "$(row_y 0)" 3
settle
shot list-menu
keys Down Down Down Down Return
check "Delete ALL clears the list" wait_until 5 convert_back_disabled
click_main "${merge_btn[@]}"
settle
merge_after=$(look $((convert_x - 3 - 200)) $((convert_y + 5)) 200 $((convert_h - 10)))
check "the box is unticked again" [ "$merge_after" = "$merge_unticked" ]
settle
shot cleared

step "audio through Add Files"
click_main "${add_btn[@]}"
wait_window '^Open$'
open_win=$found
settle
typed "$fx"
keys Return
typed "so"
settle
shot add-files-audio
echo "look: under \"All Supported Formats\" the name completes to song.mp3 (add-files-audio.png)"
keys ctrl+a
typed '"song.mp3"'
keys Return
wait_gone "$open_win"
check "the song is listed" wait_until 30 convert_enabled_now
settle
shot song-row
xdotool mousemove $((MX + row_delete_x - 200)) $((MY + $(row_y 0)))
settle
click_main "$row_delete_x" "$(row_y 0)"
check "its row is deleted" wait_until 5 convert_back_disabled

step "the editor's Tag tab on an MP3 output"
click_main "${format_btn[@]}"
wait_window '^Format$'
format_win=$found
settle
# Encoding mode, the radio below the high-speed one.
click_win 47 89
settle
click_win "$(tab_x $cat_audio)" $tab_y
settle
click_win "$(tile_x 0)" "$(tile_y 0)"
settle
shot format-mp3
format_ok
wait_gone "$format_win"
check "lossless is off" setting_soon LOSSLESS_ITEM Lossless_convert N
check "FormatSet holds MP3 Audio (1501)" setting_soon FormatSet Format_ID 1501
click_main "${add_btn[@]}"
open_files "$fx" '"tone.wav"' add-tone
check "the row is listed" wait_until 30 convert_enabled_now
settle
shot tone-row
# The row's buttons show while the pointer is over it; Edit is 20 left of
# the delete button, its image's states 30 wide.
xdotool mousemove $((MX + 300)) $((MY + $(row_y 0))) sleep 0.2
click_main $((row_delete_x - del_w / 2 - 20 - 30 / 2)) "$(row_y 0)"
wait_window '^Video Edit$' 20
editor=$found
E_W=826 E_H=546
check "the editor is 826x546" [ "${WW}x${WH}" = ${E_W}x${E_H} ]
# A source without a picture keeps Trim, Audio and Tag, centred with 6
# between them: Tag is the third.
tab_w=$((${img_w[/VEditSource/tab_btn_bg_image.png]} * 2))
tag_tab=($((E_W / 2 + tab_w + 6)) 34)
# The tag page fills the window below the tabs and above the bottom strip
# (0, 47, W, H - 97), its fields in a block of 533x319 in its middle: the
# title's label (70 wide) 10 left of the block, its field 8 after it.
tag_top=$(((E_H - 97 - 319) / 2 + 47))
title_field=($(((E_W - 533) / 2 - 10 + 70 + 8 + 62)) $((tag_top + 12)))
win_look() {
    xdotool mousemove $((WX + 400)) $((WY + 12)) sleep 0.1
    import -window root "$work/win-look.png"
    convert "$work/win-look.png" -crop "$3x$4+$((WX + $1))+$((WY + $2))" +repage -format '%#' info:
}
before_tag=$(win_look 100 $((tag_top - 10)) 620 340)
click_win "${tag_tab[@]}"
tag_page_shown() { [ "$(win_look 100 $((tag_top - 10)) 620 340)" != "$before_tag" ]; }
check "the Tag tab shows its page" wait_until 10 tag_page_shown
click_win "${title_field[@]}"
keys ctrl+a
typed "Road Title"
settle
editor_shot() {
    shot "$1"
    convert "$last_shot" -crop "${E_W}x${E_H}+$WX+$WY" +repage "${last_shot%.png}-editor.png"
}
editor_shot tag-title
echo "look: the Tag tab selected, \"Road Title\" in the Title field (tag-title-editor.png)"
click_win $((E_W - 15 - 35)) $((E_H - 50 + 25))
wait_gone "$editor"
records_before=$(records)
click_main "${convert_btn[@]}"
converted_and_gone() { [ "$(records)" = $((records_before + 1)) ] && convert_back_disabled; }
check "the row converts and leaves" wait_until 60 converted_and_gone
settle
shot tone-converted
tone_title() { ffprobe -v error -show_entries format_tags=title -of default=nw=1:nk=1 "$outdir/tone.mp3"; }
tone_codec() { ffprobe -v error -select_streams a:0 -show_entries stream=codec_name -of csv=p=0 "$outdir/tone.mp3"; }
echo "    tone.mp3: $(tone_codec 2>&1), title \"$(tone_title 2>&1)\""
check "tone.mp3 is MP3" [ "$(tone_codec)" = mp3 ]
check "and titled Road Title" [ "$(tone_title)" = "Road Title" ]
# Back to the high-speed mode for the steps that follow.
click_main "${format_btn[@]}"
wait_window '^Format$'
format_win=$found
settle
click_win 47 57
settle
format_ok
wait_gone "$format_win"
check "lossless is on again" setting_soon LOSSLESS_ITEM Lossless_convert Y

step "a folder in natural order"
# part1 ... part10, one second each in a grey of its own, made in a jumbled
# order, and part0 in a subfolder: a listing in the disk's order, or a plain
# string sort (part10 before part2, part0 first), gives another order than
# the one wanted: part1 ... part10, then the subfolder's part0.
parts=$work/parts
mkdir -p "$parts/more"
grey_clip() {
    ffmpeg -v error -y -f lavfi -i "color=c=0x$(printf '%02x%02x%02x' "$2" "$2" "$2"):s=320x240:r=25:d=1" \
        -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=1" \
        -c:v libx264 -preset ultrafast -g 25 -pix_fmt yuv420p -c:a aac -ac 2 -shortest "$1"
}
for k in 7 10 2 5 1 9 3 8 4 6; do grey_clip "$parts/part$k.mp4" $((20 * k + 20)); done
grey_clip "$parts/more/part0.mp4" 20
# The mean luma of an output's frame at a time.
luma_at() {
    ffmpeg -v error -ss "$2" -i "$1" -frames:v 1 -vf format=gray -f rawvideo - |
        python3 -c 'import sys; b = sys.stdin.buffer.read(); print(sum(b) // max(len(b), 1))'
}
declare -A part_luma
for k in 0 1 2 3 4 5 6 7 8 9 10; do
    f=$parts/part$k.mp4
    [ "$k" = 0 ] && f=$parts/more/part0.mp4
    part_luma[$k]=$(luma_at "$f" 0.5)
done
# The part whose grey is nearest to a luma.
part_of() {
    local k best='' dist=999 d
    for k in "${!part_luma[@]}"; do
        d=$(($1 - part_luma[$k]))
        d=${d#-}
        [ "$d" -lt "$dist" ] && dist=$d best=$k
    done
    echo "$best"
}
rows_area=(8 80 $((W - 16)) $((71 * 7)))
seventh_row=(8 $((80 + 71 * 6)) $((W - 16)) 71)
no_seventh=$(look "${seventh_row[@]}")
# A second start with the folder, as a file manager's "Open With" does: the
# running window takes it, and that start ends.
start_own "$work/second.log" "$app" "$parts"
second_pid=$started_pid
second_ended() { case "$(ps -o stat= -p "$second_pid" 2>/dev/null)" in '' | Z*) return 0 ;; *) return 1 ;; esac; }
check "the second start hands the folder over and ends" wait_until 20 second_ended
second_status=0
wait "$second_pid" || second_status=$?
check "and exits 0" [ "$second_status" = 0 ]
# Read once, just as the start that handed over went away, the count was
# wrong in one CI run while the window then showed one main window and the
# import: asked again for a few seconds, it must come to the one window.
# What each look saw is logged.
one_main_window() {
    local seen
    seen=$(visible_named '^Veltrano Video Converter$')
    [ "$(echo "$seen" | grep -c .)" = 1 ] && return 0
    echo "    main windows seen: ${seen:-none}" | tr '\n' ' '
    echo
    return 1
}
check "no second main window" wait_until 5 one_main_window
rows_settled() {
    [ "$(look "${seventh_row[@]}")" != "$no_seventh" ] && [ -z "$(visible_named '^Form$')" ] || return 1
    local a
    a=$(look "${rows_area[@]}")
    sleep 0.5
    [ "$(look "${rows_area[@]}")" = "$a" ] && [ -z "$(visible_named '^Form$')" ]
}
check "the rows are listed and the import has ended" wait_until 60 rows_settled
settle
shot folder-rows
echo "look: rows part1, part2, ... part7 from the top (folder-rows.png)"
click_main "${merge_btn[@]}"
settle
check "the merge box is ticked" [ "$(look $((convert_x - 3 - 200)) $((convert_y + 5)) 200 $((convert_h - 10)))" != "$merge_unticked" ]
records_before=$(records)
out_files >"$work/before.txt"
click_main "${convert_btn[@]}"
merged_and_idle() {
    [ "$(records)" = $((records_before + 1)) ] &&
        [ "$(look "$convert_x" "$convert_y" "$convert_w" "$convert_h")" = "$convert_enabled" ]
}
check "the merge ends" wait_until 120 merged_and_idle
settle
shot folder-merged
merged=$(out_files | grep -vxF -f "$work/before.txt" || true)
echo "merged output: $merged"
one_merged() { [ -n "$merged" ] && [ "$(echo "$merged" | wc -l)" = 1 ]; }
check "one merged output" one_merged
check "it is 11 s of copied streams" probe_is "$outdir/$merged" h264 aac 11 0.2
order=''
for i in 0 1 2 3 4 5 6 7 8 9 10; do
    order+="$(part_of "$(luma_at "$outdir/$merged" "$i.5")") "
done
echo "    parts in the merged output: $order"
check "the parts follow in natural order, the subfolder's last" [ "$order" = "1 2 3 4 5 6 7 8 9 10 0 " ]
click_main 300 "$(row_y 0)" 3
settle
keys Down Down Down Down Return
check "Delete ALL clears the list" wait_until 5 convert_back_disabled
click_main "${merge_btn[@]}"
settle
check "the merge box is unticked again" \
    [ "$(look $((convert_x - 3 - 200)) $((convert_y + 5)) 200 $((convert_h - 10)))" = "$merge_unticked" ]

step "bad input"
mkdir -p "$work/plain"
click_main "${arrow_btn[@]}"
settle
keys Down Return
wait_window '^Find Directory$'
dir_win=$found
settle
typed "$work/plain"
keys Return
wait_gone "$dir_win"
wait_window '^Veltrano Video Converter$'
box=$found
settle
shot invalid-dvd
echo "look: \"Invalid DVD folder.\" (invalid-dvd.png)"
keys Return
wait_gone "$box"

click_main "${add_btn[@]}"
open_files '' '"truncated.mp4" "notmedia.mp4"' add-truncated
# One message names what was skipped and why.
wait_window '^Veltrano Video Converter$'
box=$found
settle
shot skipped-message
echo "look: \"These files were not added:\" truncated.mp4: damaged, notmedia.mp4: not a media file (skipped-message.png)"
keys Return
wait_gone "$box"
check "and no row" [ "$(look "$convert_x" "$convert_y" "$convert_w" "$convert_h")" = "$convert_disabled" ]
settle
shot truncated

cp "$fx/clip.mp4" "$work/throwaway.mp4"
click_main "${add_btn[@]}"
open_files '' "\"$fx/clip.mkv\" \"$work/throwaway.mp4\"" add-throwaway
check "two rows are listed" wait_until 30 convert_enabled_now
settle
shot two-rows
rm "$work/throwaway.mp4"
records_before=$(records)
out_files >"$work/before.txt"
click_main "${convert_btn[@]}"
end=$(($(date +%s) + 60))
until [ "$(records)" = $((records_before + 1)) ] &&
    [ "$(look "$convert_x" "$convert_y" "$convert_w" "$convert_h")" = "$convert_enabled" ]; do
    [ "$(date +%s)" -lt "$end" ] || fail "the run with a missing source never ended"
    sleep 0.2
done
settle
shot missing-source
check "one failed item brings no message box" no_message_box
# The failed row stays, marked "Failed"; the reason in its tooltip is
# checked by the list page's window test (Qt shows no tooltip here, the
# window being inactive without a window manager).
check "the failed row stays" [ "$(look "$convert_x" "$convert_y" "$convert_w" "$convert_h")" = "$convert_enabled" ]
xdotool mousemove $((MX + 54)) $((MY + $(row_y 0)))
settle
shot failed-row
echo "look: row throwaway reads Failed in red, the bar reads \"1 item failed\" (failed-row.png)"
xdotool mousemove $((MX + 300)) $((MY + 300))
new_out=$(out_files | grep -vxF -f "$work/before.txt" || true)
echo "new output: $new_out"
one_new_clip() { [ "$(echo "$new_out" | wc -l)" = 1 ] && [[ $new_out == clip* ]]; }
check "one new output, from clip.mkv" one_new_clip
check "clip.mkv converted" probe_is "$outdir/$new_out" h264 aac 5
check "no record for the copy" [ "$(records throwaway)" = 0 ]

rm -rf "$outdir"
: >"$outdir"
click_main "${convert_btn[@]}"
wait_window '^Veltrano Video Converter$'
box=$found
settle
shot output-invalid
echo "look: \"The output path is invalid!\" (output-invalid.png)"
keys Return
wait_gone "$box"
settle
check "the idle look" [ "$(look "$convert_x" "$convert_y" "$convert_w" "$convert_h")" = "$convert_enabled" ]
shot idle

step "close"
click_main "${close_btn[@]}"
# The close dialog carries the program's name, as the main window does.
wait_window '^Veltrano Video Converter$'
close_win=$found
settle
click_win 57 87
settle
shot close-dialog
# Ok sits 36 px in from the right edge, the dialog as wide as its note.
click_win $((WW - 66)) 131
status=0
app_ended() { case "$(ps -o stat= -p "$app_pid" 2>/dev/null)" in '' | Z*) return 0 ;; *) return 1 ;; esac; }
wait_until 10 app_ended || fail "the program did not exit within 10 s"
wait "$app_pid" || status=$?
app_pid=''
check "the program exited 0" [ "$status" = 0 ]
check "bIsCloseDlg is Y" setting_soon CLOSE_ITEM bIsCloseDlg Y
shot closed
kill "$fake_pid" "$sysbus_pid" 2>/dev/null || true
wait "$fake_pid" 2>/dev/null || true
fake_pid='' sysbus_pid=''
check "no process of ours is left" wait_until 5 none_of_ours
echo "main road passed; screenshots in $shots"
