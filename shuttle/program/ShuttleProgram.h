#pragma once

// The main routine of the database program: one request, one operation.

#include "Corvelan.ProgressMonitor.h"

#include <QString>

#include <functional>
#include <memory>

// Makes the progress window of an operation with its title; the program passes none
// when there is no display.
using TProgressFactory = std::function<std::unique_ptr<TProgressMonitor>(const QString& Title)>;

// Whether the operation works on a database (and so shows the progress window).
bool OperationShowsProgress(const QString& Operation);

// Reads the request file, performs the operation it names (exactly, with case; a name
// that matches none runs nothing), writes the operation's log into the data folder
// and deletes the request file on every way out. A failure is written to the error
// output and, for operations that keep a log, as the log's last line. Returns the
// exit code: 0 after a normal end, 1 after a failure.
int RunShuttleRequest(const QString& RequestFileName, const TProgressFactory& ProgressFactory = {});
