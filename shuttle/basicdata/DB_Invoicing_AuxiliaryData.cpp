#include "DB_Invoicing_AuxiliaryData.h"

#include "Corvelan.Exceptions.h"
#include "DB_Invoicing_AuxiliaryRows.h"
#include "ModelBanksEnterprise.h"
#include "ModelPaymentForms.h"
#include "ModelPriceSchema.h"
#include "SampleDataGenerator.h"

using namespace InvoicingAuxiliaryRows;

namespace {

using TAux = TDB_Invoicing_AuxiliaryData;

const TDisplayFormats& DefaultFormats() {
    static const TDisplayFormats formats(QStringLiteral("default"));
    return formats;
}

// The value of one comma-separated entry into its column; "NULL" leaves it unset.
void SetPaymentFormValue(TCustomOrm& record, const QString& column, const QString& text) {
    const QString value = text.trimmed();
    if (value == QLatin1String("NULL")) return;
    TOrmField& field = record.Field(column);
    bool read = true;
    if (column == QLatin1String("QTY_PAYMENTS") || column == QLatin1String("FIRST_PAYMENT") ||
        column == QLatin1String("RATE_OF_PAYMENT"))
        field.SetAsInteger(value.toLongLong(&read));
    else if (column.startsWith(QLatin1String("PRC_")))
        field.SetAsFloat(value.toDouble(&read));
    else
        field.SetAsString(value);
    if (!read) throw Exception(QStringLiteral("The value \"%1\" of %2 is no number.").arg(value, column));
}

const QStringList PaymentFormColumns{"CD_PAYMENT_FORM", "DS_PAYMENT_FORM",  "QTY_PAYMENTS",  "FIRST_PAYMENT",
                                     "RATE_OF_PAYMENT", "PRC_DOWN_PAYMENT", "PRC_FINANCING", "REMITTANCES"};

} // namespace

const QList<TAux::TCatalogueStep>& TDB_Invoicing_AuxiliaryData::CatalogueSteps() {
    static const QList<TCatalogueStep> steps{
        {&TAux::FInsertCURRENCIES, "CURRENCIES", &TAux::InsertData_CURRENCIES},
        {&TAux::FInsertACTIVITIES, "ACTIVITIES", &TAux::InsertData_ACTIVITIES},
        {&TAux::FInsertADDRESS_TYPES, "ADDRESS_TYPES", &TAux::InsertData_ADDRESS_TYPES},
        {&TAux::FInsertSUPPLIER_TYPES, "SUPPLIER_TYPES", &TAux::InsertData_SUPPLIER_TYPES},
        {&TAux::FInsertCUSTOMER_TYPES, "CUSTOMER_TYPES", &TAux::InsertData_CUSTOMER_TYPES},
        {&TAux::FInsertPAYMENT_FORMS, "PAYMENT_FORMS", &TAux::InsertData_PAYMENT_FORMS},
        {&TAux::FInsertDISCOUNTS, "DISCOUNTS", &TAux::InsertData_DISCOUNTS},
        {&TAux::FInsertZONES, "ZONES", &TAux::InsertData_ZONES},
        {&TAux::FInsertROUTES, "ROUTES", &TAux::InsertData_ROUTES},
        {&TAux::FInsertCATEGORIES, "CATEGORIES", &TAux::InsertData_CATEGORIES},
        {&TAux::FInsertCONTRACT_TYPES, "CONTRACT_TYPES", &TAux::InsertData_CONTRACT_TYPES},
        {&TAux::FInsertEVENT_TYPES, "EVENT_TYPES", &TAux::InsertData_EVENT_TYPES},
        {&TAux::FInsertBANKS_ENTERPRISE, "BANKS_ENTERPRISE", &TAux::InsertData_BANKS_ENTERPRISE},
        {&TAux::FInsertPRICE_SCHEMAS, "PRICE_SCHEMAS", &TAux::InsertData_PRICE_SCHEMAS},
    };
    return steps;
}

void TDB_Invoicing_AuxiliaryData::SetSwitches(const std::array<bool, 14>& Switches) {
    const QList<TCatalogueStep>& steps = CatalogueSteps();
    for (int i = 0; i < steps.size(); ++i)
        this->*(steps[i].Switch) = Switches[size_t(i)];
}

QString TDB_Invoicing_AuxiliaryData::Label(const QString& Table) {
    return QStringLiteral("Inserting Data Sample into ") + Table.leftJustified(16, QLatin1Char(' '));
}

void TDB_Invoicing_AuxiliaryData::Execute() {
    SetMax(ProgressMax);
    for (const TCatalogueStep& step : CatalogueSteps()) {
        if (!(this->*(step.Switch))) continue;
        StepUp(Label(QLatin1String(step.Table)));
        (this->*(step.Operation))();
    }
}

void TDB_Invoicing_AuxiliaryData::WriteCatalogue(const TAuxiliaryCatalogue& Catalogue) {
    const QString table = QLatin1String(Catalogue.Table);
    const QStringList& columns = Catalogue.Columns;
    const QString key = columns.first();
    const QStringList count{
        QStringLiteral("SELECT COUNT(*) HOW_MANY FROM %1 WHERE %2 = :%3").arg(table, key, ParamName(key))};
    QStringList terms;
    QStringList sets;
    for (const QString& column : columns) {
        terms << QLatin1Char(':') + ParamName(column);
        if (column != key) sets << QStringLiteral("%1 = :%2").arg(column, ParamName(column));
    }
    const QStringList insert{
        QStringLiteral("INSERT INTO %1 (%2)").arg(table, columns.join(QStringLiteral(", "))),
        QStringLiteral("VALUES (%1)").arg(terms.join(QStringLiteral(", ")))};
    const QStringList update{QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(QStringLiteral(", "))),
                             QStringLiteral("WHERE %1 = :%2").arg(key, ParamName(key))};
    // A code without other columns (event types) is only inserted, never changed.
    InCommittedTransaction(RowsDB(), [&] {
        int number = 0;
        for (const QVariantList& row : Catalogue.Rows(IsSpanish())) {
            ++number;
            QVariantMap values;
            for (int i = 0; i < columns.size(); ++i)
                values.insert(ParamName(columns[i]), row.value(i));
            const QVariantMap keyValue{{ParamName(key), row.value(0)}};
            if (!ExistsRow(count, keyValue))
                InsertRow(number, table, insert, values);
            else if (!sets.isEmpty())
                UpdateRow(number, table, update, values);
            else
                SkipRow();
        }
    });
    SkippedLine(table);
}

void TDB_Invoicing_AuxiliaryData::InsertData_CURRENCIES() {
    WriteCatalogue(Currencies());
}

void TDB_Invoicing_AuxiliaryData::InsertData_ACTIVITIES() {
    WriteCatalogue(Activities());
}

void TDB_Invoicing_AuxiliaryData::InsertData_ADDRESS_TYPES() {
    WriteCatalogue(AddressTypes());
}

void TDB_Invoicing_AuxiliaryData::InsertData_SUPPLIER_TYPES() {
    WriteCatalogue(SupplierTypes());
}

void TDB_Invoicing_AuxiliaryData::InsertData_CUSTOMER_TYPES() {
    WriteCatalogue(CustomerTypes());
}

void TDB_Invoicing_AuxiliaryData::InsertData_DISCOUNTS() {
    WriteCatalogue(Discounts());
}

void TDB_Invoicing_AuxiliaryData::InsertData_ZONES() {
    WriteCatalogue(Zones());
}

void TDB_Invoicing_AuxiliaryData::InsertData_ROUTES() {
    WriteCatalogue(Routes());
}

void TDB_Invoicing_AuxiliaryData::InsertData_CATEGORIES() {
    WriteCatalogue(Categories());
}

void TDB_Invoicing_AuxiliaryData::InsertData_CONTRACT_TYPES() {
    WriteCatalogue(ContractTypes());
}

// Only inserted: an event type already stored is never changed.
void TDB_Invoicing_AuxiliaryData::InsertData_EVENT_TYPES() {
    WriteCatalogue(EventTypes());
}

void TDB_Invoicing_AuxiliaryData::WriteThroughModel(const QString& Table, const std::function<void()>& Work) {
    InCommittedTransaction(Controller(), Work);
    SkippedLine(Table);
}

void TDB_Invoicing_AuxiliaryData::InsertData_PAYMENT_FORMS() {
    TPaymentFormsModel model(Controller(), DefaultFormats(), true);
    const QStringList& rows = PaymentForms(IsSpanish());
    SetMax(int(rows.size()));
    WriteThroughModel(QStringLiteral("PAYMENT_FORMS"), [&] {
        for (const QString& row : rows) {
            const QStringList values = row.split(QLatin1Char(','));
            TPaymentFormOrm record(DefaultFormats());
            record.Edit();
            model.SetDefaultValues(record);
            for (int i = 0; i < PaymentFormColumns.size(); ++i)
                SetPaymentFormValue(record, PaymentFormColumns[i], values.value(i, QStringLiteral("NULL")));
            record.Post();
            const QString code = record.FCD_PAYMENT_FORM->AsString();
            const bool written = UnlessRefused([&] {
                // The stored row as it is now: the update goes over it.
                if (const std::unique_ptr<TCustomOrm> old = model.FindRecord(code)) {
                    model.Update(record, *old);
                } else {
                    model.Insert(record);
                }
            });
            if (written)
                StepUp(QStringLiteral("PAYMENT FORMS : ") + code + QStringLiteral(" => ") +
                       record.FDS_PAYMENT_FORM->AsString());
        }
    });
}

void TDB_Invoicing_AuxiliaryData::InsertData_BANKS_ENTERPRISE() {
    TBanksEnterpriseModel model(Controller(), DefaultFormats(), true);
    TDataGenerator generator;
    generator.SetLanguage(Language());
    WriteThroughModel(QStringLiteral("BANKS_ENTERPRISE"), [&] {
        for (int i = 1; i <= 5; ++i) {
            StepUp(QStringLiteral("Inserting Banks Enterprise %1").arg(i));
            TBankEnterpriseOrm record(DefaultFormats());
            record.Edit();
            {
                const std::unique_ptr<TBankRow> bank = generator.GetABank();
                record.FCD_BANK->Assign(*bank->FCD_BANK);
                record.FDS_BANK->Assign(*bank->FDS_BANK);
                record.Field(QStringLiteral("SWIFT")).Assign(*bank->FSWIFT);
                record.Field(QStringLiteral("IBAN")).Assign(*bank->FIBAN);
            }
            // A bank already stored, by an earlier run or turn, is left as it is.
            UnlessRefused([&] {
                if (model.Locate(record.FCD_BANK->AsString()))
                    SkipRow();
                else
                    model.Insert(record);
            });
        }
    });
}

void TDB_Invoicing_AuxiliaryData::InsertData_PRICE_SCHEMAS() {
    TPriceSchemaModel model(Controller(), DefaultFormats(), true);
    WriteThroughModel(QStringLiteral("PRICE_SCHEMA"), [&] {
        int number = 0;
        for (const TSchemaRow& schema : PriceSchemas(IsSpanish())) {
            StepUp(QStringLiteral("Inserting PriceSchemas %1").arg(++number));
            TPriceSchemaOrm record(DefaultFormats());
            record.Edit();
            record.FCD_SCHEMA->SetAsString(schema.Code);
            record.FDS_SCHEMA->SetAsString(schema.Description);
            record.Field(QStringLiteral("ACTIVE")).SetAsString(QStringLiteral("Y"));
            record.Field(QStringLiteral("IS_DEFAULT")).SetAsString(QStringLiteral("Y"));
            record.Field(QStringLiteral("APPLY_TO")).SetAsString(schema.ApplyTo);
            record.Field(QStringLiteral("PRICE_TYPE")).SetAsString(QStringLiteral("N"));
            record.FCD_TAX->Clear();
            record.Field(QStringLiteral("PRI_POINT_VALUE")).Clear();
            // A stored schema of the code stays untouched, and so do the other defaults.
            UnlessRefused([&] {
                if (model.Locate(schema.Code))
                    SkipRow();
                else
                    model.Insert(record);
            });
        }
    });
}
