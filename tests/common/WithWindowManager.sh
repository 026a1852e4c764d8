#!/bin/sh
# Runs the command under openbox on the X display xvfb-run gave, and stops openbox after.
openbox >/dev/null 2>&1 &
manager=$!
# The command starts once openbox has taken the screen (it names itself on the root window).
if command -v xprop >/dev/null 2>&1; then
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries + 1))
        [ "$tries" -ge 600 ] && break
        sleep 0.1
    done
else
    sleep 3
fi
"$@"
status=$?
kill "$manager" 2>/dev/null
exit $status
