#pragma once

#include "IdDocument.h"

#include <QString>
#include <QStringList>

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

// Carries the lines of a stored document into another stored document of the next kind
// ("DeliveryNSlsAddLinesToInvoiceSls"), which keeps its number.
class TDocumentLinesConverter {
public:
    virtual ~TDocumentLinesConverter() = default;
    // Adds the source's lines to the target on the transaction the caller holds open on
    // the connection, and tells what it changed.
    virtual TIdDocument AddLines(TDBController& ADB, const QString& AIdSource, const QString& AIdTarget) = 0;
};

// One conversion a document screen offers on its convert menu: the checks it runs on
// the shown document before it asks, and the conversion itself. Texts are the user's.
class TDocumentConversion {
public:
    virtual ~TDocumentConversion() = default;
    virtual QString MenuText() const = 0;
    // Whether its target registered the conversion.
    virtual bool Available() const = 0;
    // The first reason that forbids the conversion; empty when none does.
    virtual QString BlockingMessage(const QString& AId) const = 0;
    // The questions to confirm, in order.
    virtual QStringList Questions(const QString& AId) const = 0;
    // Empty when a document in AState may be converted.
    virtual QString NotReadyMessage(const QString& AState) const = 0;
    // Converts the document shown in AShownState; raises EcvDocumentChangedByAnotherUser
    // when the stored one no longer holds that state.
    virtual TIdDocument Convert(const QString& AId, const QString& AShownState) = 0;
};

// The conversions registered at start-up by the kinds that can be made from others; a
// screen offers only the conversions registered.
namespace DocumentConversions {

// A null converter removes the name.
void Register(const QString& AName, std::shared_ptr<TDocumentConverter> AConverter);
// Null when no converter has that name.
TDocumentConverter* Find(const QString& AName);

// The same for the converters that add lines to a stored document.
void RegisterLines(const QString& AName, std::shared_ptr<TDocumentLinesConverter> AConverter);
TDocumentLinesConverter* FindLines(const QString& AName);

} // namespace DocumentConversions
