#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Exceptions.h"
#include "SearchTexts.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

// The statements of one master-data table, as its DM unit gives them. A parameter
// ":prmX" takes the value of the record's field X; Update finds the row by
// ":prmOLD_<key>" and Delete by ":prm<key>".
struct TMasterDataSQL {
    QStringList Main;  // every stored column, no WHERE, no ORDER BY
    QStringList ByKey; // Main with "WHERE <key> = :prm<key>"
    QStringList Insert;
    QStringList Update;
    QStringList Delete;
};

// What a failed write of the model says.
struct TMasterFailureTexts {
    QString Insert;
    QString Update;
    QString Delete;
    QString NotFound;
};

// The failure texts most master-data models give, in English whatever the language.
TMasterFailureTexts StandardFailureTexts();

// The base of the models of the master-data screens: a table keyed by one code
// column, listed by a free-text search in the model's order, read row by row into
// new records, looked up by code, validated and written one row at a time.
class TMasterDataModel : public TDBCustomModel {
public:
    TMasterDataModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                     TMasterDataSQL ASQL, QString AKeyField);
    ~TMasterDataModel() override;

    const QString& KeyField() const { return FKeyField; }
    const TMasterDataSQL& SQL() const { return FSQL; }
    TQuery& MainQuery() const {
        FinishListReader();
        return *FMain;
    }

    // The list: the search text over the searched-text expression, in the model's order.
    bool ExecuteSearch(const QString& AText);
    // Reopens the list with its current text, on its first row.
    void Refresh();
    bool Eof() const {
        FinishListReader();
        return FMain->Eof();
    }
    void Next() {
        FinishListReader();
        FMain->Next();
    }
    // The list as a search left it, for a reader that reads its rows as they are needed.
    // Any other use of the list (MainQuery, a search, Refresh, Eof, Next) first calls
    // AFinish once, so the reader reads the list to its end and the list is then where a
    // reading of every row leaves it.
    TQuery& AttachListReader(std::function<void()> AFinish);
    void DetachListReader() { FFinishListReader = nullptr; }
    // Whether the table holds no row; a model listing part of a table counts that part.
    virtual bool TableIsEmpty() const;
    // A new record holding the list's current row, owned by the caller.
    std::unique_ptr<TCustomOrm> GetCurrentRecord() const;
    // The row of that code exactly, as a new record; null when no row has it.
    std::unique_ptr<TCustomOrm> FindRecord(const QString& ACode) const;
    bool Locate(const QString& ACode) const { return FindRecord(ACode) != nullptr; }
    // A code no row can hold: empty or longer than the key column.
    bool FitsKey(const QString& ACode) const;

    // A new, empty record of the table's class.
    virtual std::unique_ptr<TCustomOrm> NewRecord() const = 0;
    // Reads into a record built from the list what the list leaves out (a secret column);
    // nothing by default.
    virtual void CompleteRecord(TCustomOrm& ARecord) const {}
    virtual void SetDefaultValues(TCustomOrm& ARecord) {}
    // The code's characters; a model adds its own rules.
    virtual bool BusinessRulesValidate(TCustomOrm& ARecord);
    virtual void Insert(TCustomOrm& ARecord);
    // The row of AOld's code takes ANew's values.
    virtual void Update(TCustomOrm& ANew, TCustomOrm& AOld);
    virtual void Delete(TCustomOrm& ARecord);

    // The reference checker asked whether a code is in use; the first table that
    // uses it is then DBIntegrity()->LastTableName().
    bool IsReferenced(const QString& ACode) const;
    // Whether Modify keeps the code as it is: a referencing table holds it, or one of the
    // tables that only fix the code (files the delete removes with the row) does.
    bool CodeFixed(const QString& ACode) const;
    // Tables holding the key in a column of its name that fix the code without refusing a delete.
    void SetCodeFixingTables(const QStringList& ATables) { FCodeFixingTables = ATables; }
    // Whether another row already holds the code: none when it equals AOriginalCode
    // (letters compared regardless of case).
    bool CodeExists(const QString& ACode, const QString& AOriginalCode) const;

protected:
    // The list's searches read the texts the database keeps for it while they hold the
    // user's search expression (TSearchTexts).
    void KeepSearchTexts(TSearchTextSource ASource) {
        FSearchTexts = std::make_unique<TSearchTexts>(DBController(), std::move(ASource));
    }
    virtual TMasterFailureTexts FailureTexts() const = 0;
    // Runs a write; any failure becomes a plain exception with the given text, a
    // missing row one with the not-found text.
    template <class F> void Guarded(F&& AWrite, const QString& AFailure) const {
        try {
            AWrite();
        } catch (const EcvRecordChangedByAnotherUser&) {
            throw;
        } catch (const EcvModelRecordNotFound&) {
            throw Exception(FailureTexts().NotFound);
        } catch (const std::exception&) {
            // The cause stays nested, so a caller can still tell the engine's refusal.
            std::throw_with_nested(Exception(AFailure));
        }
    }

    // Runs a write; a missing row raises EcvModelRecordNotFound with the not-found text
    // and any other failure TFailure with AFailure, the engine's text as its reason.
    template <class TFailure, class F> void GuardedAs(F&& AWrite, const QString& AFailure) const {
        try {
            AWrite();
        } catch (const EcvRecordChangedByAnotherUser&) {
            throw;
        } catch (const EcvModelRecordNotFound&) {
            throw EcvModelRecordNotFound(FailureTexts().NotFound);
        } catch (const std::exception& failure) {
            std::throw_with_nested(TFailure(AFailure, QString::fromUtf8(failure.what())));
        }
    }

private:
    void FinishListReader() const;

    TMasterDataSQL FSQL;
    QString FKeyField;
    std::unique_ptr<TQuery> FMain;
    mutable std::function<void()> FFinishListReader;
    std::unique_ptr<TSearchTexts> FSearchTexts;
    QStringList FCodeFixingTables;
};

// "Code contains invalid character: " and the first character a code may not hold, or
// empty when the code is valid.
QString InvalidCodeMessage(const QString& ACode);
// The same for the code of a record: a code stored before as it stands now is kept
// whatever its characters, so a row stored by an earlier version can still be saved.
QString InvalidCodeMessage(const TCustomOrm& ARecord, const QString& AKeyField);
