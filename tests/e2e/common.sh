# shellcheck shell=bash
# Helpers for the end-to-end scenarios: steps and screenshots, polling,
# finding windows, xdotool input, reading the program's files, and the main
# window's layout computed from its code's constants and the skin images'
# sizes (skingen --list). Sourced after the scenario has set build, app,
# fake, skingen, shots, work and e2e_name.

# ---- steps, checks and what a failed run keeps -----------------------------

step_no=0 shot_no=0 step_name='' failed=''
step() {
    step_no=$((step_no + 1))
    step_name=$*
    echo "== step $step_no: $*"
}
shot() {
    shot_no=$((shot_no + 1))
    last_shot=$(printf '%s/%02d-%s.png' "$shots" "$shot_no" "$1")
    import -window root "$last_shot"
}
# The visible windows with their titles and places, then X's whole tree.
window_list() {
    local w
    for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        echo "$w \"$(xdotool getwindowname "$w" 2>/dev/null)\" $(xdotool getwindowgeometry "$w" 2>/dev/null | tr -s '\n ' ' ')"
    done
    echo
    xwininfo -root -tree 2>/dev/null
}
# A failed run keeps its screenshots, the program's and the fake services'
# output and the window list in <build>/e2e-artifacts/<scenario>-<time>-<pid>,
# one folder per run, so a run that fails among several keeps its own.
keep_artifacts() {
    failed=yes
    local where="step $step_no${step_name:+ ($step_name)}"
    echo "$e2e_name: FAILED at $where: $*" >&2
    local keep
    keep=$build/e2e-artifacts/$e2e_name-$(date -u +%Y%m%dT%H%M%SZ)-$$
    mkdir -p "$keep"
    echo "FAILED at $where: $*" >"$keep/failure.txt"
    import -window root "$keep/failure.png" 2>/dev/null || true
    window_list >"$keep/windows.txt" 2>&1 || true
    cp -r "$shots"/. "$keep"/ 2>/dev/null || true
    cp "$work"/*.log "$work"/*.out "$keep"/ 2>/dev/null || true
    [ -s "$work/app.log" ] && { echo "--- program output (last 40 lines)" >&2; tail -n 40 "$work/app.log" >&2; }
    echo "artifacts kept in $keep" >&2
}
fail() {
    keep_artifacts "$@"
    exit 1
}
check() {
    local what=$1
    shift
    "$@" || fail "$what"
    echo "ok: $what"
}
# A command that stops the script outside check (set -e) is named too: the
# ERR trap notes where, the EXIT trap reports it.
set -E
err_at=''
trap 'err_at="${BASH_SOURCE[0]##*/}:$LINENO: $BASH_COMMAND"' ERR

# ---- our own processes -------------------------------------------------------

# Each program the scenario starts runs in a process group of its own, so
# what it and its children leave behind is told apart from any other copy of
# the same program on the machine: start_own LOG command... sets started_pid.
own_groups=() own_pids=()
start_own() {
    local log=$1
    shift
    setsid "$@" >"$log" 2>&1 &
    started_pid=$!
    own_groups+=("$started_pid")
}
# The live processes in our groups, and of the pids we were told of.
own_left() {
    local groups=" ${own_groups[*]} " pids=" ${own_pids[*]} "
    ps -e -o pgid=,pid=,stat=,args= | while read -r pgid pid stat args; do
        [[ $stat == Z* ]] && continue
        [[ $groups == *" $pgid "* || $pids == *" $pid "* ]] && echo "$pid $args"
    done
    return 0
}
none_of_ours() { [ -z "$(own_left)" ]; }
app_pid='' fake_pid='' sysbus_pid='' watcher='' map_watcher=''
e2e_exit() {
    local rc=$?
    trap - ERR
    set +e
    if [ "$rc" != 0 ] && [ -z "$failed" ]; then
        keep_artifacts "stopped with status $rc${err_at:+ at $err_at}"
    fi
    [ -n "$watcher" ] && kill "$watcher" 2>/dev/null
    [ -n "$map_watcher" ] && kill "$map_watcher" 2>/dev/null
    local g
    for g in "${own_groups[@]}"; do kill -- -"$g" 2>/dev/null; done
    for g in "${own_pids[@]}"; do kill "$g" 2>/dev/null; done
    rm -rf "$work"
    exit "$rc"
}
trap e2e_exit EXIT

# Polls a command every 0.1 s until it succeeds or the seconds run out.
wait_until() {
    local seconds=$1
    shift
    local end=$(($(date +%s%N) + seconds * 1000000000))
    while ! "$@"; do
        [ "$(date +%s%N)" -lt "$end" ] || return 1
        sleep 0.1
    done
}
# Lets a click's repaint reach the screen before a screenshot or a pixel check.
settle() { sleep 0.3; }

# ---- windows ---------------------------------------------------------------

visible_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
# The first visible window whose title matches, other than the main window.
find_window() {
    local w
    for w in $(visible_named "$1"); do
        [ "$w" = "${main:-}" ] && continue
        found=$w
        return 0
    done
    return 1
}
wait_window() {
    found=''
    wait_until "${2:-15}" find_window "$1" || fail "no window named \"$1\""
    eval "$(xdotool getwindowgeometry --shell "$found")"
    WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
    echo "window \"$1\" at ${WX},${WY} ${WW}x${WH}"
}
gone() { ! xdotool getwindowname "$1" >/dev/null 2>&1 || ! visible_named . | grep -qx "$1"; }
wait_gone() { wait_until "${2:-10}" gone "$1" || fail "window $1 stayed open"; }
# Watches in the background for a short-lived window (a progress dialog a
# quick job closes again) and takes its screenshot the moment it shows.
watch_window() {
    local name=$1 seconds=$2 tag=$3
    rm -f "$work/seen-$tag" "$work/seen-$tag.ready"
    # The map events tell that it showed, however short and however busy the
    # machine; the poll below takes its screenshots.
    python3 "$(dirname "${BASH_SOURCE[0]}")/map-watch.py" "$name" "$seconds" "$work/seen-$tag" &
    map_watcher=$!
    wait_until 10 [ -e "$work/seen-$tag.ready" ] || fail "the window watch for \"$name\" did not start"
    (
        end=$(($(date +%s) + seconds))
        while [ "$(date +%s)" -lt "$end" ]; do
            if [ -n "$(visible_named "$name")" ]; then
                touch "$work/seen-$tag"
                # Shots while it stays, so the last one has it painted.
                sleep 0.05
                import -window root "$shots/$tag.png"
                while [ -n "$(visible_named "$name")" ]; do
                    import -window root "$work/$tag.png" && [ -n "$(visible_named "$name")" ] &&
                        mv "$work/$tag.png" "$shots/$tag.png"
                done
                exit 0
            fi
            sleep 0.005
        done
    ) &
    watcher=$!
}
seen_window() {
    wait "$watcher" 2>/dev/null || true
    watcher=''
    wait "$map_watcher" 2>/dev/null || true
    map_watcher=''
    [ -e "$work/seen-$1" ]
}
# A message box carries the program's name as its title, as the main window.
message_box() { find_window '^Veltrano Video Converter$'; }
no_message_box() { ! message_box; }

# ---- input -----------------------------------------------------------------

# Clicks at (x, y) of the main window, or of the window last waited for.
# (No --sync: xdotool waits 15 s for a move to where the pointer already is.)
click_main() { xdotool mousemove $((MX + $1)) $((MY + $2)) sleep 0.1 click "${3:-1}"; }
click_win() { xdotool mousemove $((WX + $1)) $((WY + $2)) sleep 0.1 click "${3:-1}"; }
keys() { xdotool key --delay 60 "$@"; }
typed() { xdotool type --delay 15 -- "$1"; }

# ---- reading the program's files -------------------------------------------

data_dir="$XDG_DATA_HOME/Veltrano Video Converter"
settings="$data_dir/VideoDefaultSetting.xml"
history="$data_dir/VideoConverted.xml"
setting() {
    python3 - "$settings" "$1" "$2" <<'PY'
import sys, xml.etree.ElementTree as ET
try:
    node = ET.parse(sys.argv[1]).getroot().find(sys.argv[2])
except (OSError, ET.ParseError):
    node = None
print(node.get(sys.argv[3], '') if node is not None else '')
PY
}
setting_is() { [ "$(setting "$1" "$2")" = "$3" ]; }
# The program writes a setting after its window closes: give it a moment.
setting_soon() { wait_until 5 setting_is "$@"; }
# Records in the history file, and how many mention a text.
records() {
    python3 - "$history" "${1:-}" <<'PY'
import sys, xml.etree.ElementTree as ET
try:
    root = ET.parse(sys.argv[1]).getroot()
except (OSError, ET.ParseError):
    print(0); sys.exit()
recs = list(root)
if sys.argv[2]:
    recs = [r for r in recs if sys.argv[2] in ET.tostring(r, encoding='unicode')]
print(len(recs))
PY
}
calls() { grep -c "^$1" "$work/services.log" || true; }
suspends_are() { [ "$(calls Suspend)" = "$1" ]; }

# ffprobe's answer on an output, for python to judge.
probe() { ffprobe -v error -count_packets -show_streams -show_format -of json "$1"; }
# probe_is FILE VIDEO_CODEC AUDIO_CODEC SECONDS [TOLERANCE]
probe_is() {
    probe "$1" >"$work/probe.json" 2>/dev/null || return 1
    python3 - "$work/probe.json" "$2" "$3" "$4" "${5:-0.1}" <<'PY'
import sys, json
j = json.load(open(sys.argv[1]))
codecs = {s['codec_type']: s['codec_name'] for s in j['streams']}
seconds = float(j['format']['duration'])
ok = codecs.get('video') == sys.argv[2] and codecs.get('audio') == sys.argv[3] \
    and abs(seconds - float(sys.argv[4])) <= float(sys.argv[5])
print('   ', codecs, seconds)
sys.exit(0 if ok else 1)
PY
}
packets() {
    ffprobe -v error -count_packets -select_streams "$2" -show_entries stream=nb_read_packets -of csv=p=0 "$1"
}

# A signature of the screen's pixels in a rectangle of the main window, to
# tell a control's looks apart (enabled, disabled, replaced, ticked).
look() {
    # The pointer goes to the title strip first, so no hover look counts.
    xdotool mousemove $((MX + 300)) $((MY + 12)) sleep 0.1
    import -window root "$work/look.png"
    convert "$work/look.png" -crop "$3x$4+$((MX + $1))+$((MY + $2))" +repage -format '%#' info:
}

# ---- layout ----------------------------------------------------------------

# A skin image's logical size: the sheet holds its states side by side at
# twice the logical resolution.
declare -A img_w img_h
while read -r path w h frames; do
    img_w[$path]=$((w / frames / 2))
    img_h[$path]=$((h / 2))
done < <("$skingen" --list)
# A label sized to its text in the window's 13-pixel font.
text_width() { convert -font DejaVu-Sans -pointsize 13 label:"$1" -format '%w' info:; }

W=918 H=648
bottom_y() { echo $(((60 - $1) / 2 + H - 68)); }
top_y() { echo $(((50 - $1) / 2 + 30)); }
# Bottom bar, left to right, then Convert and the merge box at the right.
lab_format_w=$(text_width "Format:")
lab_output_w=$(text_width "Output:")
format_x=$((28 + lab_format_w - 1 + 6))
format_btn=($((format_x + 75)) $(($(bottom_y 25) + 12)))
outpath_x=$((format_x + 150 - 1 + 30 + lab_output_w - 1 + 6))
outpath_btn=($((outpath_x + 90)) $(($(bottom_y 25) + 12)))
convert_w=${img_w[/image/btn_convert.png]} convert_h=${img_h[/image/btn_convert.png]}
convert_x=$((W - 28 - convert_w)) convert_y=$(bottom_y "$convert_h")
convert_btn=($((convert_x + convert_w / 2)) $((convert_y + convert_h / 2)))
# The merge box ends 3 pixels left of Convert, its text reaching its right
# end; its look is taken over the 200 pixels before Convert, check mark and all.
merge_btn=($((convert_x - 3 - 20)) $((convert_y + convert_h / 2)))
# Top row, centred on the window: Add Files, Load DVD with its arrow, History.
dvd_w=${img_w[/image/btn_dvd.png]} dvd_h=${img_h[/image/btn_dvd.png]}
dvd_x=$((W / 2 - dvd_w / 2))
add_w=${img_w[/image/btn_add_files.png]}
add_btn=($((dvd_x - 60 - add_w / 2)) $(($(top_y "${img_h[/image/btn_add_files.png]}") + dvd_h / 2)))
arrow_btn=($((dvd_x + dvd_w - 1 + 8)) $(($(top_y "${img_h[/image/btn_loadmenu.png]}") + dvd_h / 2)))
hist_w=${img_w[/image/btn_converted.png]} hist_h=${img_h[/image/btn_converted.png]}
hist_btn=($((W / 2 + dvd_w / 2 + 60 + hist_w / 2)) $(((50 - hist_h) / 2 + 26 + hist_h / 2)))
menu_btn=(99 21)
close_btn=(24 21)
# The list page starts at (8, 80); rows are 71 high, the delete button 30
# pixels from a row's right end.
row_y() { echo $((80 + 71 * $1 + 35)); }
del_w=${img_w[/image/videodisplay/btn_delete.png]}
row_delete_x=$((8 + (W - 16) - 30 - del_w / 2))

# Format dialog: category tabs of 90 from (40, 118), the tile grid from
# (40, 155) in five columns, Ok 28 from the right.
tab_x() { echo $((40 + 90 * $1 + 45)); }
tab_y=130
tile_w=${img_w[/image/Format_Dlg/format_item.png]} tile_h=${img_h[/image/Format_Dlg/format_item.png]}
tile_x() { echo $((40 + ($1 % 5) * (556 - 3 + 6) / 5 + tile_w / 2)); }
tile_y() { echo $((155 + ($1 / 5) * (tile_h + 8) + tile_h / 2)); }
# The dialog folds to its modes in the high-speed mode: its height is read anew.
format_ok() {
    eval "$(xdotool getwindowgeometry --shell "$format_win")"
    WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
    click_win $((WW - 28 - 32)) $((WH - 63 + 25))
}
# Category indexes in the catalogue's order.
cat_hd=1 cat_general=3 cat_audio=4

# Opens the format dialog, picks a tile of a category, Ok.
pick_format() {
    local category=$1 tile=$2 name=$3
    click_main "${format_btn[@]}"
    wait_window '^Format$'
    format_win=$found
    settle
    click_win "$(tab_x "$category")" $tab_y
    settle
    click_win "$(tile_x "$tile")" "$(tile_y "$tile")"
    settle
    shot "format-$name"
    format_ok
    wait_gone "$format_win"
}

# Answers the open-file dialog: the folder first, then the names.
open_files() {
    local folder=$1 names=$2
    wait_window '^Open$'
    open_win=$found
    settle
    if [ -n "$folder" ]; then
        typed "$folder"
        keys Return
        settle
    fi
    typed "$names"
    settle
    shot "$3"
    keys Return
    wait_gone "$open_win"
}


# ---- services and launch ---------------------------------------------------

# A second dbus-daemon as system bus, and the fake desktop services on both.
start_services() {
    echo "== services: a system bus and the fake desktop services"
    dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$work/sysbus"
    export DBUS_SYSTEM_BUS_ADDRESS=$(sed -n 1p "$work/sysbus")
    sysbus_pid=$(sed -n 2p "$work/sysbus")
    own_pids+=("$sysbus_pid")
    : >"$work/services.log"
    start_own "$work/fake.out" "$fake" "$work/services.log"
    fake_pid=$started_pid
    check "fake services own their names" wait_until 10 grep -q ready "$work/fake.out"
}
# Starts the program and waits for its main window: sets app_pid, main, MX, MY
# (and WIDTH, HEIGHT).
launch_app() {
    start_own "$work/app.log" "$app"
    app_pid=$started_pid
    main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Veltrano Video Converter$' | head -n1) ||
        fail "no main window"
    eval "$(xdotool getwindowgeometry --shell "$main")"
    MX=$X MY=$Y
}
