#pragma once

#include "Corvelan.DBCustomModel.h"
#include "DMSearchs.h"
#include "ORMSearch.h"

#include <QList>
#include <QString>

#include <memory>

// A column's on/off choice, as the search-configuration screen reads it from its tree.
struct TSearchFieldChoice {
    QString CD_FIELD;
    bool UseInSearch = false;
};

// One column of a search definition, as the search expression needs it.
struct TSearchColumn {
    QString CD_FIELD;
    QString DATA_TYPE;
    bool UseInSearch = false;
};

// The search definitions of the logged user: which columns of a module's query the
// free-text search looks into. A user without a definition of a search gets a copy
// of the "DEFAULT" one on first use.
class TSearchsModel : public TDBCustomModel {
public:
    TSearchsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool Initialize);
    ~TSearchsModel() override;

    const QString& SearchName() const { return FSearchName; }
    void SetSearchName(const QString& Value) { FSearchName = Value; }
    const QString& UserName() const { return FUserName; }
    bool Eof() const { return FEOF; }

    // Takes the logged user ("DEFAULT" when none) and loads the definition.
    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() { CustomFinalizeReports(); }

    // (Re)reads the user's rows of the search, copying the default rows first when
    // the user has none. When another session copied them at the same moment, the
    // rows it stored are read instead.
    void LoadDataFromDB();
    void Next();
    // The current row as a new record, or into the given one.
    std::unique_ptr<TSearchOrm> GetCurrent() const;
    void GetCurrent(TSearchOrm& AItem) const;

    // The search expression of the rows from the current one to the end; EOF after.
    QString GetStringOfValues();
    // The expression of a definition on an engine: each used column's text
    // followed by '|', joined, upper-cased on Firebird and InterBase.
    static QString StringOfValuesFor(TDBType ADBType, const QString& ASearchName,
                                     const QList<TSearchColumn>& AColumns);

    // Stores the on/off state of each column, in one transaction.
    void UpdateSearch(const QList<TSearchFieldChoice>& AChoices);
    void UpdateFieldInDB(const QString& AFieldName, const QString& AUseInSearchs);
    // Copies the default definition of the current search to the current user.
    virtual void CopyTheseFieldsFromDefault();
    // Bring one user's definitions in line with the default ones.
    void DeleteNotYetExistingFields(const QString& ACD_USER);
    void InsertNewFields(const QString& ACD_USER);

private:
    void OpenDefinition();
    std::unique_ptr<TQuery> Query(const QStringList& ASQL) const;
    bool UserHasSearch() const;
    void CopyDefaultSearchRow() const;
    void CopyDefaultFieldRows() const;
    void DeleteRows(const QStringList& ASelect, const QStringList& ADelete, const QStringList& AKey,
                    const QString& ACD_USER);

    std::unique_ptr<TDataModuleSearchs> FDM;
    QString FSearchName;
    QString FUserName;
    bool FEOF = true;
};
