#pragma once

// Rollbacks that the engine refuses, as on a full disk: while refused, the client
// library's rollback call and a ROLLBACK statement fail with the engine's write error
// and the transaction stays as it was, with its locks. The test program exports the
// two functions, so that the database driver calls them before the client library's.
namespace EngineFaults {

void RefuseRollbacks(bool ARefuse);

} // namespace EngineFaults
