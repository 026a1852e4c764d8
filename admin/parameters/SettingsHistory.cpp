#include "SettingsHistory.h"

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.SQLText.h"

#include <QDateTime>

TSettingsHistory::TSettingsHistory(const TDBController& ADB, TDefinition ADefinition)
    : FDB(ADB), FDefinition(std::move(ADefinition)), FCurrent(ADB.GetQuery(CurrentSQL())) {}

QStringList TSettingsHistory::CurrentSQL() const {
    const QString newest =
        QStringLiteral("SELECT MAX(%1) FROM %2").arg(FDefinition.KeyColumn, FDefinition.Table);
    const QString userRows =
        FDefinition.PerUser ? QStringLiteral(" WHERE UPPER(CD_USER) = UPPER(:prmCD_USER)") : QString();
    return SQLText::Select(FDefinition.Columns, FDefinition.Table)
           << QStringLiteral("WHERE %1 = (%2%3)").arg(FDefinition.KeyColumn, newest, userRows);
}

QStringList TSettingsHistory::InsertSQL() const {
    QStringList columns = FDefinition.Columns;
    columns.removeAll(FDefinition.KeyColumn);
    return SQLText::Insert(FDefinition.Table, columns);
}

void TSettingsHistory::Refresh(const QString& AUser) {
    FCurrent->Close();
    if (FDefinition.PerUser) FCurrent->SetParam(QStringLiteral("prmCD_USER"), AUser);
    FCurrent->Open();
    FEmpty = FCurrent->Eof();
}

bool TSettingsHistory::ReadCurrent(TCustomOrm& ARecord) const {
    if (FEmpty) return false;
    TDBCustomModel::CopyRow(*FCurrent, ARecord);
    return true;
}

void TSettingsHistory::Append(const TCustomOrm& ARecord, const QString& AUser,
                              const QVariantMap& AOverrides) {
    if (!FInsert) FInsert = FDB.GetQuery(InsertSQL());
    TQuery* insert = FInsert.get();
    TDBCustomModel::BindRecord(*insert, ARecord);
    insert->SetParam(QStringLiteral("prmDTT_MODIFY"), QDateTime::currentDateTime());
    insert->SetParam(QStringLiteral("prmCD_USER"), AUser);
    for (auto it = AOverrides.cbegin(); it != AOverrides.cend(); ++it)
        insert->SetParam(it.key(), it.value());
    insert->ExecSQL();
}

void TSettingsHistory::AppendOnNewest(TCustomOrm& AScratch, const TCustomOrm& ARecord,
                                      const QStringList& AOwnColumns, const QString& AUser,
                                      const QVariantMap& AOverrides) {
    Refresh(AUser);
    if (!ReadCurrent(AScratch)) {
        Append(ARecord, AUser, AOverrides);
        return;
    }
    QVariantMap own;
    for (const QString& column : AOwnColumns)
        own.insert(QStringLiteral("prm") + column, ARecord.Field(column).SQLValue());
    own.insert(AOverrides);
    Append(AScratch, AUser, own);
}

qint64 TSettingsHistory::RowCount() const {
    auto query = FDB.GetQuery({QStringLiteral("SELECT COUNT(*) FROM %1").arg(FDefinition.Table)});
    query->Open();
    return query->Value(0).toLongLong();
}
