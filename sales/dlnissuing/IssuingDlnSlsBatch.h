#pragma once

#include "KindDocumentConversion.h"

#include <QString>

#include <map>
#include <memory>

class Exception;
class TDlnSlsModel;
class TIssuingDlnSlsOrm;
class TSeriesModel;
class TSetup;
class TWorkflowsController;

// What one note's work came to: whether it was done, and its line of the results
// ("series/number: outcome or error").
struct TIssuingOutcome {
    bool Done = false;
    QString Line;
    // Not done, and no longer one of the notes selected (another user moved or deleted it).
    bool Leaves = false;
};

// The work the issuing tool does on one chosen delivery note at a time, each note in a
// transaction of its own: a failing note is reported and leaves the others as they are.
// A note another user moved or deleted since the selection is reported with what it is
// now and leaves the list; one another user is changing right now stays for another try.
class TIssuingDlnSlsBatch {
public:
    TIssuingDlnSlsBatch(TSetup& ASetup, TWorkflowsController& AWorkflow);
    ~TIssuingDlnSlsBatch();
    TIssuingDlnSlsBatch(const TIssuingDlnSlsBatch&) = delete;
    TIssuingDlnSlsBatch& operator=(const TIssuingDlnSlsBatch&) = delete;

    // The note moved from the state it was selected in to ANewState, with its history row.
    TIssuingOutcome ChangeState(const TIssuingDlnSlsOrm& ANote, const QString& ANewState);

    // One invoicing run: its groups (customer and target invoice series) and the invoice
    // each group's first note made, by group number.
    struct TInvoicingRun {
        bool Grouped = true;
        std::map<QString, int> Groups;
        std::map<int, QString> Invoices;
    };
    // The note made into an invoice, or its lines added to its group's invoice, and the
    // note given the converted state, in one transaction.
    TIssuingOutcome Invoice(const TIssuingDlnSlsOrm& ANote, TInvoicingRun& ARun);

    // "AL/0000012", the note as the results name it.
    static QString NoteText(const TIssuingDlnSlsOrm& ANote);

private:
    int GroupOf(const TIssuingDlnSlsOrm& ANote, TInvoicingRun& ARun);
    TIdDocument AddToInvoice(const QString& AId, const QString& AState, const QString& AInvoice);
    QString StoredState(const QString& AId) const;
    // The outcome of a note whose work failed with AFailure, as the note is stored now.
    TIssuingOutcome Refused(const TIssuingDlnSlsOrm& ANote, const Exception& AFailure) const;

    TSetup& FSetup;
    TWorkflowsController& FWorkflow;
    std::unique_ptr<TDlnSlsModel> FNotes;
    std::unique_ptr<TSeriesModel> FSeries;
    std::unique_ptr<TKindDocumentConversion> FConversion;
};

// The conversion of a delivery note into an invoice as the issuing tool runs it.
const TDocumentConversionKind& IssuingDlnSlsInvoiceKind();
