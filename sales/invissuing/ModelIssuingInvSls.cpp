#include "ModelIssuingInvSls.h"

#include "Corvelan.DBController.h"
#include "Corvelan.ProgressMonitor.h"
#include "Corvelan.Query.h"
#include "Corvelan.Setup.h"
#include "DMFilterDocsSls.h"
#include "DMIssuingInvSls.h"

#include <utility>
#include <vector>

namespace {

const QString DocType = QStringLiteral("INV_SLS");

} // namespace

TIssuingInvSlsModel::TIssuingInvSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                         bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats),
      FLookups(std::make_unique<TFilterDocsSlsLookups>(ADBController, DocType)) {
    OrderBy().clear();
    FLookups->SetStatesReader([this] { return CountedStates(); });
    if (AInitialize) DoInitialize();
}

TIssuingInvSlsModel::~TIssuingInvSlsModel() = default;

void TIssuingInvSlsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    SetSearchTableName(QStringLiteral("ISSUING_INV_SLS"));
}

TIssuingInvSlsModel::TRows TIssuingInvSlsModel::CountedStates() const {
    auto query = DBController().GetQuery(DMFilterDocsSls::CountedStates(QStringLiteral("INVOICES_SLS")));
    query->SetParam(QStringLiteral("prmCD_DOC_TYPE"), DocType);
    query->Open();
    TRows rows;
    for (; !query->Eof(); query->Next())
        rows << QPair<QString, QString>{
            query->AsString(QStringLiteral("CD_DOC_STATE")).trimmed(),
            (query->AsString(QStringLiteral("DS_DOC_STATE")).trimmed() +
             QStringLiteral(" (%1)").arg(query->AsInteger(QStringLiteral("HOW_MANY"))))
                .left(40)};
    return rows;
}

QString TIssuingInvSlsModel::GetSelectedCD_DOC_STATE(int AIndex) {
    const TRows& states = DocStates();
    if (states.isEmpty()) return {};
    return states.at(AIndex < 0 || AIndex >= states.size() ? 0 : AIndex).first;
}

TIssuingInvSlsList TIssuingInvSlsModel::GetDocuments(const TFilterIssuingInvSlsOrm& AFilter, TSetup& ASetup,
                                                     TCancellableProgress& AProgress) {
    FCanceled = false;
    const DMIssuingInvSls::TStatement count = DMIssuingInvSls::CountDocuments(AFilter);
    // The count and the rows in one engine transaction: each of its own costs two page
    // writes that wait for the disk.
    TTransaction reading(DBController());
    std::unique_ptr<TQuery> query = DBController().GetQuery(count.SQL);
    query->SetParams(count.Params);
    query->Open();
    AProgress.SetMax(static_cast<int>(query->AsInteger(QStringLiteral("HOW_MANY"))));
    query->Close();

    const DMIssuingInvSls::TStatement select = DMIssuingInvSls::Documents(AFilter);
    query->SetSQL(select.SQL);
    query->SetParams(select.Params);
    query->Open();
    TIssuingInvSlsList documents;
    // Every row a copy of one empty record, its fields set by position: the rows are
    // only shown, never stored.
    const TIssuingInvSlsOrm empty(ASetup.DisplayFormats());
    const TColumnMap columns = ColumnMap(*query, empty);
    const int customer = empty.Field(QStringLiteral("CD_CUSTOMER")).Index();
    const int description = empty.Field(QStringLiteral("DESCRIPTION")).Index();
    while (!query->Eof() && !FCanceled && !AProgress.CancelRequested()) {
        std::unique_ptr<TIssuingInvSlsOrm> document = empty.CopyOfRecord();
        TMemDataSet& fields = document->DataSet();
        document->New();
        try {
            LetOrm(*query, *document, columns);
        } catch (...) {
            document->Post();
            throw;
        }
        document->Post();
        const QString step =
            fields.Field(customer).AsString() + QStringLiteral(" :") + fields.Field(description).AsString();
        documents.push_back(std::move(document));
        AProgress.StepUp(step);
        query->Next();
    }
    query->Release();
    reading.Commit();
    if (FCanceled || AProgress.CancelRequested()) {
        FCanceled = true;
        documents.clear();
    }
    return documents;
}
