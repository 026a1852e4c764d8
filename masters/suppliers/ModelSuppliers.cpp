#include "ModelSuppliers.h"

#include "Corvelan.ListQueries.h"
#include "DMSuppliers.h"

TSuppliersModel::TSuppliersModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                 bool AInitialize)
    : TPartyModel(ADBController, ADisplayFormats, DMSuppliers::Definition()) {
    if (AInitialize) DoInitialize();
}

TSuppliersModel::~TSuppliersModel() = default;

void TSuppliersModel::DoInitialize() {
    TPartyModel::DoInitialize();
    FBillingPeriods = {{QStringLiteral("F"), QStringLiteral("Libre")},
                       {QStringLiteral("W"), QStringLiteral("Semanal")},
                       {QStringLiteral("B"), QStringLiteral("Quincenal")},
                       {QStringLiteral("M"), QStringLiteral("Mensual")}};
    FGroupingRules = {{QStringLiteral("F"), QStringLiteral("Libre")},
                      {QStringLiteral("W"), QStringLiteral("Agrupa Albaranes")},
                      {QStringLiteral("O"), QStringLiteral("Agrupa Albaranes por Pedido")},
                      {QStringLiteral("B"), QStringLiteral("Agrupa Albaranes por Presupuesto")},
                      {QStringLiteral("D"), QStringLiteral("Agrupa Por Su Docum de Pedido")},
                      {QStringLiteral("E"), QStringLiteral("Agrupa por Su Docum de Presupuesto")}};
}

std::unique_ptr<TCustomOrm> TSuppliersModel::NewRecord() const {
    return std::make_unique<TSupplierOrm>(DisplayFormats());
}

std::unique_ptr<TCustomOrm> TSuppliersModel::NewFileRecord() const {
    return std::make_unique<TFileSupplierOrm>(DisplayFormats());
}

void TSuppliersModel::SetDefaultValues(TSupplierOrm& ASupplier) const {
    const auto set = [&](const char* name, const char* value) {
        ASupplier.Field(QLatin1String(name)).SetAsString(QLatin1String(value));
    };
    set("ACTIVE", "Y");
    set("GROUPING_RULE", "F");
    set("BILLING_PERIOD", "F");
    set("FREIGHT_TYPE", "D");
    ASupplier.Field(QStringLiteral("NCOPIES_ORD_PRS")).SetAsInteger(1);
    set("REPORT_BY_ORD_PRS", "E");
    set("SHOW_REMARK", "N");
    set("SHOW_DS_TECHNICAL", "N");
    set("SHOW_DS_EXPLAINED", "N");
    set("PWD_VERIFIED", "N");
}

void RegisterSuppliersListQuery() {
    RegisterListQuery({QStringLiteral("SUPPLIERS"),
                       {},
                       DMSuppliers::QSuppliers(),
                       ListQueryFieldsOf(TSupplierOrm(TDisplayFormats()))});
}
