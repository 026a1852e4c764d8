#include "ModelViewLayout.h"

#include "DMViewLayout.h"

namespace {

QVariant TextOrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

TViewLayoutModel::TViewLayoutModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool Initialize)
    : TDBCustomModel(ADBController, ADisplayFormats) {
    if (Initialize) DoInitialize();
}

void TViewLayoutModel::BindKey(TQuery& AQuery) const {
    AQuery.SetParam(QStringLiteral("prmCD_USER"), UserName);
    AQuery.SetParam(QStringLiteral("prmVIEW_NAME"), ViewName);
}

void TViewLayoutModel::LoadViewLayoutFromDB() {
    const auto query = DBController().GetQuery(DMViewLayout::Load);
    BindKey(*query);
    query->Open();
    if (query->Eof()) return;
    LayoutMainView = query->AsString(QStringLiteral("LAYOUT_MAIN_VIEW"));
    LayoutLinesView = query->AsString(QStringLiteral("LAYOUT_LINES_VIEW"));
    LayoutAuxView = query->AsString(QStringLiteral("LAYOUT_AUX_VIEW"));
}

void TViewLayoutModel::SaveViewLayoutToDB() {
    TTransaction transaction(DBController());
    DeleteKey();
    const auto insert = DBController().GetQuery(DMViewLayout::Insert);
    BindKey(*insert);
    insert->SetParam(QStringLiteral("prmLAYOUT_MAIN_VIEW"), TextOrNull(LayoutMainView));
    insert->SetParam(QStringLiteral("prmLAYOUT_LINES_VIEW"), TextOrNull(LayoutLinesView));
    insert->SetParam(QStringLiteral("prmLAYOUT_AUX_VIEW"), TextOrNull(LayoutAuxView));
    insert->ExecSQL();
    transaction.Commit();
}

void TViewLayoutModel::CleanViewLayoutOnDB() {
    TTransaction transaction(DBController());
    DeleteKey();
    transaction.Commit();
}

void TViewLayoutModel::DeleteKey() {
    const auto query = DBController().GetQuery(DMViewLayout::Delete(DBController().DBType(), Collate()));
    BindKey(*query);
    query->ExecSQL();
}
