#include "ModelCatalogue.h"

#include "DMMasterData.h"

namespace {

// The statements of a member, made of its table and column names (never of input).
TMasterDataSQL Statements(const TCatalogueMember& AMember) {
    const QString& key = AMember.KeyField;
    const QString& description = AMember.DescriptionField;
    const QStringList main{QStringLiteral("SELECT %1, %2").arg(key, description),
                           QStringLiteral("FROM %1").arg(AMember.Table)};
    return {main,
            main + QStringList{QStringLiteral("WHERE %1 = :prm%1").arg(key)},
            {QStringLiteral("INSERT INTO %1 (%2, %3)").arg(AMember.Table, key, description),
             QStringLiteral("VALUES (:prm%1, :prm%2)").arg(key, description)},
            {QStringLiteral("UPDATE %1 SET %2 = :prm%2, %3 = :prm%3").arg(AMember.Table, key, description),
             QStringLiteral("WHERE %1 = :prmOLD_%1").arg(key)},
            {QStringLiteral("DELETE FROM %1 WHERE %2 = :prm%2").arg(AMember.Table, key)}};
}

const QString NotFoundText = QStringLiteral("Record not Found");

} // namespace

TCatalogueModel::TCatalogueModel(const TCatalogueMember& AMember, TDBController& ADBController,
                                 const TDisplayFormats& ADisplayFormats)
    : TMasterDataModel(ADBController, ADisplayFormats, Statements(AMember), AMember.KeyField),
      FMember(AMember) {
    OrderBy() << TOrderField{AMember.KeyField, ftWideString};
}

void TCatalogueModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(FMember.Table, {FMember.KeyField});
    for (const QString& table : FMember.References)
        DBIntegrity()->AddReference(table, {FMember.KeyField});
    const QList<TSearchedColumn> columns{{FMember.KeyField, TSearchedColumn::Text},
                                         {FMember.DescriptionField, TSearchedColumn::Text}};
    SetStringOfValues(
        SearchedTextExpression(DBController().DBType(), Collate(), columns, FMember.SearchIgnoresCase));
    ExecuteSearch(QString());
}

void TCatalogueModel::InitializeReports() {
    ConfigureReporting(FMember.ReportName, MainQuery());
}

bool TCatalogueModel::InCurrentResult(const QString& ACode) {
    for (Refresh(); !Eof(); Next())
        if (MainQuery().AsString(FMember.KeyField) == ACode) return true;
    return false;
}

void TCatalogueModel::RequireInCurrentResult(const QString& ACode) {
    if (!InCurrentResult(ACode)) throw EcvModelRecordNotFound(NotFoundText);
}

void TCatalogueModel::Insert(TCustomOrm& ARecord) {
    try {
        InsertRecord(SQL().Insert, ARecord);
    } catch (const std::exception&) {
        throw EcvModelInsertImpossible(FailureTexts().Insert);
    }
}

void TCatalogueModel::Update(TCustomOrm& ANew, TCustomOrm& AOld) {
    const QString oldCode = AOld.Field(FMember.KeyField).AsString();
    RequireInCurrentResult(oldCode);
    try {
        UpdateRecord(SQL().Update, ANew, {{QStringLiteral("prmOLD_") + FMember.KeyField, oldCode}});
    } catch (const EcvModelRecordNotFound&) {
        throw EcvModelRecordNotFound(NotFoundText);
    } catch (const std::exception&) {
        throw EcvModelUpdateImpossible(FailureTexts().Update);
    }
}

void TCatalogueModel::Delete(TCustomOrm& ARecord) {
    RequireInCurrentResult(ARecord.Field(FMember.KeyField).AsString());
    try {
        DeleteRecord(SQL().Delete, ARecord);
    } catch (const EcvModelRecordNotFound&) {
        throw EcvModelRecordNotFound(NotFoundText);
    } catch (const std::exception&) {
        throw EcvModelDeleteImpossible(FailureTexts().Delete);
    }
}

TMasterFailureTexts TCatalogueModel::FailureTexts() const {
    return {QStringLiteral("Insert impossible"), QStringLiteral("Update Impossible"),
            QStringLiteral("Delete Impossible"), NotFoundText};
}
