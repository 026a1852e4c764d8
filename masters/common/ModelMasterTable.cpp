#include "ModelMasterTable.h"

namespace {

QStringList Parameters(const QStringList& AColumns) {
    QStringList parameters;
    for (const QString& column : AColumns)
        parameters << QStringLiteral(":prm") + column;
    return parameters;
}

QStringList Assignments(const QStringList& AColumns) {
    QStringList assignments;
    for (const QString& column : AColumns)
        assignments << QStringLiteral("%1 = :prm%1").arg(column);
    return assignments;
}

} // namespace

TMasterDataSQL MasterTableStatements(const TMasterTable& ATable) {
    const QString& key = ATable.KeyField();
    const QString columns = ATable.Columns.join(QStringLiteral(", "));
    const QStringList main{QStringLiteral("SELECT ") + columns, QStringLiteral("FROM ") + ATable.Table};
    return {main,
            main + QStringList{QStringLiteral("WHERE %1 = :prm%1").arg(key)},
            {QStringLiteral("INSERT INTO %1 (%2)").arg(ATable.Table, columns),
             QStringLiteral("VALUES (%1)").arg(Parameters(ATable.Columns).join(QStringLiteral(", ")))},
            {QStringLiteral("UPDATE %1 SET %2")
                 .arg(ATable.Table, Assignments(ATable.Columns).join(QStringLiteral(", "))),
             QStringLiteral("WHERE %1 = :prmOLD_%1").arg(key)},
            {QStringLiteral("DELETE FROM %1 WHERE %2 = :prm%2").arg(ATable.Table, key)}};
}

TMasterTableModel::TMasterTableModel(TMasterTable ATable, TDBController& ADBController,
                                     const TDisplayFormats& ADisplayFormats)
    : TMasterDataModel(ADBController, ADisplayFormats, MasterTableStatements(ATable), ATable.KeyField()),
      FTable(std::move(ATable)) {
    OrderBy() << TOrderField{FTable.KeyField(), ftWideString};
}

void TMasterTableModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(FTable.Table, {FTable.KeyField()});
    for (const QString& table : FTable.References)
        DBIntegrity()->AddReference(table, {FTable.KeyField()});
    SetStringOfValues(SearchedTextExpression(DBController().DBType(), Collate(), FTable.Searched,
                                             FTable.SearchIgnoresCase, FTable.SearchEndsWithSeparator));
    ExecuteSearch(QString());
}

void TMasterTableModel::InitializeReports() {
    ConfigureReporting(FTable.ReportName, MainQuery());
}

bool TMasterTableModel::InCurrentResult(const QString& ACode) {
    for (Refresh(); !Eof(); Next())
        if (MainQuery().AsString(FTable.KeyField()) == ACode) return true;
    return false;
}

void TMasterTableModel::RequireInCurrentResult(const QString& ACode) {
    if (!InCurrentResult(ACode)) throw EcvModelRecordNotFound(FTable.Failures.NotFound);
}

void TMasterTableModel::Insert(TCustomOrm& ARecord) {
    try {
        InsertRecord(SQL().Insert, ARecord);
    } catch (const std::exception&) {
        std::throw_with_nested(EcvModelInsertImpossible(FTable.Failures.Insert));
    }
}

void TMasterTableModel::Update(TCustomOrm& ANew, TCustomOrm& AOld) {
    // Written only over the row as the old record read it.
    ANew.TakeStoredVersionOf(AOld);
    const QString oldCode = AOld.Field(FTable.KeyField()).AsString();
    RequireInCurrentResult(oldCode);
    try {
        UpdateRecord(SQL().Update, ANew, {{QStringLiteral("prmOLD_") + FTable.KeyField(), oldCode}}, {},
                     {FTable.KeyField()});
    } catch (const EcvRecordChangedByAnotherUser&) {
        throw; // the screen shows the row as stored now
    } catch (const EcvModelRecordNotFound&) {
        throw EcvModelRecordNotFound(FTable.Failures.NotFound);
    } catch (const std::exception&) {
        std::throw_with_nested(EcvModelUpdateImpossible(FTable.Failures.Update));
    }
}

void TMasterTableModel::Delete(TCustomOrm& ARecord) {
    RequireInCurrentResult(ARecord.Field(FTable.KeyField()).AsString());
    try {
        DeleteRecord(SQL().Delete, ARecord);
    } catch (const EcvModelRecordNotFound&) {
        throw EcvModelRecordNotFound(FTable.Failures.NotFound);
    } catch (const std::exception&) {
        throw EcvModelDeleteImpossible(FTable.Failures.Delete);
    }
}
