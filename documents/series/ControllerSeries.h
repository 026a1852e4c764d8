#pragma once

#include "Corvelan.ORMClasses.h"
#include "IntlDocumentServices.h"
#include "ModelSeries.h"

#include <functional>
#include <memory>

class TModuleMng;
class TSetup;

// How a save treats the document's number.
enum class TNumbering {
    nmKeep, // a stored document keeps its number and series
    nmFix   // a new document, or one moved to another series, takes the first free number
};

// The numbering service that document screens and conversions create and keep: the
// proposed number, the questions asked of a series, the target series of the
// conversions, the series lists, and SaveDocument, the one way a document is saved.
class TSeriesController {
public:
    // Attempts after a clash of the number with a document stored meanwhile.
    static constexpr int MaxNumberClashes = 5;
    // How long a save waits, attempt after attempt, for a series another user is numbering in.
    static constexpr int SeriesBusyTimeoutMsec = 30000;

    explicit TSeriesController(TSetup& ASetup);
    ~TSeriesController();
    TSeriesController(const TSeriesController&) = delete;
    TSeriesController& operator=(const TSeriesController&) = delete;

    TSeriesModel& Model() const { return *FModel; }
    // Where the service's messages are shown (the screen's message box).
    void SetOnShowMessage(TShowMessageEvent AHandler) { FShowMessage = std::move(AHandler); }

    QString GetDS_SERIES(const QString& ACode) const { return FModel->GetDS_SERIES(ACode); }
    // The proposed number, not reserved. A blank code shows "Debe configurar
    // convenientemente las series de documentos" and gives -1, which no save accepts.
    int GetNextNumber(const QString& ACode) const;
    // FixNumber of the model; a blank code raises the same message. The number is
    // only safe from other users inside the transaction that stores the document:
    // saves go through SaveDocument.
    int FixNumber(const QString& ACode, int ANumber);
    // Numbers the next ACount documents of the kind that SaveDocument stores with nmFix in
    // the series, in one step (FixNumbers of the model) inside the running transaction,
    // which must store them all: GetNextNumber proposes them and SaveDocument gives them
    // in turn. DropReservedNumbers forgets what is left once that transaction ends.
    void ReserveNumbers(const QString& ADocType, const QString& ACode, int ACount);
    void DropReservedNumbers();
    bool IsManual(const QString& ACode) const { return FModel->IsManual(ACode); }
    QString GetVATRegime(const QString& ACode) const { return FModel->GetVATRegime(ACode); }

    // The series that number the orders, delivery notes, invoices and receivables made
    // from documents of a series; "Not found: <code>." without the series, a Spanish
    // message when it names none.
    QString GetSerieOrdsFor(const QString& ACode);
    QString GetSerieDlnsFor(const QString& ACode);
    QString GetSerieInvsFor(const QString& ACode);
    QString GetSerieEventsFor(const QString& ACode);

    // Saves a document of a type numbered by series, in one transaction:
    //   - refuses, before touching the database, a document whose totals were not
    //     computed (when it carries IMP_TOTAL), whose state is unset ("NULL" or
    //     empty), whose series is blank or whose number is below 1;
    //   - with nmFix, locks the series, writes the first free number at or above the
    //     one shown into the header's number column and raises the counter to it;
    //   - with nmKeep, refuses a number the series did not give (CheckKeptNumber): a
    //     stored document of an automatic series renumbered or moved, or a new one;
    //   - runs AStore, the model's writes of header and lines, and commits.
    // A clash of the number with a document stored meanwhile is retried with the next
    // free number; a series another user is numbering in is waited for. AStore may
    // therefore run more than once, each time in a new transaction. Returns the
    // number stored; on failure the header keeps the number it had. Inside a
    // transaction of the caller there is a single attempt.
    // A type keyed by a whole number (no series) is stored as it stands: its state must
    // be set, AStore runs once in one transaction and the key is returned.
    int SaveDocument(const QString& ADocType, TCustomOrm& AHeader, TNumbering ANumbering,
                     const std::function<void(TCustomOrm& Header)>& AStore);
    // A series of this other kind that SaveDocument with nmFix accepts besides the saved
    // kind's own (a quote's order series numbering manufacturing orders); the first free
    // number is still searched among the documents of the saved kind. Empty: none.
    void SetAcceptedSeriesType(const QString& ADocType) { FAcceptedSeriesType = ADocType; }

    void LoadSeriesForBdgSls(TSeriesList& AList) const { FModel->LoadSeriesForBdgSls(AList); }
    void LoadSeriesForBdgPrs(TSeriesList& AList) const { FModel->LoadSeriesForBdgPrs(AList); }
    void LoadSeriesForOrdSls(TSeriesList& AList) const { FModel->LoadSeriesForOrdSls(AList); }
    void LoadSeriesForOrdMnf(TSeriesList& AList) const { FModel->LoadSeriesForOrdMnf(AList); }
    void LoadSeriesForOrdPrs(TSeriesList& AList) const { FModel->LoadSeriesForOrdPrs(AList); }
    void LoadSeriesForDlnSls(TSeriesList& AList) const { FModel->LoadSeriesForDlnSls(AList); }
    void LoadSeriesForDlnPrs(TSeriesList& AList) const { FModel->LoadSeriesForDlnPrs(AList); }
    void LoadSeriesForInvSls(TSeriesList& AList) const { FModel->LoadSeriesForInvSls(AList); }
    void LoadSeriesForInvPrs(TSeriesList& AList) const { FModel->LoadSeriesForInvPrs(AList); }
    void LoadSeriesForEvtCol(TSeriesList& AList) const { FModel->LoadSeriesForEvtCol(AList); }
    void LoadSeriesForSttCmm(TSeriesList& AList) const { FModel->LoadSeriesForSttCmm(AList); }

private:
    static bool IsBlank(const QString& ACode) { return ACode.trimmed().isEmpty(); }
    QString TargetSeries(const QString& ACode, bool AIsNull, const QString& ATarget,
                         const char* AKindText) const;
    const TDocumentType& NumberedType(const QString& ADocType) const;
    int StoreKeyed(const TDocumentType& AType, TCustomOrm& AHeader,
                   const std::function<void(TCustomOrm&)>& AStore);
    void CheckSavable(const TDocumentType& AType, const TCustomOrm& AHeader) const;
    int StoreOnce(const TDocumentType& AType, TCustomOrm& AHeader, TNumbering ANumbering, int AProposed,
                  const std::function<void(TCustomOrm&)>& AStore);

    TSetup& FSetup;
    std::unique_ptr<TModuleMng> FModuleMng; // amSeries
    std::unique_ptr<TSeriesModel> FModel;
    TIntlDocumentServices FTexts;
    TShowMessageEvent FShowMessage;
    QString FAcceptedSeriesType;
    QString FReservedSeries;
    QList<int> FReservedNumbers;
};
