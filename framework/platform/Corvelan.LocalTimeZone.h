#pragma once

// The C library reads the local time zone again for every local date and time it works
// out (a stat of the zone file for each date a query returns, each progress step that
// asks the time) unless TZ names the zone. With TZ unset this names the file it reads
// anyway, ":/etc/localtime", so the zone stays the same and is read once; a TZ that is
// set is left as it is. Called first thing by each program, before any other thread runs.
void ReadLocalTimeZoneOnce();
