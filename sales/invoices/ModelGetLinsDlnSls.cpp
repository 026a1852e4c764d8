#include "ModelGetLinsDlnSls.h"

#include "ControllerLargeProcessMonitor.h"
#include "Corvelan.Setup.h"
#include "DMGetLinsDlnSls.h"
#include "InvoicedNoteMarks.h"
#include "ORMDeliveryNSls.h"

TGetLinsDlnSlsModel::TGetLinsDlnSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                         bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats) {
    OrderBy().clear();
    if (AInitialize) DoInitialize();
}

TGetLinsDlnSlsModel::~TGetLinsDlnSlsModel() = default;

void TGetLinsDlnSlsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    SetSearchTableName(QStringLiteral("GET_LIN_DELIVERYN_SLS"));
}

TGetLinDlnSlsList TGetLinsDlnSlsModel::GetPendingLines(const TFilterDlnSlsOrm& AFilter, TSetup& ASetup,
                                                       TControllersManager& AManager) {
    FCanceled = false;
    // One pass of the engine over the customer's note lines: the pending ones are few
    // beside those read to find them, so they are read first, then counted and taken
    // under the progress window.
    const DMGetLinsDlnSls::TStatement select = DMGetLinsDlnSls::PendingLines(
        AFilter, DBController().DBType(), InvoicedNoteMarksKept(DBController()));
    std::unique_ptr<TQuery> query = DBController().GetQuery(select.SQL);
    query->SetParams(select.Params);
    query->Open();
    TGetLinDlnSlsList lines;
    // Every line a copy of one empty record, filled by position.
    const TGetLinDlnSlsOrm empty(ASetup.DisplayFormats());
    const TColumnMap columns = ColumnMap(*query, empty);
    const int selected = empty.Field(QStringLiteral("SELECTED")).Index();
    const int customer = empty.Field(QStringLiteral("CD_CUSTOMER")).Index();
    const int description = empty.Field(QStringLiteral("DESCRIPTION")).Index();
    for (; !query->Eof(); query->Next()) {
        std::unique_ptr<TGetLinDlnSlsOrm> line = empty.CopyOfRecord();
        line->New();
        try {
            LetOrm(*query, *line, columns);
            line->DataSet().Field(selected).SetAsString(QStringLiteral("Y"));
        } catch (...) {
            line->Post();
            throw;
        }
        line->Post();
        lines.push_back(std::move(line));
    }
    query->Release();

    TLargeProcessMonitorScope progress(AManager, ASetup, ProgressTitle, static_cast<int>(lines.size()));
    progress->FOnCancel = [this](TLargeProcessMonitorController&) { OnCancelProcess(); };
    for (const auto& line : lines) {
        if (FCanceled) break;
        if (progress.Monitor())
            progress->StepUp(line->DataSet().Field(customer).AsString() + QStringLiteral(" :") +
                             line->DataSet().Field(description).AsString());
    }
    progress->FOnCancel = {};
    if (FCanceled) lines.clear();
    return lines;
}

std::unique_ptr<TCustomOrm> TGetLinsDlnSlsModel::ReadNoteLine(const QString& AId, qint64 ALine) const {
    const TDocumentKind& kind = DlnSlsKind();
    std::unique_ptr<TQuery> query = DBController().GetQuery(
        {QStringLiteral("SELECT ") + OrmColumnNames(kind.LineColumns).join(QStringLiteral(", ")),
         QStringLiteral(
             "FROM LIN_DLN_SLS WHERE ID_DLN_SLS = :prmID_DLN_SLS AND LN_DLN_SLS = :prmLN_DLN_SLS")});
    query->SetParam(QStringLiteral("prmID_DLN_SLS"), AId);
    query->SetParam(QStringLiteral("prmLN_DLN_SLS"), ALine);
    query->Open();
    if (query->Eof()) return nullptr;
    auto line = std::make_unique<TLinDlnSlsOrm>(DisplayFormats());
    line->New();
    LetOrm(*query, *line);
    line->Post();
    return line;
}
