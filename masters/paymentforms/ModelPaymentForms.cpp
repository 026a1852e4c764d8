#include "ModelPaymentForms.h"

#include "DMPaymentForms.h"

#include <QRegularExpression>

TPaymentFormsModel::TPaymentFormsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                       bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats, DMPaymentForms::Statements,
                       QStringLiteral("CD_PAYMENT_FORM")) {
    OrderBy() << TOrderField{QStringLiteral("CD_PAYMENT_FORM"), ftWideString};
    if (AInitialize) DoInitialize();
}

void TPaymentFormsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(QStringLiteral("PAYMENT_FORMS"), {QStringLiteral("CD_PAYMENT_FORM")});
    for (const QString& table : DMPaymentForms::ReferringTables)
        DBIntegrity()->AddReference(table, {QStringLiteral("CD_PAYMENT_FORM")});
    SetStringOfValues(
        SearchedTextExpression(DBController().DBType(), Collate(), DMPaymentForms::SearchedColumns));
    ExecuteSearch(QString());
}

void TPaymentFormsModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("PAYMENT_FORMS"), MainQuery());
}

std::unique_ptr<TCustomOrm> TPaymentFormsModel::NewRecord() const {
    return std::make_unique<TPaymentFormOrm>(DisplayFormats());
}

void TPaymentFormsModel::SetDefaultValues(TCustomOrm& ARecord) {
    ARecord.Field(QStringLiteral("PROMPT_PAYMENT")).SetAsString(QStringLiteral("N"));
    ARecord.Field(QStringLiteral("REMITTANCES")).SetAsString(QStringLiteral("N"));
}

namespace {

// A whole number: blanks and a sign before the digits, nothing after them.
bool IsWholeNumber(const QString& AText) {
    static const QRegularExpression number(QStringLiteral("^ *[+-]?[0-9]+$"));
    if (!number.match(AText).hasMatch()) return false;
    bool ok = false;
    AText.trimmed().toInt(&ok);
    return ok;
}

} // namespace

bool TPaymentFormsModel::BusinessRulesValidate(TCustomOrm& ARecord) {
    auto& form = static_cast<TPaymentFormOrm&>(ARecord);
    if (!form.FFREE_DUE_DATES->IsNull() && form.FFREE_DUE_DATES->AsString().trimmed().isEmpty())
        form.FFREE_DUE_DATES->Clear();
    const bool freeDates = !form.FFREE_DUE_DATES->IsNull();
    const QStringList days = freeDates ? form.FFREE_DUE_DATES->AsString().split(u',') : QStringList();
    for (const QString& day : days) {
        if (IsWholeNumber(day)) continue;
        ShowMessage(day + QStringLiteral(" is not a valid Integer value"));
        return false;
    }
    if (!freeDates && (form.FQTY_PAYMENTS->IsNull() || form.FQTY_PAYMENTS->AsInteger() < 1)) {
        ShowMessage(QStringLiteral("Debe haber al menos un efecto"));
        return false;
    }
    if (!TMasterDataModel::BusinessRulesValidate(ARecord)) return false;
    if (!freeDates) return true;
    form.FQTY_PAYMENTS->SetAsInteger(days.size());
    for (TOrmField* field :
         {form.FRATE_OF_PAYMENT, form.FFIRST_PAYMENT, form.FPRC_DOWN_PAYMENT, form.FPRC_FINANCING})
        field->Clear();
    ShowMessage(QStringLiteral("Se eliminaron los datos no compatibles."));
    return true;
}

bool TPaymentFormsModel::Exists(const QString& ACode) const {
    return Locate(ACode.trimmed());
}

std::unique_ptr<TPaymentFormOrm> TPaymentFormsModel::GetCurrent() const {
    auto record = std::make_unique<TPaymentFormOrm>(DisplayFormats());
    CopyRow(MainQuery(), *record);
    return record;
}

std::unique_ptr<TPaymentFormOrm> TPaymentFormsModel::LoadPaymentForm(const QString& ACode) const {
    std::unique_ptr<TCustomOrm> found = FindRecord(ACode);
    if (!found) throw Exception(QStringLiteral("Payment form not found: ") + ACode);
    return std::unique_ptr<TPaymentFormOrm>(static_cast<TPaymentFormOrm*>(found.release()));
}

TMasterFailureTexts TPaymentFormsModel::FailureTexts() const {
    return StandardFailureTexts();
}
