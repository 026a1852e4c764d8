#pragma once

#include <QString>

// True while a report manager or a report selection window is open: the program keeps one
// report window at a time.
bool IsAReportWindowActive();
