#pragma once

#include "Corvelan.Exceptions.h"

class TCustomOrm;

// The records a configuration member may be evaluated under.
enum class TPrecursorKind { Item, Member, OrderLine, OrderComponent };

// Implemented by every record that may stand above a configuration member: its
// fields become the member's formula variables and PARENT_ script inputs.
class TConfigPrecursor {
public:
    virtual ~TConfigPrecursor() = default;
    virtual TPrecursorKind PrecursorKind() const = 0;
};

class EcvEvaluatingWrongInternalType : public Exception {
    using Exception::Exception;
};

// The kind of `ARecord` as a precursor; throws EcvEvaluatingWrongInternalType
// ("<class>: Wrong internal type in EvaluatePair method") for any other record.
TPrecursorKind PrecursorKindOf(const TCustomOrm& ARecord);
