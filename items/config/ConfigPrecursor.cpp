#include "ConfigPrecursor.h"

#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.ORMClasses.h"

#include <typeinfo>

TPrecursorKind PrecursorKindOf(const TCustomOrm& ARecord) {
    if (const auto* precursor = dynamic_cast<const TConfigPrecursor*>(&ARecord))
        return precursor->PrecursorKind();
    throw EcvEvaluatingWrongInternalType(ReadableTypeName(typeid(ARecord)) +
                                         QStringLiteral(": Wrong internal type in EvaluatePair method"));
}
