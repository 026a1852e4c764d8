#include "ModelBudgetsSls.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ListQueries.h"
#include "Corvelan.TextFormat.h"
#include "DMBudgetsSls.h"
#include "ModelPriceSchema.h"
#include "ModelTaxes.h"
#include "ModelWorkflows.h"
#include "ORMCustomer.h"
#include "ORMTax.h"

#include <QDateTime>

TBudgetsSlsModel::TBudgetsSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize)
    : TCustomDocumentsModel(ADBController, ADisplayFormats),
      FList(ADBController.GetQuery(DMBudgetsSls::List)), FStore(ADBController, BdgSlsKind()) {
    OrderBy() << TOrderField{QStringLiteral("CD_SERIES"), ftWideString}
              << TOrderField{QStringLiteral("NM_BDG_SLS"), ftInteger};
    SetOriginalQuery(DMBudgetsSls::List);
    FStore.SetLineDeleteCheck([this](const TCustomOrm& ALine) { CheckLineDeletable(ALine); });
    if (AInitialize) DoInitialize();
}

TBudgetsSlsModel::~TBudgetsSlsModel() = default;

void TBudgetsSlsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    const TDocumentKind& kind = BdgSlsKind();
    DBIntegrity()->AddRefOrigin(kind.HeaderTable(), {kind.IdColumn()});
    for (const QString& table : kind.LaterTables)
        DBIntegrity()->AddReference(table, {kind.IdColumn()});
    DBLinesIntegrity()->AddRefOrigin(kind.LinesTable, {kind.IdColumn(), kind.LineNumberColumn});
    for (const QString& table : kind.LaterLineTables)
        DBLinesIntegrity()->AddReference(table, {kind.IdColumn(), kind.LineNumberColumn});
}

void TBudgetsSlsModel::InitializeReports() {
    ConfigureReporting(BdgSlsKind().HeaderTable(), *FList);
}

void TBudgetsSlsModel::ExecuteSearch(const QString& AText) {
    FList->Close();
    if (AText.trimmed().isEmpty()) {
        FList->SetSQL(OriginalQuery() + QStringList{QStringLiteral("ORDER BY ") + GetOrderByText()});
    } else {
        // The user's search definition is read when the first search needs it.
        if (StringOfValues().isEmpty()) SetSearchTableName(BdgSlsKind().HeaderTable());
        ApplySearchQuery(*FList, AText);
    }
    FList->Open();
}

void TBudgetsSlsModel::LoadDocument(const QString& AId, TBudgetSlsOrm& AQuote) {
    if (!FStore.Load(AId, AQuote)) throw Exception(QStringLiteral("Original document not found! ") + AId);
}

void TBudgetsSlsModel::LocateLines(const QString& AId, TBudgetSlsOrm& AQuote) {
    if (!FStore.LoadLines(AId, AQuote)) throw Exception(QStringLiteral("Document not found!"));
}

int TBudgetsSlsModel::SaveDocument(TSeriesController& ASeries, TBudgetSlsOrm& AQuote, TNumbering ANumbering,
                                   bool AIsNew) {
    return FStore.Save(ASeries, AQuote, ANumbering, AIsNew);
}

void TBudgetsSlsModel::CheckLineDeletable(const TCustomOrm& ALine) {
    const TDocumentKind& kind = BdgSlsKind();
    if (LineIsReferenced(ALine.Field(kind.IdColumn()).AsString(),
                         static_cast<int>(ALine.Field(kind.LineNumberColumn).AsInteger())))
        throw Exception(FormatText(TIntlCommon(Language).TextReferencedValueCanBeDeleted,
                                   {DBLinesIntegrity()->LastTableName()}));
}

void TBudgetsSlsModel::DeleteDocument(const QString& AId) {
    DBIntegrity()->ClearOriginalValues();
    DBIntegrity()->AddOriginalValue(AId);
    if (DBIntegrity()->IsReferenced())
        throw Exception(FormatText(TIntlCommon(Language).TextReferencedValueCanBeDeleted,
                                   {DBIntegrity()->LastTableName()}));
    try {
        FStore.Delete(AId);
    } catch (const EDatabaseError&) {
        throw Exception(QStringLiteral("Delete Imposible!  There is a problem with this operation"));
    }
}

namespace {

void SetText(TCustomOrm& ARecord, const QString& AColumn, const QString& AValue) {
    ARecord.Field(AColumn).SetAsString(AValue);
}

} // namespace

void TBudgetsSlsModel::SetDefaultValues(TBudgetSlsOrm& AQuote) {
    const QString series = GetDefaultValueForCD_SERIE();
    TSeriesModel seriesModel(DBController(), DisplayFormats(), true);
    TWorkflowsModel workflows(DBController(), DisplayFormats(), false);
    workflows.SetCD_DOC_TYPE(BdgSlsKind().Code());
    workflows.DoInitialize();
    const QString regime = series.isEmpty() ? QString() : seriesModel.GetVATRegime(series);
    WriteInEdit(AQuote, [&] {
        SetText(AQuote, QStringLiteral("ID_BDG_SLS"), TfwTools::GetNewDocID());
        SetText(AQuote, QStringLiteral("CD_SERIES"), series);
        AQuote.Field(QStringLiteral("NM_BDG_SLS"))
            .SetAsInteger(series.isEmpty() ? 1 : seriesModel.GetNextNumber(series));
        AQuote.Field(QStringLiteral("DTE_BDG_SLS"))
            .SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        SetText(AQuote, QStringLiteral("CD_DOC_STATE"),
                workflows.GetStateValue(QStringLiteral("INITIAL_STATE")));
        SetText(AQuote, QStringLiteral("VAT_REGIME"), regime.isEmpty() ? QStringLiteral("N") : regime);
        for (const char* column : {"SURCHARGE", "IS_EXPORT", "WITHHOLDING_PAYED"})
            SetText(AQuote, QLatin1String(column), QStringLiteral("N"));
    });
}

void TBudgetsSlsModel::SetDefaultLineValues(TLinBdgSlsOrm& ALine, const QString& AIdDocument) {
    WriteInEdit(ALine, [&] {
        SetText(ALine, QStringLiteral("ID_BDG_SLS"), AIdDocument);
        ALine.Field(QStringLiteral("LN_BDG_SLS")).SetAsInteger(-1);
        SetText(ALine, QStringLiteral("APPLY_SURCHARGE"), QStringLiteral("N"));
    });
}

void TBudgetsSlsModel::SetDataToCustomer(TBudgetSlsOrm& AQuote, const TCustomerOrm& ACustomer) {
    static const QList<std::pair<const char*, const char*>> copied{{"ID_FISCAL", "ID_FISCAL"},
                                                                   {"CD_CUSTOMER", "CD_CUSTOMER"},
                                                                   {"HIS_CODE", "HIS_CODE"},
                                                                   {"ACCOUNT_BLOCKED", "ACCOUNT_BLOCKED"},
                                                                   {"DS_CUSTOMER", "DS_CUSTOMER"},
                                                                   {"DS_CONTACT", "DS_CONTACT"},
                                                                   {"ADDR_LINE_1", "ADDR_LINE_1"},
                                                                   {"ADDR_LINE_2", "ADDR_LINE_2"},
                                                                   {"CITY", "CITY"},
                                                                   {"PROVINCE", "PROVINCE"},
                                                                   {"STATE", "STATE"},
                                                                   {"COUNTRY", "COUNTRY"},
                                                                   {"POSTAL_CODE", "POSTAL_CODE"},
                                                                   {"PHONE_1", "PHONE_1"},
                                                                   {"PHONE_2", "PHONE_2"},
                                                                   {"PHONE_3", "PHONE_3"},
                                                                   {"WEB_ADDRESS", "WEB_ADDRESS"},
                                                                   {"EMAIL", "EMAIL"},
                                                                   {"CD_SCHEMA", "CD_SCHEMA"},
                                                                   {"PRICE_TYPE", "PRICE_TYPE"},
                                                                   {"CD_ACTIVITY", "CD_ACTIVITY"},
                                                                   {"CD_ZONE", "CD_ZONE"},
                                                                   {"CD_CUSTOMER_TYPE", "CD_CUSTOMER_TYPE"},
                                                                   {"CD_AGENT", "CD_AGENT"},
                                                                   {"CD_ROUTE", "CD_ROUTE"},
                                                                   {"CD_CURRENCY", "CD_CURRENCY"},
                                                                   {"CD_TRANSPORT", "CD_TRANSPORT"},
                                                                   {"CD_PAYMENT_FORM", "CD_PAYMENT_FORM"},
                                                                   {"DS_PAYMENT_FORM", "DS_PAYMENT_FORM"},
                                                                   {"APPLY_SURCHARGE", "SURCHARGE"},
                                                                   {"DS_BANK", "DS_BANK"},
                                                                   {"SWIFT", "SWIFT"},
                                                                   {"IBAN", "IBAN"}};
    WriteInEdit(AQuote, [&] {
        for (const auto& [from, to] : copied) {
            const TOrmField* source = ACustomer.FindField(QLatin1String(from));
            TOrmField* target = AQuote.FindField(QLatin1String(to));
            if (!source || !target) continue;
            if (source->IsNull())
                target->Clear();
            else
                target->SetAsString(source->AsString());
        }
        TOrmField& points = AQuote.Field(QStringLiteral("PRI_POINT_VALUE"));
        const TOrmField& customerPoints = ACustomer.Field(QStringLiteral("PRI_POINT_VALUE"));
        if (customerPoints.IsNull())
            points.Clear();
        else
            points.SetAsFixed(customerPoints.AsFixed()); // four decimals
        const TOrmField& regime = ACustomer.Field(QStringLiteral("VAT_REGIME"));
        SetText(AQuote, QStringLiteral("VAT_REGIME"),
                regime.IsNull() ? QStringLiteral("N") : regime.AsString());
    });
}

void TBudgetsSlsModel::SetDataToLine(const TBudgetSlsOrm& AQuote, const TItemForLine& AItem,
                                     TLinBdgSlsOrm& ALine) {
    WriteInEdit(ALine, [&] {
        SetText(ALine, QStringLiteral("CD_ITEM"), AItem.Code);
        SetText(ALine, QStringLiteral("DESCRIPTION"), AItem.Description);
        TOrmField& quantity = ALine.Field(QStringLiteral("QTY_QUANTITY"));
        if (quantity.IsNull()) quantity.SetAsInteger(1);
        TOrmField& taxCode = ALine.Field(QStringLiteral("CD_TAX"));
        TOrmField& taxRate = ALine.Field(QStringLiteral("PRC_TAX"));
        TOrmField& surcharge = ALine.Field(QStringLiteral("PRC_SURCHARGE"));
        if (AQuote.Field(QStringLiteral("VAT_REGIME")).AsString() != QStringLiteral("N")) {
            taxCode.Clear();
            taxRate.Clear();
            surcharge.Clear();
        } else {
            TTaxesModel taxes(DBController(), DisplayFormats(), false);
            const auto row =
                taxes.GetTaxRow(AQuote.Field(QStringLiteral("DTE_BDG_SLS")).AsDateTime(), AItem.TaxCode);
            if (row->FCD_TAX->IsNull()) {
                // A code without its tax row leaves the line without tax.
                taxCode.Clear();
                taxRate.Clear();
                surcharge.Clear();
            } else {
                taxCode.SetAsString(row->FCD_TAX->AsString());
                taxRate.SetAsFixed(row->FPRC_TAX->AsFixed());
            }
            const QString headerSurcharge = AQuote.Field(QStringLiteral("SURCHARGE")).AsString();
            SetText(ALine, QStringLiteral("APPLY_SURCHARGE"), headerSurcharge);
            if (headerSurcharge == QStringLiteral("Y") && !row->FCD_TAX->IsNull())
                surcharge.SetAsFixed(row->FPRC_SURCHARGE->AsFixed());
        }
        TPriceSchemaModel schemas(DBController(), DisplayFormats(), false);
        schemas.GetRawPrice(ALine.Field(QStringLiteral("PRI_UNIT")),
                            AQuote.Field(QStringLiteral("CD_SCHEMA")).AsString(), AItem.Code);
    });
}

std::optional<TItemForLine> TBudgetsSlsModel::ReadItemForLine(const QString& ACode) const {
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT CD_ITEM, DS_ITEM, CD_TAX FROM ITEMS WHERE CD_ITEM = :prmCD_ITEM")});
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), ACode, 18);
    query->Open();
    if (query->Eof()) return std::nullopt;
    return TItemForLine{query->AsString(QStringLiteral("CD_ITEM")),
                        query->AsString(QStringLiteral("DS_ITEM")),
                        query->AsString(QStringLiteral("CD_TAX"))};
}

bool TBudgetsSlsModel::BusinessRulesValidate(const TBudgetSlsOrm& AQuote) {
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT 1 FROM CUSTOMERS WHERE CD_CUSTOMER = :prmCD_CUSTOMER")});
    query->SetKeyParam(QStringLiteral("prmCD_CUSTOMER"),
                       AQuote.Field(QStringLiteral("CD_CUSTOMER")).AsString(), 15);
    query->Open();
    if (query->Eof()) {
        ShowMessage(QStringLiteral("El código de cliente no existe en la base de datos"));
        return false;
    }
    if (AQuote.Field(QStringLiteral("PRICE_TYPE")).AsString().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Debe indicar un esquema de precios"));
        return false;
    }
    return true;
}

bool TBudgetsSlsModel::LineBusinessRulesValidate(const TLinBdgSlsOrm& ALine) {
    const QString code = ALine.Field(QStringLiteral("CD_ITEM")).AsString();
    if (code.isEmpty() || !ReadItemForLine(code)) {
        ShowMessage(QStringLiteral("El código de Artículo no existe en la base de datos"));
        return false;
    }
    return true;
}

void TBudgetsSlsModel::SetNewSerialNumber(TSeriesController& ASeries, TBudgetSlsOrm& AQuote,
                                          const QString& ASerie) {
    const int number = ASeries.GetNextNumber(ASerie);
    const QString regime = ASeries.GetVATRegime(ASerie);
    WriteInEdit(AQuote, [&] {
        SetText(AQuote, QStringLiteral("CD_SERIES"), ASerie);
        AQuote.Field(BdgSlsKind().NumberColumn()).SetAsInteger(number);
        if (regime.isEmpty())
            AQuote.Field(QStringLiteral("VAT_REGIME")).Clear();
        else
            SetText(AQuote, QStringLiteral("VAT_REGIME"), regime);
    });
}

bool TBudgetsSlsModel::SetVATRegime(TBudgetSlsOrm& AQuote, const QString& ARegime) {
    if (AQuote.State() != dsEdit && AQuote.State() != dsInsert) return false;
    if (ARegime.isEmpty())
        AQuote.Field(QStringLiteral("VAT_REGIME")).Clear();
    else
        SetText(AQuote, QStringLiteral("VAT_REGIME"), ARegime);
    BdgSlsKind().CalcDoc(AQuote);
    return true;
}

QString TBudgetsSlsModel::FixDocumentNumber(TSeriesController& ASeries, TBudgetSlsOrm& AQuote,
                                            bool AIsNewOrCloned, bool ASeriesChanged) {
    const QString& column = BdgSlsKind().NumberColumn();
    const qint64 shown = AQuote.Field(column).AsInteger();
    const TNumbering numbering = AIsNewOrCloned || ASeriesChanged ? TNumbering::nmFix : TNumbering::nmKeep;
    const int stored = SaveDocument(ASeries, AQuote, numbering, AIsNewOrCloned);
    if (stored == shown) return {};
    return IsSpanishLanguage(Language)
               ? QStringLiteral("El número finalmente asignado no coincide con el número inicial")
               : QStringLiteral("The number finally assigned differs from the assigned initally");
}

std::unique_ptr<TDocumentLinesEditing> TBudgetsSlsModel::NewLinesEditing(TBudgetSlsOrm& AQuote) {
    auto editing = std::make_unique<TDocumentLinesEditing>(BdgSlsKind(), AQuote, Language);
    editing->SetLineDefaults([&AQuote](TCustomOrm& ALine) {
        SetDefaultLineValues(static_cast<TLinBdgSlsOrm&>(ALine),
                             AQuote.Field(QStringLiteral("ID_BDG_SLS")).AsString());
    });
    editing->SetLineCheck([this](const TCustomOrm& ALine) {
        return LineBusinessRulesValidate(static_cast<const TLinBdgSlsOrm&>(ALine));
    });
    editing->SetReferenceCheck([this](const TCustomOrm& ALine) {
        const TDocumentKind& kind = BdgSlsKind();
        const bool referenced =
            LineIsReferenced(ALine.Field(kind.IdColumn()).AsString(),
                             static_cast<int>(ALine.Field(kind.LineNumberColumn).AsInteger()));
        return referenced ? DBLinesIntegrity()->LastTableName() : QString();
    });
    return editing;
}

void RegisterBudgetsSlsListQuery() {
    RegisterListQuery({BdgSlsKind().HeaderTable(),
                       {},
                       DMBudgetsSls::List,
                       {{QStringLiteral("ID_BDG_SLS"), ftWideString},
                        {QStringLiteral("CD_SERIES"), ftWideString},
                        {QStringLiteral("NM_BDG_SLS"), ftInteger},
                        {QStringLiteral("DTE_BDG_SLS"), ftTimeStamp},
                        {QStringLiteral("CD_DOC_STATE"), ftWideString},
                        {QStringLiteral("DS_DOC_STATE"), ftWideString},
                        {QStringLiteral("CD_CUSTOMER"), ftWideString},
                        {QStringLiteral("DS_CUSTOMER"), ftWideString},
                        {QStringLiteral("HIS_DOCUMENT"), ftWideString},
                        {QStringLiteral("DTE_EXPECTED"), ftTimeStamp},
                        {QStringLiteral("IMP_NET"), ftFMTBcd},
                        {QStringLiteral("IMP_TAXES"), ftFMTBcd},
                        {QStringLiteral("IMP_TOTAL"), ftFMTBcd},
                        {QStringLiteral("ID_FISCAL"), ftWideString},
                        {QStringLiteral("PHONE_1"), ftWideString},
                        {QStringLiteral("EMAIL"), ftWideString}}});
}
