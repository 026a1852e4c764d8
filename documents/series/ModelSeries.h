#pragma once

#include "Corvelan.DBCustomModel.h"
#include "DMSeries.h"
#include "DocumentTypes.h"
#include "ORMSeries.h"

#include <QList>

#include <memory>
#include <vector>

// A series code with a copy of its row, as the series lists hand them out.
struct TSeriesEntry {
    QString Code;
    std::unique_ptr<TSeriesOrm> Series;
};
using TSeriesList = std::vector<TSeriesEntry>;

// The numbering series: the list of every series, the questions documents ask of
// one series, and the numbering itself.
//
// FixNumber numbers inside the caller's transaction (or a transaction of its own):
// the series row stays locked until that transaction ends, so that two users never
// take the same number; the counter only moves forward.
class TSeriesModel : public TDBCustomModel {
public:
    // The number columns are INTEGER: no document number lies above this.
    static constexpr qint64 MaxNumber = 2147483647;

    TSeriesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);

    void DoInitialize() override;
    void InitializeReports() override;
    void FinalizeReports() { CustomFinalizeReports(); }
    TDataModuleSeries& DataModule() { return FDataModule; }

    // How long numbering waits for a series row another connection holds.
    int LockWaitMsec = 10000;

    // Moves QSeries to the first row whose column holds the value (compared as text).
    bool Locate(const QString& AKeyField, const QVariant& AKeyValue);
    // A copy of QSeries' current row; the caller owns it.
    std::unique_ptr<TSeriesOrm> GetCurrent() const;
    void GetCurrent(TSeriesOrm& ASeries) const;
    void Insert(const TSeriesOrm& ASeries);

    QString GetDS_SERIES(const QString& ACode) const;
    QString GetJOURNAL_TYPE(const QString& ACode) const;
    // COUNTER + 1; 1 for a series without row or counter. Writes nothing. A series whose
    // counter reached MaxNumber raises that it is exhausted.
    int GetNextNumber(const QString& ACode) const;
    bool IsManual(const QString& ACode) const;
    // Empty when the series has none.
    QString GetVATRegime(const QString& ACode) const;
    bool ExistsNumber(const QString& ACode, int ANumber) const;
    // The kind the series numbers, from SERIES.DOCUMENT; raises for any other value.
    const TDocumentType& GetDocument(const QString& ACode) const;

    // Locks the series, takes the first free number at or above ANumber (one query)
    // and raises COUNTER to it when lower. A series without manual numbering takes the
    // first free number from its next one (COUNTER + 1) whatever was proposed below it,
    // and refuses a proposal above it. AExpectedType, when given, must be the
    // series' own kind, or AAcceptedType when that is given; the free number is
    // searched among the documents of AExpectedType (of the series' kind without it). A number below 1 or
    // above MaxNumber is refused; when no free number is left up to MaxNumber the series is exhausted. The
    // lock is waited for at most LockWaitMsec (ELockWaitTimeout after it).
    int FixNumber(const QString& ACode, int ANumber, const QString& AExpectedType = QString(),
                  const QString& AAcceptedType = QString());
    // FixNumber for ACount documents at once, in one step: the series locked once, the
    // first ACount free numbers from where FixNumber would start (those typed by hand
    // skipped, read in one query), the counter raised to the last of them. Ascending.
    QList<int> FixNumbers(const QString& ACode, int ACount, int ANumber,
                          const QString& AExpectedType = QString(), const QString& AAcceptedType = QString());

    // Refuses a document saved with the number it carries unless the series gave it: in a
    // series without manual numbering a stored document keeps the series and number it
    // was stored with, and a document not stored yet takes its number from FixNumber.
    void CheckKeptNumber(const TDocumentType& AType, const QString& AId, const QString& ACode,
                         int ANumber) const;

    bool AreThereSpecialDesignsForInvoicesSls() const;
    bool AreThereSpecialDesignsForDeliveryNSls() const;

    // Reads the row of one series for the target-series questions below; raises
    // "Not found: <code>." without one.
    void LookUp(const QString& ACode);
    // The row LookUp read last; null before.
    const TSeriesOrm* LookedUp() const { return FLookedUp.get(); }
    bool SerieOrdersIsNull() const { return FLookedUp->FCD_SERIES_ORDERS->IsNull(); }
    bool SerieDelieveryNIsNull() const { return FLookedUp->FCD_SERIES_DELIVERYN->IsNull(); }
    bool SerieInvoicesIsNull() const { return FLookedUp->FCD_SERIES_INVOICES->IsNull(); }
    bool SerieEventsIsNull() const { return FLookedUp->FCD_SERIES_EVENTS->IsNull(); }
    QString GetSerieOrders() const { return FLookedUp->FCD_SERIES_ORDERS->AsString(); }
    QString GetSerieDeliveryN() const { return FLookedUp->FCD_SERIES_DELIVERYN->AsString(); }
    QString GetSerieInvoices() const { return FLookedUp->FCD_SERIES_INVOICES->AsString(); }
    QString GetSerieEvents() const { return FLookedUp->FCD_SERIES_EVENTS->AsString(); }

    // Appends the active series of a kind, lowest PRIORITY first.
    void LoadSeriesFor(const QString& ADocType, TSeriesList& AList) const;
    void LoadSeriesForBdgSls(TSeriesList& AList) const { LoadSeriesFor(DocumentTypes::BdgSls, AList); }
    void LoadSeriesForBdgPrs(TSeriesList& AList) const { LoadSeriesFor(DocumentTypes::BdgPrs, AList); }
    void LoadSeriesForOrdSls(TSeriesList& AList) const { LoadSeriesFor(DocumentTypes::OrdSls, AList); }
    void LoadSeriesForOrdMnf(TSeriesList& AList) const { LoadSeriesFor(DocumentTypes::OrdMnf, AList); }
    void LoadSeriesForOrdPrs(TSeriesList& AList) const { LoadSeriesFor(DocumentTypes::OrdPrs, AList); }
    void LoadSeriesForDlnSls(TSeriesList& AList) const { LoadSeriesFor(DocumentTypes::DlnSls, AList); }
    void LoadSeriesForDlnPrs(TSeriesList& AList) const { LoadSeriesFor(DocumentTypes::DlnPrs, AList); }
    void LoadSeriesForInvSls(TSeriesList& AList) const { LoadSeriesFor(DocumentTypes::InvSls, AList); }
    void LoadSeriesForInvPrs(TSeriesList& AList) const { LoadSeriesFor(DocumentTypes::InvPrs, AList); }
    void LoadSeriesForEvtCol(TSeriesList& AList) const { LoadSeriesFor(DocumentTypes::EvtCol, AList); }
    void LoadSeriesForSttCmm(TSeriesList& AList) const { LoadSeriesFor(DocumentTypes::SttCmm, AList); }

private:
    std::unique_ptr<TQuery> SeriesQuery(const QStringList& ASQL, const QString& ACode) const;
    QString TextOfSeries(const QString& AColumn, const QString& ACode) const;
    int FirstFreeNumber(const TDocumentType& AType, const QString& ACode, int ANumber) const;
    // What numbering reads of the series row it locks.
    struct TLockedSeries {
        const TDocumentType* Saved = nullptr; // the kind whose documents hold the numbers
        bool Manual = false;
        qint64 Counter = 0;
    };
    TLockedSeries LockForNumbering(const QString& ACode, const QString& AExpectedType,
                                   const QString& AAcceptedType);
    // Where numbering starts: the proposal in a manual series, the next number otherwise.
    int FirstCandidate(const QString& ACode, const TLockedSeries& ASeries, int ANumber) const;
    void RaiseCounterTo(const QString& ACode, int ANumber);
    // The computed number as an int, or the exhausted series' refusal.
    int NumberInRange(const QString& ACode, qint64 ANumber) const;
    bool AnySpecialDesign(const QString& ADocType) const;

    TDataModuleSeries FDataModule;
    std::unique_ptr<TSeriesOrm> FLookedUp;
};
