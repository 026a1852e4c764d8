#pragma once

#include "Corvelan.ValidationFindings.h"

#include <QString>
#include <QStringList>

// The engine's validations, as the validator program runs them. None collects garbage
// or mends: what they find is told, the file stays as it was.

// The full validation (every page, record, blob, index and the transaction inventory) of
// an embedded database that no other attachment has open: the errors and warnings it
// counted by kind, or the engine's refusal to open the file when its codes tell damage.
// Raises for any other failure (the file is in use, not there, not readable).
TValidatorOutput ValidateFully(const QString& APath, const QString& AUser, const QString& APassword);

// The online validation through the engine's services (AServer empty: the embedded
// engine): the lines of its report, or the refusal when its codes tell damage. Raises for
// any other failure.
TValidatorOutput ValidateOnline(const QString& AServer, const QString& APath, const QString& AUser,
                                const QString& APassword);

// Copies AFile to ACopy (mode 0600) as it is at one instant: the file read again after
// the copy holds the same bytes, or it is copied again. False, with the reason, when the
// file kept changing or could not be copied.
bool SnapshotCopy(const QString& AFile, const QString& ACopy, QString& AWhy);
