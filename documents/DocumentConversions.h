#pragma once

#include "IdDocument.h"

#include <QString>

#include <memory>

class TDBController;

// One conversion of a document into the next of the chain ("BudgetSlsToOrderSls"),
// provided by the conversion service of the target kinds.
class TDocumentConverter {
public:
    virtual ~TDocumentConverter() = default;
    // Makes the target document from the source document on the transaction the caller
    // holds open on the connection, and tells what it made.
    virtual TIdDocument Convert(TDBController& ADB, const QString& AIdSource) = 0;
};

// The conversions registered at start-up by the kinds that can be made from others; a
// screen offers only the conversions registered.
namespace DocumentConversions {

// A null converter removes the name.
void Register(const QString& AName, std::shared_ptr<TDocumentConverter> AConverter);
// Null when no converter has that name.
TDocumentConverter* Find(const QString& AName);

} // namespace DocumentConversions
