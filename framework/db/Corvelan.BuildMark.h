#pragma once

// The mark a database build writes as its very last statement. A database without it
// is a build that stopped part way (a failure, a killed program, a power loss) and
// must not be registered or opened.

class TDBController;

void MarkBuildComplete(TDBController& db);
// True when the database carries the mark; engines that cannot hold it count as complete.
bool IsBuildComplete(TDBController& db);
