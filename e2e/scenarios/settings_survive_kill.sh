#!/usr/bin/env bash
# No settings are lost whatever instant the program is killed at. A watcher on the settings
# folder (inotifywait) kills the program with SIGKILL at a chosen event of a save: a temporary
# file created or closed, the first or second rename, the first removal. Each round makes one
# kind of save, kills the program in it, starts the program again and looks at what that start
# left in Config.ini: every pattern and every registration of the old or of the new content,
# each registration still pointing at its own pattern.
#
# Kinds of save: the renumbering of stored patterns with a gap (at start), the removal of the
# registrations of a monitor that is off (at start, "ResetOnMonitorLost"), the first save that
# carries "Setings.ini" over, the hint's "Do not show this message again." (one value), and the
# Delete of a pattern in the pattern settings (its sections renumbered, its registration gone).
#
# E2E_KILL_ROUNDS (default 2) rounds of each kind; the kill events rotate from round to round.
# What each round found goes to kill-rounds.txt in the output folder.
source "$(dirname "$0")/../lib/harness.sh"
source "$E2E_LIB/quadrelle.sh"
source "$(dirname "$0")/patterns_common.bash"
e2e_begin settings_survive_kill desktop

rounds=${E2E_KILL_ROUNDS:-2}
folder=$(q_config_folder)
config=$(q_config_file)
mkdir -p "$folder"
report=$E2E_OUT/kill-rounds.txt
: >"$report"
command -v inotifywait >/dev/null || { e2e_fail "inotifywait is missing (run scripts/setup-debian.sh)"; e2e_end; }

# The events a kill is aimed at, as "EVENT ORDINAL": the ORDINAL-th event of that kind in the folder.
triggers=("MOVED_FROM 1" "MOVED_TO 2" "DELETE 1" "CLOSE_WRITE 1" "MOVED_TO 1" "CREATE 1")

pattern_lines() {
  printf '%s\r\n' "[Pattern8]" "PatternData=(0.500,0.000,0.500,1.000)" "PatternName=Eight" \
    "[Pattern$1]" "PatternData=(0.000,0.500,1.000,0.500)" "PatternName=Ten" \
    "[Pattern$2]" "PatternData=(0.250,0.000,0.250,1.000)(0.750,0.000,0.750,1.000)" "PatternName=Eleven"
}
registration_lines() {  # NOTEPAD on "Ten", CALC on "Eight", the browser page on "Eleven"
  printf '%s\r\n' "[NOTEPAD]" "RegistMonitor=1" "RegistPattern=$1" "RegistArea=1" "RegistURL=" "SpecifyURL=0" \
    "[CALC]" "RegistMonitor=1" "RegistPattern=8" "RegistArea=0" "RegistURL=" "SpecifyURL=0" \
    "[IEXPLORE0]" "RegistMonitor=1" "RegistPattern=$2" "RegistArea=2" "RegistURL=http://example.com/page" "SpecifyURL=1"
}

# Each kind: writes its settings as they are before the save (the hint's save is then made in
# the started program).
prepare_renumbering() {  # Pattern9 is missing: the start renumbers 10 and 11 down
  rm -f "$folder"/*
  { printf '%s\r\n' "[Monitor1]" "SetPattern=10"; pattern_lines 10 11; registration_lines 10 11; } >"$config"
}
prepare_reset() {  # a registration on monitor 5, which is off, goes at start
  rm -f "$folder"/*
  { printf '%s\r\n' "[Option]" "ResetOnMonitorLost=1" "[Monitor1]" "SetPattern=9"; pattern_lines 9 10
    registration_lines 9 10
    printf '%s\r\n' "[WORDPAD]" "RegistMonitor=5" "RegistPattern=8" "RegistArea=0" "RegistURL=" "SpecifyURL=0"; } >"$config"
}
prepare_carry_over() {  # only the older file: the first start writes Config.ini from it
  rm -f "$folder"/*
  { printf '%s\r\n' "[Monitor1]" "SetPattern=9"; pattern_lines 9 10
    printf '%s\r\n' "[RegistApplication]" "ApplicationName=NOTEPAD,CALC," \
      "[NOTEPAD]" "Monitor=1" "RectNumber=1" "[CALC]" "Monitor=1" "RectNumber=0"; } >"$folder/Setings.ini"
}
prepare_delete() { prepare_hint; }
prepare_hint() {
  rm -f "$folder"/*
  { printf '%s\r\n' "[Option]" "IsHideMessage=0" "[Monitor1]" "SetPattern=9"; pattern_lines 9 10
    registration_lines 9 10; } >"$config"
}
# settings_hold "NAME..." "SECTION=NAME...": Config.ini holds the patterns of these names and
# these registrations on monitor 1, each on the pattern of that name (an empty NAME: any, as the
# carried-over ones take the monitor's pattern). Prints what is wrong.
settings_hold() {
  python3 "$E2E_LIB/ini.py" sections "$config" >/dev/null 2>&1 || { echo "Config.ini is missing or unreadable"; return 1; }
  local names=() number name registration section monitor pattern problems=()
  for number in 8 9 10 11 12; do
    name=$(e2e_ini_get "$config" "Pattern$number" PatternName 2>/dev/null) || continue
    names[number]=$name
  done
  for name in $1; do
    printf '%s\n' "${names[@]}" | grep -qx "$name" || problems+=("pattern $name is gone")
  done
  for registration in $2; do
    section=${registration%%=*} name=${registration#*=}
    monitor=$(e2e_ini_get "$config" "$section" RegistMonitor 2>/dev/null) ||
      { problems+=("registration $section is gone"); continue; }
    [[ $monitor == 1 ]] || problems+=("registration $section is on monitor $monitor")
    [[ -z $name ]] && continue
    pattern=$(e2e_ini_get "$config" "$section" RegistPattern 2>/dev/null)
    [[ $pattern =~ ^[0-9]+$ && ${names[pattern]:-} == "$name" ]] ||
      problems+=("registration $section points at pattern ${pattern:-none}, not $name")
  done
  ((${#problems[@]} == 0)) && return 0
  printf '%s; ' "${problems[@]}"
  return 1
}
# Delete of "Eight" in the pattern settings, and Yes to the question.
delete_pattern_eight() {
  local dialog box
  dialog=$(q_open_pattern_settings) && [[ -n $dialog ]] || return 1
  pat_select_by_key "$dialog" 5 Down 8 && q_click_control "$dialog" $PAT_DELETE || return 1
  box=$(q_dialog "$Q_HINT_TITLE" --visible --wait=5000 | head -n 1)
  [[ -n $box ]] && q_click_control "$box" 6  # Yes
}

# What Config.ini must hold after the start that follows a kill: all of the old content or all of
# the new. Only Delete takes something away (the pattern "Eight" and CALC, registered on it).
settings_complete() {
  local old="NOTEPAD=Ten CALC=Eight IEXPLORE0=Eleven"
  case $1 in
    carry_over) settings_hold "Eight Ten Eleven" "NOTEPAD= CALC=" ;;
    delete) settings_hold "Eight Ten Eleven" "$old" >/dev/null || settings_hold "Ten Eleven" "NOTEPAD=Ten IEXPLORE0=Eleven" ;;
    *) settings_hold "Eight Ten Eleven" "$old" ;;
  esac
}

leftovers() { (cd "$folder" && ls -1 2>/dev/null | grep -v -x -e Config.ini -e Setings.ini | tr '\n' ' '); }
config_state() {
  if [[ ! -e $config ]]; then echo "no Config.ini"; elif [[ ! -s $config ]]; then echo "empty Config.ini"; else echo "Config.ini"; fi
}

# Starts the watcher for one round; it kills the pid written to $pid_file at the event and
# writes what it killed at to $killed_file.
pid_file=$E2E_OUT/program.pid
killed_file=$E2E_OUT/killed-at.txt
start_watcher() {
  local event=${1% *} ordinal=${1#* }
  rm -f "$killed_file" "$E2E_OUT/inotify.err" "$E2E_OUT/events.fifo"
  mkfifo "$E2E_OUT/events.fifo"
  (
    # Only shell built-ins between the event and the kill: the moment aimed at lasts about a
    # millisecond.
    seen=0
    while read -r kind name; do
      if [[ $kind == "$event"* ]] && ((++seen == ordinal)); then
        read -r pid <"$pid_file" && kill -9 "$pid" 2>/dev/null && echo "$kind $name" >"$killed_file"
      fi
      echo "$kind $name" >>"$E2E_OUT/events.log"
    done <"$E2E_OUT/events.fifo"
  ) &
  reader_pid=$!
  E2E_PIDS+=("$reader_pid")
  inotifywait -m -e create,close_write,moved_from,moved_to,delete --format '%e %f' "$folder" \
    2>"$E2E_OUT/inotify.err" >"$E2E_OUT/events.fifo" &
  watcher_pid=$!
  E2E_PIDS+=("$watcher_pid")
  e2e_wait_until 15000 grep -q "Watches established" "$E2E_OUT/inotify.err" && return 0
  e2e_log "the watcher did not start: $(cat "$E2E_OUT/inotify.err" 2>&1)"
  stop_watcher
  return 1
}
stop_watcher() {
  kill "$watcher_pid" "$reader_pid" 2>/dev/null
  wait "$watcher_pid" "$reader_pid" 2>/dev/null
}

start_program() { q_start && echo "$Q_PID" >"$pid_file"; }
# The start is over once the program's tray icon is there and its menu opens and closes: its
# start-up writes are done by then.
program_ready() { q_wait_tray_icon 15000 && q_sync; }

lost=0
round=0
kinds=(renumbering reset carry_over hint delete)
for ((r = 0; r < rounds; r++)); do
  for k in "${!kinds[@]}"; do
    kind=${kinds[k]}
    # Round by round each kind goes through the kill events in turn.
    trigger=${triggers[$(( (r + k) % ${#triggers[@]} ))]}
    round=$((round + 1))
    "prepare_$kind"
    echo "--- round $round: $kind, kill at $trigger" >>"$E2E_OUT/events.log"
    start_watcher "$trigger" || start_watcher "$trigger" ||
      { e2e_fail "round $round: the watcher does not start"; break 2; }
    start_program || { e2e_fail "round $round: the program does not start"; break 2; }
    if [[ $kind == hint ]]; then
      program_ready && q_tick_hint_box
    elif [[ $kind == delete ]]; then
      program_ready && delete_pattern_eight
    fi
    # Killed at the event, or the save ended without that event: then the program is killed now.
    if e2e_wait_until 6000 test -s "$killed_file"; then
      killed_at=$(cat "$killed_file")
    else
      killed_at="(no such event; killed after the save)"
      kill -9 "$Q_PID" 2>/dev/null
    fi
    e2e_wait_process_exit "$Q_PID" 5000
    stop_watcher
    after_kill="$(config_state), leftovers: $(leftovers)"

    start_program || { e2e_fail "round $round: the program does not start again"; break 2; }
    program_ready || e2e_log "round $round: the restarted program did not answer in time"
    if problems=$(settings_complete "$kind"); then
      verdict="all settings there"
    else
      verdict="LOST: $problems"
      lost=$((lost + 1))
      cp "$config" "$E2E_OUT/round-$round-Config.ini" 2>/dev/null
    fi
    kill -9 "$Q_PID" 2>/dev/null
    e2e_wait_process_exit "$Q_PID" 5000
    printf 'round %d\t%s\tkilled at: %s\tafter the kill: %s\tafter the restart: %s, leftovers: %s\n' \
      "$round" "$kind" "$killed_at" "$after_kill" "$verdict" "$(leftovers)" | tee -a "$report" >&2
  done
done

e2e_equal "no round lost a pattern or a registration" 0 "$lost"
e2e_end
