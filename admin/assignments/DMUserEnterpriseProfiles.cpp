#include "DMUserEnterpriseProfiles.h"

#include "Corvelan.DBCustomModel.h"

namespace DMUserEnterpriseProfiles {

void Execute(const TDBController& ADB, const QStringList& ASQL, const TUserEnterpriseProfileOrm& ARecord) {
    auto query = ADB.GetQuery(ASQL);
    TDBCustomModel::BindRecord(*query, ARecord);
    query->ExecSQL();
}

TUserEnterpriseProfileList Read(const TDBController& ADB, const QString& AColumn, const QString& AValue,
                                const TDisplayFormats& AFormats) {
    auto query = ADB.GetQuery(RowsWhere(AColumn));
    const TUserEnterpriseProfileOrm shape(AFormats);
    query->SetKeyParam(QStringLiteral("prm") + AColumn, AValue, shape.Field(AColumn).Size());
    TUserEnterpriseProfileList rows;
    for (query->Open(); !query->Eof(); query->Next()) {
        auto row = std::make_unique<TUserEnterpriseProfileOrm>(AFormats);
        TDBCustomModel::CopyRow(*query, *row);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace DMUserEnterpriseProfiles
