#pragma once

#include "Corvelan.AttachedFiles.h"
#include "Corvelan.LanguageLocation.h"
#include "ModelOrderGroups.h"
#include "ORMBatch.h"

#include <QDate>

#include <memory>
#include <vector>

// One of the four colours of a batch.
struct TBatchColor {
    int Code = 0;
    QString Description;
};

// Batches of manufacturing orders: numbered from the batch counter, identified by the
// week of their start and a colour; their orders are the ORDERS_MNF rows (with lines and
// components) that carry the batch's identifier. Each write is one transaction.
class TBatchesModel : public TOrderGroupsModel {
public:
    static constexpr const char* TextColorRequired = "Color Code must have a value";
    static constexpr const char* TextUidNotUnique = "The UId BATCH shall be unique";
    static constexpr const char* TextIncludeFailed =
        "There was a problem updating information of ORDERS_MNF, LIN_ORD_MNF and CMP_ORD_MNF";
    static constexpr const char* TextExcludeFailed =
        "There was a problem cleaning information of CMP_ORD_MNF, LIN_ORD_MNF and ORDERS_MNF";

    TBatchesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                  TLanguageLocation ALanguage, bool AInitialize);
    ~TBatchesModel() override;

    void DoInitialize() override;
    void InitializeReports() override;

    // The batches whose number contains the typed text, by number.
    bool ExecuteSearch(const QString& AText);
    bool Eof() const;
    void Next();
    std::unique_ptr<TBatchOrm> GetCurrent() const;
    std::unique_ptr<TBatchOrm> LoadBatch(const QString& AIdBatch) const;
    // The batch's orders into its lines; its history.
    void LoadLines(TBatchOrm& ABatch) const;
    std::vector<std::unique_ptr<TBatchStateOrm>> States(const QString& AIdBatch) const;

    const std::vector<TBatchColor>& ColorCodes() const { return FColors; }
    // The four batch colours by code, named in that language.
    static std::vector<TBatchColor> BatchColors(TLanguageLocation ALanguage);

    // A new batch, in insert state: identifier, the Monday after AToday, the initial
    // state, the next free number; no colour.
    std::unique_ptr<TBatchOrm> NewBatch(const QDate& AToday) const;
    static QDate NextMonday(const QDate& AToday);
    // Two digits of the calendar year, the ISO week, the colour.
    static QString UidFor(const QDate& AStart, int AColor);
    bool IsTheUIdUnique(const QString& AUid) const;
    // The colour is required; the message otherwise.
    bool BusinessRulesValidate(const TBatchOrm& ABatch, QString& AMessage) const;

    // Stores a new batch: its number fixed under the counter's lock (the record takes it
    // and the message is shown when it differs), its identifier computed, in one
    // transaction. A refused rule or identifier raises and leaves the counter as it was.
    void InsertBatch(TBatchOrm& ABatch);
    void UpdateBatch(const TBatchOrm& ABatch, const TBatchOrm& AOld);
    bool IncludeIntoBatch(const QString& AIdOrder, const QString& AIdBatch, const QDate& AToday) {
        return IncludeOrder(AIdOrder, AIdBatch, AToday);
    }
    bool ExcludeFromBatch(const QString& AIdOrder, const QString& AIdBatch) {
        return ExcludeOrder(AIdOrder, AIdBatch);
    }
    void DeleteBatch(const QString& AIdBatch) { DeleteGroup(AIdBatch); }

    TAttachedFiles& Files() { return FFiles; }
    // The report datasets of one batch: its history, its orders and the states.
    void SetReportBatch(const QString& AIdBatch);
    // The record read again from the database; false when the batch is gone.
    bool Refresh(TBatchOrm& ABatch) const;

private:
    std::unique_ptr<TBatchOrm> ReadBatch(const TQuery& AQuery) const;
    TLanguageLocation FLanguage;
    std::unique_ptr<TQuery> QBatches;
    std::unique_ptr<TQuery> QBatchesStates;
    std::unique_ptr<TQuery> QLinBatches;
    std::unique_ptr<TQuery> QDocStates;
    std::vector<TBatchColor> FColors;
    TAttachedFiles FFiles;
};

// The report datasets of the batches screen: those of the batches model (the list,
// and the history and orders of the batch given before they are set up, with the
// states), and the printed batch alone (BATCH).
class TBatchReportsModel : public TDBCustomModel {
public:
    TBatchReportsModel(TBatchesModel& ABatches, const TDisplayFormats& ADisplayFormats);

    void DoInitialize() override;
    void InitializeReports() override;
    // The batches model withdraws its datasets too.
    void FinalizeReports();
    void SetBatch(const QString& AIdBatch) { FIdBatch = AIdBatch; }

private:
    TBatchesModel& FBatches;
    QString FIdBatch;
    std::unique_ptr<TQuery> QBatch;
};
