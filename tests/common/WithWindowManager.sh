#!/bin/sh
# Runs the command under openbox on the X display xvfb-run gave, and stops openbox after.
openbox >/dev/null 2>&1 &
manager=$!
"$@"
status=$?
kill "$manager" 2>/dev/null
exit $status
