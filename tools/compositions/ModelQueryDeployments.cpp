#include "ModelQueryDeployments.h"

TQueryDeploymentsModel::TQueryDeploymentsModel(TDBController& ADBController,
                                               const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats), DM(std::make_unique<TDataModuleQueryDeployments>()) {
    if (AInitialize) DoInitialize();
}

void TQueryDeploymentsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    ClearResults();
}

bool TQueryDeploymentsModel::ExecuteSearch(const TQueryDeploymentSearchOrm& ACriteria, QStringList& AMemo,
                                           const QString& AOrderBy, int& ACount) {
    using DMQ = TDataModuleQueryDeployments;
    const DMQ::TStatements statements =
        DMQ::SearchStatements(ACriteria, AOrderBy, DBController().DBType(), DBLanguage());
    {
        auto count = DBController().GetQuery(statements.Count);
        count->SetParams(statements.Params);
        count->Open();
        ACount = static_cast<int>(count->AsInteger(QStringLiteral("ROWS_FOUND")));
    }
    auto query = DBController().GetQuery(statements.Rows);
    query->SetParams(statements.Params);
    const auto text = [&](const char* AName) -> TMemValue {
        const QVariant value = query->Value(QString::fromLatin1(AName));
        if (value.isNull()) return std::monostate{};
        return value.toString();
    };
    std::vector<TMemRow> rows;
    rows.reserve(static_cast<std::size_t>(std::max(ACount, 0)));
    for (query->Open(); !query->Eof(); query->Next()) {
        TMemRow row(DMQ::qdColumnCount);
        row[DMQ::qdCdParent] = text("CD_PARENT");
        row[DMQ::qdNmComponent] = static_cast<qint64>(query->AsInteger(QStringLiteral("NM_COMPONENT")));
        row[DMQ::qdDsParent] = text("DS_PARENT");
        row[DMQ::qdFormulaCdComponent] = text("FORMULA_CD_COMPONENT");
        row[DMQ::qdFormulaQtyQuantity] = text("FORMULA_QTY_QUANTITY");
        row[DMQ::qdFormulaDimX] = text("FORMULA_DIM_X");
        row[DMQ::qdFormulaDimY] = text("FORMULA_DIM_Y");
        row[DMQ::qdFormulaDimZ] = text("FORMULA_DIM_Z");
        rows.push_back(std::move(row));
    }
    DM->MQueryDeployments.AppendRows(std::move(rows));
    AMemo = statements.Memo;
    DM->MQueryDeployments.First();
    FEOF = DM->MQueryDeployments.Eof();
    return true;
}

void TQueryDeploymentsModel::ClearResults() {
    DM->MQueryDeployments.Clear();
    FEOF = true;
}

std::unique_ptr<TQueryDeploymentOrm> TQueryDeploymentsModel::GetCurrent() const {
    auto record = std::make_unique<TQueryDeploymentOrm>(DisplayFormats());
    DM->MQueryDeployments.ReadCurrent(*record);
    return record;
}

void TQueryDeploymentsModel::Next() {
    DM->MQueryDeployments.Next();
    FEOF = DM->MQueryDeployments.Eof();
}
