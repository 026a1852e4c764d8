#pragma once

#include "Corvelan.AppModules.h"
#include "DocumentKind.h"

#include <QString>
#include <QStringList>

#include <memory>

class TSeriesController;
class TSetup;

// One document kind as the conversions read or write it: its description, its module,
// and its model's load, new header and store of a new document.
struct TConversionSide {
    const TDocumentKind& (*Kind)() = nullptr;
    TAppModule Module = TAppModule::amNotSet;
    // The stored document with its lines; the model's not-found text otherwise.
    std::unique_ptr<THeaderOrm> (*Load)(TSetup& ASetup, const QString& AId) = nullptr;
    std::unique_ptr<THeaderOrm> (*NewHeader)(const TDisplayFormats& AFormats) = nullptr;
    // Header, lines and the first free number in one transaction (the caller's when open).
    void (*SaveNew)(TSetup& ASetup, TSeriesController& ASeries, THeaderOrm& ADocument) = nullptr;
    // What a new line of this kind takes beyond the columns copied into it: a
    // manufacturing line its item's measures and property values. None: nothing more.
    void (*CompleteLine)(TSetup& ASetup, TCustomOrm& ALine) = nullptr;
    // The party's columns are CD_<Party> and DS_<Party>.
    QString Party = QStringLiteral("CUSTOMER");
    // The kind in words in what a conversion tells; empty: the kind's caption.
    QString Caption;
};

// The series a source's series names for the target kind.
using TTargetSeriesOf = QString (TSeriesController::*)(const QString& ACode);

enum class TConversionDate {
    cdToday, // today, no time
    cdSource // the source's own date
};

// One conversion of a stored document into a new one of the next kind: a row of data
// that the conversion service runs through its one algorithm.
struct TConversionMember {
    QString Name; // "BudgetSlsToOrderSls", the name it is registered under
    const TConversionSide* Source = nullptr;
    const TConversionSide* Target = nullptr;
    TTargetSeriesOf TargetSeries = nullptr;
    QStringList HeaderColumns; // copied from the source's header, each when set
    QStringList LineColumns;   // copied from the source's line, each when set
    // Older references of the chain a source line carries on, each when set.
    QStringList LineOrigins;
    TConversionDate Date = TConversionDate::cdToday;
    // The address block from the customer file, not from the source.
    bool CustomerAddress = false;
    // DS_DUE_DATES planned by the receivables from the date and the payment form.
    bool DueDates = false;
    // Header columns the target requires that the source does not carry, with their values.
    QList<QPair<QString, QString>> HeaderDefaults;
    // The same for each line.
    QList<QPair<QString, QString>> LineDefaults;
    // The source line's taxes, each when set, whatever the target's tax regime.
    bool KeepLineTaxes = false;
    // PRI_UNIT is the source line's IMP_NET over its QTY_QUANTITY, to four decimals; a
    // line without quantity stops the conversion.
    bool UnitPriceFromNet = false;
    // A target series of this other kind is accepted too; the number is still the first
    // free one among the documents of the target's kind.
    QString AcceptedSeriesType;
};

// The twelve columns of a customer's address, phones and mail, as every sales header and
// the customer file name them.
const QStringList& AddressBlock();

// The sales conversions; null when none has the name.
const QList<TConversionMember>& SalesConversionMembers();
const TConversionMember* FindSalesConversionMember(const QString& AName);
// The conversions from and into manufacturing orders.
const QList<TConversionMember>& ManufacturingConversionMembers();
// The conversions of the purchase chain.
const QList<TConversionMember>& PurchaseConversionMembers();
// Any conversion by its name; null when none has it.
const TConversionMember* FindConversionMember(const QString& AName);

// The sides of the sales kinds.
const TConversionSide& BudgetSlsSide();
const TConversionSide& OrderSlsSide();
const TConversionSide& DeliveryNSlsSide();
const TConversionSide& InvoiceSlsSide();
const TConversionSide& OrderMnfSide();
const TConversionSide& BudgetPrsSide();
const TConversionSide& OrderPrsSide();
const TConversionSide& DeliveryNPrsSide();
const TConversionSide& InvoicePrsSide();
