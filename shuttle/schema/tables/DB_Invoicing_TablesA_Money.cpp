#include "DB_Invoicing_TablesA.h"

namespace {

const TTableDef CurrenciesTable{
    .Name = "CURRENCIES",
    .En = "Currencies",
    .Es = "Divisas",
    .Columns = {{"CD_CURRENCY", Varchar(3), NotNull, "Currency Code", "Código Divisa"},
                {"DS_CURRENCY", Varchar(50), NotNull, "Currency Name", "Nombre Divisa"},
                {"DEC_CHANGE", Numeric(15, 3), NotNull, "Change", "Cambio"},
                {"NM_DECIMALS", Integer(), NotNull, "Decimals", "Decimales"},
                {"DTE_UPDATE", Timestamp(), Nullable, "Update Date", "Fecha Actualización"},
                {"FACTOR", Integer(), NotNull, "Factor", "Factor"},
                {"SHORT_CURRENCY", Varchar(3), Nullable, "Short Name", "Nombre Corto"}},
};

const TTableDef PaymentFormsTable{
    .Name = "PAYMENT_FORMS",
    .En = "Payment Forms",
    .Es = "Formas de Pago",
    .Columns = {{"CD_PAYMENT_FORM", Varchar(3), NotNull, "Payment Form Code", "Código Forma de Pago"},
                {"DS_PAYMENT_FORM", Varchar(50), NotNull, "Payment Form Name", "Nombre Forma de Pago"},
                {"QTY_PAYMENTS", Integer(), Nullable, "Num. Payments", "Número de Pagos"},
                {"FIRST_PAYMENT", Integer(), Nullable, "First Payment", "Primer Pago"},
                {"RATE_OF_PAYMENT", Integer(), Nullable, "Rate of Payment", "Cadencia"},
                {"FREE_DUE_DATES", Varchar(40), Nullable, "Free Due Dates", "Días Primer Pago"},
                {"PRC_DOWN_PAYMENT", Numeric(15, 3), Nullable, "% Down Payment", "% Primer Pago"},
                {"PRC_FINANCING", Numeric(15, 3), Nullable, "% Financing", "% Financiación"},
                {"PROMPT_PAYMENT", Varchar(1), NotNull, "Prompt Payment", "Pronto Pago"},
                {"REMITTANCES", Varchar(1), NotNull, "Remmittances", "Remesable"}},
};

const TTableDef WithholdingTypesTable{
    .Name = "WITHHOLDING_TYPES",
    .En = "Withholding Types",
    .Es = "Tipos de Retención",
    .Columns = {{"CD_WITHHOLDING_TYPE", Varchar(3), NotNull, "Withholding Type Code",
                 "Código Tipo de Retención"},
                {"DS_WITHHOLDING_TYPE", Varchar(50), NotNull, "Withholdign Type Name",
                 "Nombre Tipo de Retención"},
                {"OVER_THE_BASE", Varchar(1), NotNull, "Over the Base", "Sobre la base"},
                {"IMPORT_PERCENT", Varchar(1), NotNull, "Import or Percent", "Importe ó Porcentaje"},
                {"IMP_VALUE", Numeric(15, 3), Nullable, "Import Value", "Valor Importe"},
                {"PRC_VALUE", Numeric(15, 3), Nullable, "Percent Value", "Valor Porcentaje"}},
};

const TTableDef TaxesTable{
    .Name = "TAXES",
    .En = "Taxes",
    .Es = "Impuestos",
    .Columns = {{"CD_TAX", Varchar(1), NotNull, "Tax Code", "Código Impuesto"},
                {"DS_TAX", Varchar(50), Nullable, "Tax Name", "Nombre Impuesto"},
                {"PRC_TAX", Numeric(15, 3), NotNull, "% Tax", "% Impuesto"},
                {"PRC_SURCHARGE", Numeric(15, 3), NotNull, "% Surcharge", "% Recargo"},
                {"DTE_INI_EFFECT", Timestamp(), NotNull, "Date Init", "Fecha Inicio"},
                {"DTE_END_EFFECT", Timestamp(), Nullable, "Date End", "Fecha Fin"},
                {"SPECIAL", Varchar(1), NotNull, "Special", "Especial"}},
};

const TTableDef ScheduleTypesTable{
    .Name = "SCHEDULE_TYPES",
    .En = "Schedule Types",
    .Es = "Tipos de Agenda",
    .Columns = {{"CD_SCHEDULE_TYPE", Varchar(5), NotNull, "Schedule Type Code", "Código Tipo de Agenda"},
                {"DS_SCHEDULE_TYPE", Varchar(50), Nullable, "Schedule Type Name", "Nombre Tipo de Agenda"},
                {"COLOR", Integer()}},
};

const TTableDef PriceSchemaTable{
    .Name = "PRICE_SCHEMA",
    .En = "Price Schema",
    .Es = "Esquema de Precios",
    .Columns = {{"CD_SCHEMA", Varchar(12), NotNull, "Schema Code", "Código Esquema"},
                {"DS_SCHEMA", Varchar(80), Nullable, "Schema Name", "Nombre Esquema"},
                {"ACTIVE", Varchar(1), NotNull, "Active", "Activo"},
                {"IS_DEFAULT", Varchar(1), NotNull, "Is Default", "Por defecto"},
                {"APPLY_TO", Varchar(1), NotNull, "Apply To", "Applicar a"},
                {"PRICE_TYPE", Varchar(1), NotNull, "Price Type", "Tipo de Precio"},
                {"CD_TAX", Varchar(1), Nullable, "Tax Code", "Código Tasa"},
                {"PRI_POINT_VALUE", Numeric(15, 7), Nullable, "Point Value", "Valor Punto"}},
};

const TTableDef PriceListTable{
    .Name = "PRICE_LIST",
    .En = "Price List",
    .Es = "Lista de Precios",
    .Columns = {{"CD_SCHEMA", Varchar(12), NotNull, "Schema Code", "Código Esquema"},
                {"CD_ITEM", Varchar(18), NotNull, "Item Code", "Código Artículo"},
                {"PRICE", Numeric(15, 7), Nullable, "Price", "Precio"}},
};

const TTableDef DiscountsTable{
    .Name = "DISCOUNTS",
    .En = "Discounts",
    .Es = "Descuentos",
    .Columns = {{"CD_DISCOUNT", Varchar(3), NotNull, "Discount Code", "Código Descuento"},
                {"DS_DISCOUNT", Varchar(50), NotNull, "Discount Name", "Nombre Descuento"},
                {"PRC_DISCOUNT", Numeric(15, 3), NotNull, "% Discount", "% Descuento"},
                {"OVER_PREVIOUS", Varchar(1), NotNull, "Over Previous One", "Sobre el Anterior"},
                {"FINANCIAL", Varchar(1), NotNull, "Financial", "Financiero"}},
};

const TTableDef BanksEnterpriseTable{
    .Name = "BANKS_ENTERPRISE",
    .En = "Banks Enterprise",
    .Es = "Bancos Empresa",
    .Columns = {{"CD_BANK", Varchar(12), NotNull, "Bank Code", "Código Banco"},
                {"DS_BANK", Varchar(100), NotNull, "Bank Name", "Nombre Banco"},
                {"SWIFT", Varchar(12), Nullable, "Swift", "Swift"},
                {"IBAN", Varchar(40), Nullable, "IBAN", "IBAN"},
                {"REMARKS", TextBlob().Segment(400), Nullable, "Remarks", "Comentarios"}},
};

} // namespace

namespace InvoicingTablesA {

QList<const TTableDef*> Currencies() {
    return {&CurrenciesTable};
}

QList<const TTableDef*> PaymentForms() {
    return {&PaymentFormsTable};
}

QList<const TTableDef*> WithholdingTypes() {
    return {&WithholdingTypesTable};
}

QList<const TTableDef*> Taxes() {
    return {&TaxesTable};
}

QList<const TTableDef*> ScheduleTypes() {
    return {&ScheduleTypesTable};
}

QList<const TTableDef*> PriceSchema() {
    return {&PriceSchemaTable, &PriceListTable};
}

QList<const TTableDef*> Discounts() {
    return {&DiscountsTable};
}

QList<const TTableDef*> BanksEnterprise() {
    return {&BanksEnterpriseTable};
}

} // namespace InvoicingTablesA
