#pragma once

#include "Corvelan.DBIntegrity.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.MemDataSet.h"
#include "Corvelan.ORMClasses.h"
#include "Corvelan.Query.h"

#include <memory>
#include <utility>
#include <vector>

// The base of every model: the display formats, the reference checker, the
// language of the model's own texts, the message delegate, and the copies between
// records and rows by field name. Database models derive from TDBCustomModel.
class TCustomModel {
public:
    static constexpr const char* Version = "1.05";

    explicit TCustomModel(const TDisplayFormats& ADisplayFormats) : FDisplayFormats(ADisplayFormats) {}
    virtual ~TCustomModel();
    TCustomModel(const TCustomModel&) = delete;
    TCustomModel& operator=(const TCustomModel&) = delete;

    virtual void DoInitialize() = 0;

    const TDisplayFormats& DisplayFormats() const { return FDisplayFormats; }
    // Present in every database model.
    TDBIntegrity* DBIntegrity() const { return FDBIntegrity.get(); }

    // Callers set it from the settings object; the base never reads it.
    TLanguageLocation Language = TLanguageLocation::en_GB;

    // The controller points it at its form's message display.
    void SetShowMessage(TShowMessageEvent AHandler) { FOnShowMessage = std::move(AHandler); }
    void ShowMessage(const QString& Value) const;

    // Copies by field name, walking the target's fields in order. A target field that
    // is read-only, or that the source lacks, is skipped; a null source clears the
    // target. The target must be in edit or insert state; nothing is posted.
    static void Let(const TMemDataSet& Source, TMemDataSet& Target);
    // Between records: both must register the name.
    static void Let(const TCustomOrm& Source, TCustomOrm& Target);
    static void LetDataSet(const TCustomOrm& ObjectOrm, TMemDataSet& DataSet);
    // From the current row of an open query.
    static void LetOrm(const TQuery& DataSet, TCustomOrm& ObjectOrm);
    static void LetOrm(const TMemDataSet& DataSet, TCustomOrm& ObjectOrm);
    // The query's column of each field LetOrm fills, as (field, column) positions:
    // found once when many rows fill records of one class.
    using TColumnMap = std::vector<std::pair<int, int>>;
    static TColumnMap ColumnMap(const TQuery& AQuery, const TCustomOrm& ARecord);
    // LetOrm through such a map, keeping no stored version: for rows only shown.
    static void LetOrm(const TQuery& AQuery, TCustomOrm& ARecord, const TColumnMap& AMap);

protected:
    void SetDBIntegrity(std::unique_ptr<TDBIntegrity> AIntegrity) { FDBIntegrity = std::move(AIntegrity); }

private:
    TDisplayFormats FDisplayFormats;
    std::unique_ptr<TDBIntegrity> FDBIntegrity;
    TShowMessageEvent FOnShowMessage;
};
