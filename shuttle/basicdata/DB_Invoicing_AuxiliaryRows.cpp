#include "DB_Invoicing_AuxiliaryRows.h"

#include <QDate>

namespace InvoicingAuxiliaryRows {

namespace {

const QVariant CurrencyDate = QDate(2002, 1, 1);

const TAuxiliaryCatalogue CurrenciesTable{
    "CURRENCIES",
    {"CD_CURRENCY", "DS_CURRENCY", "DEC_CHANGE", "NM_DECIMALS", "DTE_UPDATE", "FACTOR", "SHORT_CURRENCY"},
    {
        {QStringLiteral("E01"), QStringLiteral("Euro"), 1, 2, CurrencyDate, 1, QStringLiteral("€")},
        {QStringLiteral("L01"), QStringLiteral("Pound"), 1, 2, CurrencyDate, 1, QStringLiteral("L")},
        {QStringLiteral("D01"), QStringLiteral("Dolar"), 1, 2, CurrencyDate, 1, QStringLiteral("$")},
    },
    {
        {QStringLiteral("E01"), QStringLiteral("Euro"), 1, 2, CurrencyDate, 1, QStringLiteral("€")},
        {QStringLiteral("L01"), QStringLiteral("Pound"), 1, 2, CurrencyDate, 1, QStringLiteral("L")},
        {QStringLiteral("D01"), QStringLiteral("Dolar"), 1, 2, CurrencyDate, 1, QStringLiteral("$")},
    },
};

const TAuxiliaryCatalogue ActivitiesTable{
    "ACTIVITIES",
    {"CD_ACTIVITY", "DS_ACTIVITY"},
    {
        {QStringLiteral("A02"), QStringLiteral("Industrial")},
        {QStringLiteral("A03"), QStringLiteral("Manufactura")},
        {QStringLiteral("A04"), QStringLiteral("Elaboracion de Vinos")},
        {QStringLiteral("A05"), QStringLiteral("Carpinteria")},
        {QStringLiteral("A06"), QStringLiteral("Construcción")},
        {QStringLiteral("A07"), QStringLiteral("Comercio")},
        {QStringLiteral("A08"), QStringLiteral("Mayorista de Fruta")},
        {QStringLiteral("A09"), QStringLiteral("Mecánica del Automóvil")},
        {QStringLiteral("A0X"), QStringLiteral("Alquiler de Construcción")},
        {QStringLiteral("M01"), QStringLiteral("Mayorista de Madera")},
        {QStringLiteral("M02"), QStringLiteral("Taller de Metal")},
        {QStringLiteral("M03"), QStringLiteral("Mayorista de Alimentación")},
        {QStringLiteral("M04"), QStringLiteral("Metalurgia")},
        {QStringLiteral("S01"), QStringLiteral("Suministros Industriales")},
        {QStringLiteral("S02"), QStringLiteral("Servicios")},
        {QStringLiteral("C01"), QStringLiteral("Educación")},
    },
    {
        {QStringLiteral("A02"), QStringLiteral("Industrial")},
        {QStringLiteral("A03"), QStringLiteral("Manufacturing")},
        {QStringLiteral("A04"), QStringLiteral("Winemaking")},
        {QStringLiteral("A05"), QStringLiteral("Carpentry")},
        {QStringLiteral("A06"), QStringLiteral("Building")},
        {QStringLiteral("A07"), QStringLiteral("Commerce")},
        {QStringLiteral("A08"), QStringLiteral("Fruit Wholesaler")},
        {QStringLiteral("A09"), QStringLiteral("Mechanics of the Automobile")},
        {QStringLiteral("A0X"), QStringLiteral("Construction Rental")},
        {QStringLiteral("M01"), QStringLiteral("Wood Wholesaler")},
        {QStringLiteral("M02"), QStringLiteral("Metal Workshop")},
        {QStringLiteral("M03"), QStringLiteral("Food Wholesaler")},
        {QStringLiteral("M04"), QStringLiteral("Metallurgy")},
        {QStringLiteral("S01"), QStringLiteral("Industrial Supplies")},
        {QStringLiteral("S02"), QStringLiteral("Services")},
        {QStringLiteral("C01"), QStringLiteral("Education")},
    },
};

const TAuxiliaryCatalogue AddressTypesTable{
    "ADDRESS_TYPES",
    {"CD_ADDRESS_TYPE", "DS_ADDRESS_TYPE"},
    {
        {QStringLiteral("COB"), QStringLiteral("Cobro")},
        {QStringLiteral("ENT"), QStringLiteral("Entrega")},
        {QStringLiteral("FAC"), QStringLiteral("Facturación")},
        {QStringLiteral("PED"), QStringLiteral("Pedidos")},
        {QStringLiteral("DLG"), QStringLiteral("Delegación")},
    },
    {
        {QStringLiteral("COL"), QStringLiteral("Collection")},
        {QStringLiteral("DEL"), QStringLiteral("Delivery")},
        {QStringLiteral("INV"), QStringLiteral("Invoicing")},
        {QStringLiteral("ORD"), QStringLiteral("Orders")},
        {QStringLiteral("DLG"), QStringLiteral("Delegation")},
    },
};

const TAuxiliaryCatalogue SupplierTypesTable{
    "SUPPLIER_TYPES",
    {"CD_SUPPLIER_TYPE", "DS_SUPPLIER_TYPE"},
    {
        {QStringLiteral("001"), QStringLiteral("de Bienes")},
        {QStringLiteral("002"), QStringLiteral("de Servicios")},
        {QStringLiteral("003"), QStringLiteral("de Recursos")},
        {QStringLiteral("004"), QStringLiteral("Interno")},
        {QStringLiteral("005"), QStringLiteral("Asociado")},
        {QStringLiteral("006"), QStringLiteral("Insumos")},
        {QStringLiteral("007"), QStringLiteral("Materia prima")},
        {QStringLiteral("008"), QStringLiteral("Transportes")},
    },
    {
        {QStringLiteral("001"), QStringLiteral("of Goods")},
        {QStringLiteral("002"), QStringLiteral("of Services")},
        {QStringLiteral("003"), QStringLiteral("of Resources")},
        {QStringLiteral("004"), QStringLiteral("Internal")},
        {QStringLiteral("005"), QStringLiteral("Partner")},
        {QStringLiteral("006"), QStringLiteral("Inputs")},
        {QStringLiteral("007"), QStringLiteral("Raw Material")},
        {QStringLiteral("008"), QStringLiteral("Transports")},
    },
};

const TAuxiliaryCatalogue CustomerTypesTable{
    "CUSTOMER_TYPES",
    {"CD_CUSTOMER_TYPE", "DS_CUSTOMER_TYPE"},
    {
        {QStringLiteral("001"), QStringLiteral("Habitual")},
        {QStringLiteral("002"), QStringLiteral("Frecuente")},
        {QStringLiteral("003"), QStringLiteral("Preferente")},
        {QStringLiteral("004"), QStringLiteral("Ocasional")},
        {QStringLiteral("005"), QStringLiteral("Socio")},
        {QStringLiteral("006"), QStringLiteral("Empleado")},
        {QStringLiteral("007"), QStringLiteral("Mayorista")},
        {QStringLiteral("008"), QStringLiteral("Tienda")},
        {QStringLiteral("009"), QStringLiteral("Particular")},
        {QStringLiteral("010"), QStringLiteral("Carpintería")},
        {QStringLiteral("011"), QStringLiteral("Constructor")},
    },
    {
        {QStringLiteral("001"), QStringLiteral("Regular")},
        {QStringLiteral("002"), QStringLiteral("Frecuent")},
        {QStringLiteral("003"), QStringLiteral("Favoured")},
        {QStringLiteral("004"), QStringLiteral("Occasional")},
        {QStringLiteral("005"), QStringLiteral("Partner")},
        {QStringLiteral("006"), QStringLiteral("Employee")},
        {QStringLiteral("007"), QStringLiteral("Wholesaler")},
        {QStringLiteral("008"), QStringLiteral("Store")},
        {QStringLiteral("009"), QStringLiteral("Private")},
        {QStringLiteral("010"), QStringLiteral("Carpentry")},
        {QStringLiteral("011"), QStringLiteral("Builder")},
    },
};

const TAuxiliaryCatalogue DiscountsTable{
    "DISCOUNTS",
    {"CD_DISCOUNT", "DS_DISCOUNT", "PRC_DISCOUNT", "FINANCIAL", "OVER_PREVIOUS"},
    {
        {QStringLiteral("PPG"), QStringLiteral("PRONTO PAGO"), 3, QStringLiteral("N"), QStringLiteral("N")},
        {QStringLiteral("MAY"), QStringLiteral("MAYORISTA"), 30, QStringLiteral("Y"), QStringLiteral("N")},
        {QStringLiteral("COM"), QStringLiteral("COMERCIAL"), 12, QStringLiteral("N"), QStringLiteral("N")},
    },
    {
        {QStringLiteral("PPY"), QStringLiteral("PROMPT PAYMENT"), 3, QStringLiteral("N"),
         QStringLiteral("N")},
        {QStringLiteral("WHS"), QStringLiteral("WHOLESALE"), 30, QStringLiteral("Y"), QStringLiteral("N")},
        {QStringLiteral("TRD"), QStringLiteral("TRADING"), 12, QStringLiteral("N"), QStringLiteral("N")},
    },
};

const TAuxiliaryCatalogue ZonesTable{
    "ZONES",
    {"CD_ZONE", "DS_ZONE"},
    {
        {QStringLiteral("NOR"), QStringLiteral("NORTE")},
        {QStringLiteral("SUR"), QStringLiteral("SUR")},
        {QStringLiteral("EST"), QStringLiteral("ESTE")},
        {QStringLiteral("OES"), QStringLiteral("OESTE")},
        {QStringLiteral("CNR"), QStringLiteral("CENTRO-NORTE")},
        {QStringLiteral("CSR"), QStringLiteral("CENTRO-SUR")},
    },
    {
        {QStringLiteral("NOR"), QStringLiteral("NORTH")},
        {QStringLiteral("SOU"), QStringLiteral("SOUTH")},
        {QStringLiteral("EAS"), QStringLiteral("EAST")},
        {QStringLiteral("WES"), QStringLiteral("WEST")},
        {QStringLiteral("NOC"), QStringLiteral("NORTH-CENTRAL")},
        {QStringLiteral("SOC"), QStringLiteral("SOUTH-CENTRAL")},
    },
};

const TAuxiliaryCatalogue RoutesTable{
    "ROUTES",
    {"CD_ROUTE", "DS_ROUTE"},
    {
        {QStringLiteral("000"), QStringLiteral("CASTILLA Y LEÓN")},
        {QStringLiteral("001"), QStringLiteral("ARAGÓN-BARCELONA")},
        {QStringLiteral("002"), QStringLiteral("NORTE-GALICIA")},
        {QStringLiteral("003"), QStringLiteral("MADRID")},
        {QStringLiteral("004"), QStringLiteral("LEVANTE-MURCIA")},
        {QStringLiteral("005"), QStringLiteral("MANCHA-EXTREMADURA")},
        {QStringLiteral("006"), QStringLiteral("ANDALUCIA")},
        {QStringLiteral("007"), QStringLiteral("PORTUGAL")},
        {QStringLiteral("008"), QStringLiteral("BILBAO-BURDEOS")},
        {QStringLiteral("009"), QStringLiteral("JAEN-MALAGA")},
        {QStringLiteral("010"), QStringLiteral("CEUTA")},
    },
    {
        {QStringLiteral("000"), QStringLiteral("NORTH-EAST ENGLAND")},
        {QStringLiteral("001"), QStringLiteral("NORT-WEST ENGLAND")},
        {QStringLiteral("002"), QStringLiteral("YORKSHIRE AND THE HUMBER")},
        {QStringLiteral("003"), QStringLiteral("WALES")},
        {QStringLiteral("004"), QStringLiteral("WEST MIDLANDS")},
        {QStringLiteral("005"), QStringLiteral("EAST MIDLANDS")},
        {QStringLiteral("006"), QStringLiteral("EAST OF ENGLAND")},
        {QStringLiteral("007"), QStringLiteral("SHOUTH WEST ENGLAND")},
        {QStringLiteral("008"), QStringLiteral("LONDON")},
        {QStringLiteral("009"), QStringLiteral("NOTHERN IRELAND")},
        {QStringLiteral("010"), QStringLiteral("SCOTLAND")},
    },
};

const TAuxiliaryCatalogue CategoriesTable{
    "CATEGORIES",
    {"CD_CATEGORY", "DS_CATEGORY"},
    {
        {QStringLiteral("000"), QStringLiteral("Técnico preparador")},
        {QStringLiteral("001"), QStringLiteral("Operario producción")},
        {QStringLiteral("002"), QStringLiteral("Coordinador de producto")},
        {QStringLiteral("003"), QStringLiteral("Manipulador")},
        {QStringLiteral("004"), QStringLiteral("Verificador")},
        {QStringLiteral("005"), QStringLiteral("Jefe de proyectos")},
        {QStringLiteral("007"), QStringLiteral("Responsable de servicio")},
        {QStringLiteral("008"), QStringLiteral("Coordinador de proyecto")},
        {QStringLiteral("009"), QStringLiteral("Técnico en control de calidad")},
        {QStringLiteral("010"), QStringLiteral("Auditor de calidad")},
        {QStringLiteral("011"), QStringLiteral("Técnico de laboratorio de calidad")},
        {QStringLiteral("012"), QStringLiteral("Evaluador de personal")},
        {QStringLiteral("013"), QStringLiteral("Jefe de almacén")},
        {QStringLiteral("014"), QStringLiteral("Técnico de control de stock")},
        {QStringLiteral("015"), QStringLiteral("Mozo de almacén")},
        {QStringLiteral("016"), QStringLiteral("Preparador de pedidos")},
        {QStringLiteral("017"), QStringLiteral("Técnico de compras")},
        {QStringLiteral("018"), QStringLiteral("Consultor de aprovisionamiento")},
        {QStringLiteral("020"), QStringLiteral("Responsable de compras")},
        {QStringLiteral("021"), QStringLiteral("Técnico de distribución")},
        {QStringLiteral("022"), QStringLiteral("Operador tráfico internacional")},
        {QStringLiteral("023"), QStringLiteral("Aprendiz de logística")},
    },
    {
        {QStringLiteral("000"), QStringLiteral("Preparatory Technician")},
        {QStringLiteral("001"), QStringLiteral("Production Operator")},
        {QStringLiteral("002"), QStringLiteral("Product Coordinator")},
        {QStringLiteral("003"), QStringLiteral("Manipulator")},
        {QStringLiteral("004"), QStringLiteral("Checker")},
        {QStringLiteral("005"), QStringLiteral("Project Manager")},
        {QStringLiteral("007"), QStringLiteral("Service Manager")},
        {QStringLiteral("008"), QStringLiteral("Project Coordinator")},
        {QStringLiteral("009"), QStringLiteral("Quality Control Technician")},
        {QStringLiteral("010"), QStringLiteral("Quality Auditor")},
        {QStringLiteral("011"), QStringLiteral("Quality laboratory technician")},
        {QStringLiteral("012"), QStringLiteral("Staff evaluator")},
        {QStringLiteral("013"), QStringLiteral("Warehouse manager")},
        {QStringLiteral("014"), QStringLiteral("Stock control technician")},
        {QStringLiteral("015"), QStringLiteral("Warehouse waiter")},
        {QStringLiteral("016"), QStringLiteral("Order Picker")},
        {QStringLiteral("017"), QStringLiteral("Purchases technician")},
        {QStringLiteral("018"), QStringLiteral("Suply Chain Consultant")},
        {QStringLiteral("020"), QStringLiteral("Purchasing Manager")},
        {QStringLiteral("021"), QStringLiteral("Distribution technician")},
        {QStringLiteral("022"), QStringLiteral("Internation Traffic Operator")},
        {QStringLiteral("023"), QStringLiteral("Logistic Apprentice")},
    },
};

const TAuxiliaryCatalogue ContractTypesTable{
    "CONTRACT_TYPES",
    {"CD_CONTRACT_TYPE", "DS_CONTRACT_TYPE"},
    {
        {QStringLiteral("000"), QStringLiteral("Indefinido")},
        {QStringLiteral("001"), QStringLiteral("Indefinido de fijos-discontinuos")},
        {QStringLiteral("002"), QStringLiteral("Minusválidos")},
        {QStringLiteral("003"), QStringLiteral("Fomento de la contratación indefinida")},
        {QStringLiteral("004"), QStringLiteral("Formación")},
        {QStringLiteral("005"), QStringLiteral("En prácticas")},
        {QStringLiteral("006"), QStringLiteral("Temporal Desempleados en exclusión social")},
        {QStringLiteral("007"), QStringLiteral("Por obra o servicio determinado")},
        {QStringLiteral("008"), QStringLiteral("Eventual por circunstancias de la producción")},
        {QStringLiteral("009"), QStringLiteral("De interinidad")},
        {QStringLiteral("010"), QStringLiteral("De sustitución por de jubilación")},
        {QStringLiteral("011"), QStringLiteral("De relevo")},
        {QStringLiteral("012"), QStringLiteral("A tiempo parcial")},
        {QStringLiteral("013"), QStringLiteral("De inserción")},
        {QStringLiteral("014"), QStringLiteral("Trabajo de grupo")},
        {QStringLiteral("015"), QStringLiteral("Trabajo a domicilio")},
    },
    {
        {QStringLiteral("000"), QStringLiteral("Permanent")},
        {QStringLiteral("001"), QStringLiteral("Permanent seasonal")},
        {QStringLiteral("002"), QStringLiteral("Handicaped")},
        {QStringLiteral("003"), QStringLiteral("Promotion of Permanent recruitmen")},
        {QStringLiteral("004"), QStringLiteral("Training")},
        {QStringLiteral("005"), QStringLiteral("Intern")},
        {QStringLiteral("006"), QStringLiteral("Temporal Unemployed social exclusion")},
        {QStringLiteral("007"), QStringLiteral("By project or service")},
        {QStringLiteral("008"), QStringLiteral("Eventual by production circunstances")},
        {QStringLiteral("009"), QStringLiteral("Temporariness")},
        {QStringLiteral("010"), QStringLiteral("Replacement by retirement")},
        {QStringLiteral("011"), QStringLiteral("Relay")},
        {QStringLiteral("012"), QStringLiteral("Of partial time")},
        {QStringLiteral("013"), QStringLiteral("Of Labour Integration")},
        {QStringLiteral("014"), QStringLiteral("Group Work")},
        {QStringLiteral("015"), QStringLiteral("Home work")},
    },
};

const TAuxiliaryCatalogue EventTypesTable{
    "EVENT_TYPES",
    {"CD_EVENT_TYPE"},
    {
        {QStringLiteral("Metálico")},
        {QStringLiteral("Trj.Crédito")},
        {QStringLiteral("Cheque")},
        {QStringLiteral("Domiciliació")},
        {QStringLiteral("Transferenci")},
        {QStringLiteral("Giro")},
        {QStringLiteral("Letra")},
        {QStringLiteral("Pagaré")},
        {QStringLiteral("Recibo")},
    },
    {
        {QStringLiteral("Cash")},
        {QStringLiteral("Credit Card")},
        {QStringLiteral("Check")},
        {QStringLiteral("Domiciliatio")},
        {QStringLiteral("Transfer")},
        {QStringLiteral("Money Order")},
        {QStringLiteral("Bill o exch.")},
        {QStringLiteral("Demand Note")},
        {QStringLiteral("Receipt")},
    },
};

const QStringList PaymentFormsES{
    "1, CONTADO CHEQUE, 1, 7, 0, NULL, NULL, N",
    "2, CONTADO METALICO, 1, 7, 0, NULL, NULL, Y",
    "3, REPOSICION TOTAL 1 PAGO METALI, 1, NULL, 0, NULL, NULL, N",
    "4, REPOSICION 30 DIAS, 1, 30, 0, NULL, NULL, Y",
    "5, REPOSICIONES PARCIALES, 1, 0, 0, NULL, NULL, N",
    "6, GIRO A 30 DIAS, 1, 30, 0, NULL, NULL, Y",
    "7, GIRO A 30 Y 60, 2, NULL, 30, NULL, NULL, N",
    "8, GIRO A 30  60 Y 90, 3, 30, 30, NULL, NULL, Y",
    "9, GIRO A 60 DIAS, 1, 60, 0, NULL, NULL, N",
    "10, GIRO A 60 Y 75, 2, 60, 15, NULL, NULL, Y",
    "11, GIRO A 60  90 Y 120, 3, NULL, 30, NULL, NULL, N",
    "12, GIRO A 60 DIAS, 1, 60, 0, NULL, NULL, Y",
};

const QStringList PaymentFormsEN{
    "1, CASH CHECK, 1, 7, 0, NULL, NULL, N",
    "2, CASH MONEY, 1, 7, 0, NULL, NULL, Y",
    "3, TOTAL REPLENISHMENT 1 PAY CASH, 1, NULL, 0, NULL, NULL, N",
    "4, 30 DAYS REPLENISHMENT, 1, 30, 0, NULL, NULL, Y",
    "5, PARTIAL REPLENISHMENTS, 1, 0, 0, NULL, NULL, N",
    "6, DRAFT IN 30 DAYS, 1, 30, 0, NULL, NULL, Y",
    "7, DRAFT IN 30 Y 60, 2, NULL, 30, NULL, NULL, N",
    "8, DRAFT IN 30  60 Y 90, 3, 30, 30, NULL, NULL, Y",
    "9, DRAFT IN 60 DAYS, 1, 60, 0, NULL, NULL, N",
    "10, DRAFT IN 60 Y 75, 2, 60, 15, NULL, NULL, Y",
    "11, DRAFT IN 60  90 Y 120, 3, NULL, 30, NULL, NULL, N",
    "12, DRAFT IN 60 DAYS, 1, 60, 0, NULL, NULL, Y",
};

} // namespace

QDate CurrencyUpdateDate() {
    return CurrencyDate.toDate();
}

const TAuxiliaryCatalogue& Currencies() {
    return CurrenciesTable;
}

const TAuxiliaryCatalogue& Activities() {
    return ActivitiesTable;
}

const TAuxiliaryCatalogue& AddressTypes() {
    return AddressTypesTable;
}

const TAuxiliaryCatalogue& SupplierTypes() {
    return SupplierTypesTable;
}

const TAuxiliaryCatalogue& CustomerTypes() {
    return CustomerTypesTable;
}

const TAuxiliaryCatalogue& Discounts() {
    return DiscountsTable;
}

const TAuxiliaryCatalogue& Zones() {
    return ZonesTable;
}

const TAuxiliaryCatalogue& Routes() {
    return RoutesTable;
}

const TAuxiliaryCatalogue& Categories() {
    return CategoriesTable;
}

const TAuxiliaryCatalogue& ContractTypes() {
    return ContractTypesTable;
}

const TAuxiliaryCatalogue& EventTypes() {
    return EventTypesTable;
}

const QStringList& PaymentForms(bool ASpanish) {
    return ASpanish ? PaymentFormsES : PaymentFormsEN;
}

QList<TSchemaRow> PriceSchemas(bool ASpanish) {
    if (ASpanish)
        return {{QStringLiteral("Compra"), QStringLiteral("Precio de Compra"), QStringLiteral("P")},
                {QStringLiteral("Venta"), QStringLiteral("Precio de Venta"), QStringLiteral("S")}};
    return {{QStringLiteral("Purchase"), QStringLiteral("Price of Purchase"), QStringLiteral("P")},
            {QStringLiteral("Sale"), QStringLiteral("Price of Sales"), QStringLiteral("S")}};
}

} // namespace InvoicingAuxiliaryRows
