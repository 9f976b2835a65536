# What the browser scenarios share: stand-in browsers (qbrowser copied under a browser's
# executable name) showing the page whose address a file holds.

# Reading an address may take up to a few seconds under Wine on a loaded machine, and a browser
# that timed out is not asked again until its page changes.
BROWSER_FOLLOW_MS=12000
BROWSER_STAY_MS=4000

# browser_navigate FILE URL: the stand-in reading FILE now shows URL.
browser_navigate() { printf '%s\n' "$2" >"$1.new" && mv "$1.new" "$1"; }

# browser_stays_at WINDOW RECT MS: the window keeps the rectangle during the whole time.
browser_stays_at() { _snap_rect_is "$1" "$2" && ! e2e_wait_until "$3" q_rect_differs "$1" "$2" && _snap_rect_is "$1" "$2"; }

# browser_start EXE TITLE PAGE_FILE [qbrowser options]: starts a copy of qbrowser named EXE and
# prints its frame's handle once it is visible.
browser_start() {
  local exe=$1 title=$2 page=$3; shift 3
  [[ -f $E2E_TMP/$exe ]] || cp "$E2E_BIN/qbrowser.exe" "$E2E_TMP/$exe"
  local path=${page//\//\\}
  e2e_wine_background "$E2E_OUT/browser-$title.log" "$E2E_TMP/$exe" --title="$title" --url-file="Z:$path" "$@"
  e2e_driver find --title="$title" --visible --wait=10000 | head -n 1
}
