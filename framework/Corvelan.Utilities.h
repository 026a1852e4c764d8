#pragma once

#include <QString>

// True while a report manager or a report selection window is open: the program keeps one
// report window at a time.
bool IsAReportWindowActive();

// Whether a file name matches a part of a filter such as "Reports (*.fr3)|*.FR3": each part
// between "|" is tried as a mask ("*" and "?", case ignored), up to the first empty part.
bool MatchesFileMask(const QString& AFileName, const QString& AFilter);
