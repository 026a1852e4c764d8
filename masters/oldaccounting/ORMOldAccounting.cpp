#include "ORMOldAccounting.h"

namespace {

using enum TOldColumnKind;

// One line of a column table; Months 12 stands for twelve columns NAME01 to NAME12.
struct TColumnSpec {
    const char* Name;
    TOldColumnKind Kind;
    int Size = 0;
    bool Required = false;
    int Months = 0;
};

constexpr bool Required = true;

QList<TOldAccountingColumn> Columns(std::initializer_list<TColumnSpec> ASpecs) {
    QList<TOldAccountingColumn> columns;
    for (const TColumnSpec& spec : ASpecs) {
        const QString name = QLatin1String(spec.Name);
        if (spec.Months == 0) {
            columns.append({name, spec.Kind, spec.Size, spec.Required});
            continue;
        }
        for (int month = 1; month <= spec.Months; ++month)
            columns.append({name + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')), spec.Kind,
                            spec.Size, spec.Required});
    }
    return columns;
}

TOldAccountingTable MakeCuentas() {
    return {QStringLiteral("CUENTAS"), QStringLiteral("CTA"), QStringLiteral("CUENTA"),
            Columns({{"CUENTA", FixedText, 3, Required},
                     {"DESCRIPCION", Text, 50},
                     {"TIPOCUENTA", Text, 1},
                     {"GRUPO1", Text, 3},
                     {"GRUPO2", Text, 3},
                     {"SUMADB", Double},
                     {"SUMAHB", Double},
                     {"ACUDB", Double, 0, false, 12},
                     {"ACUHB", Double, 0, false, 12},
                     {"ANTDB", Double, 0, false, 12},
                     {"ANTHB", Double, 0, false, 12},
                     {"ANTHB", Double},
                     {"ANTDB", Double}})};
}

TOldAccountingTable MakeSubCuentas() {
    return {QStringLiteral("SUBCTAS"), QStringLiteral("SCT"), QStringLiteral("SUBCUENTA"),
            Columns({{"SUBCUENTA", Text, 10, Required},
                     {"DESCRIPCION", Text, 80},
                     {"ABREVIATURA", Text, 10},
                     {"CONTRAPARTIDA", Text, 10},
                     {"SUMADB", Double},
                     {"SUMAHB", Double},
                     {"OBSOLETO", FixedText, 1},
                     {"ARRENDADOR", Text, 1},
                     {"DIRECCION", Text, 35},
                     {"FAX", Text, 16},
                     {"IVA", Double},
                     {"PROFESIONAL", Text, 1},
                     {"RECARGO", Double},
                     {"TELEFONO", Text, 16},
                     {"TIPOIVA", Text, 1},
                     {"DIRECCION1", Text, 35},
                     {"NIF", Text, 20},
                     {"CODPOSTAL", Text, 10},
                     {"POBLACION", Text, 60},
                     {"PROVINCIA", FixedText, 2},
                     {"PAIS", FixedText, 2},
                     {"NUMERO", Text, 10},
                     {"FORMAPAGO", FixedText, 3},
                     {"DIAPAGO1", SmallInt},
                     {"DIAPAGO2", SmallInt},
                     {"DIAPAGO3", SmallInt},
                     {"INTRACOMUNITARIO", FixedText, 1},
                     {"SUBCTARET", Text, 10},
                     {"ACUDB", Double, 0, false, 12},
                     {"ACUHB", Double, 0, false, 12},
                     {"ANTDB", Double},
                     {"ANTDB", Double, 0, false, 12},
                     {"ANTHB", Double},
                     {"ANTHB", Double, 0, false, 12},
                     {"PRES", Double, 0, false, 12},
                     {"PRESTOT", Double}})};
}

TOldAccountingTable MakeParametros() {
    return {QStringLiteral("PARAMETROS"), QStringLiteral("PRM"), QStringLiteral("ID_PARAMETROS"),
            Columns({{"ID_PARAMETROS", SmallInt, 0, Required},
                     {"LONGITUD_SUBCUENTAS", SmallInt},
                     {"FECHA_INICIO_APLICACION", TimeStamp},
                     {"FECHA_INICIO_EJERCICIO", TimeStamp},
                     {"FECHA_FIN_EJERCICIO", TimeStamp},
                     {"CTO_REGULARIZACION", FixedText, 3},
                     {"SUBCUENTA_CIERRE", Text, 10},
                     {"MONEDA", Text, 1},
                     {"NOMBREFISCAL", Text, 80},
                     {"DIRECCION", Text, 40},
                     {"DIRECCION1", Text, 40},
                     {"POBLACION", Text, 40},
                     {"CODPOSTAL", Text, 10},
                     {"PROVINCIA", FixedText, 2},
                     {"NIF", Text, 15},
                     {"CONTACTO", Text, 50},
                     {"DOCCLIENTE", Text, 100},
                     {"DOCPROVEEDOR", Text, 100},
                     {"DOC347", Text, 100},
                     {"FECHABLOQUEO", TimeStamp},
                     {"CTO_APERTURA", FixedText, 3},
                     {"CTO_REGULARIZACION_ESP", FixedText, 3},
                     {"FECHAAMORTIZACION", TimeStamp},
                     {"RECARGO", FixedText, 1},
                     {"CTO_APERTURA_ESP", FixedText, 3},
                     {"SCTAIVANORMAL", Text, 10},
                     {"SCTAIVAEXENTO", Text, 10},
                     {"SCTAIVAINTRA", Text, 10},
                     {"SCTAVENTAS", Text, 10},
                     {"SCTADEVOLUCION", Text, 10},
                     {"CTOIVANORMAL", Text, 3},
                     {"CTOIVAEXENTO", Text, 3},
                     {"CTOIVAINTRA", Text, 3},
                     {"CTOVENTAS", Text, 3},
                     {"CTODEVOLUCION", Text, 3},
                     {"CTOCLIENTES", Text, 3},
                     {"SCTADESCUENTO", Text, 10},
                     {"SCTACOMPRAS", Text, 10},
                     {"CTODESCUENTO", Text, 3},
                     {"CTOCOMPRAS", Text, 3},
                     {"SCTAIVAREDUCIDO", Text, 10},
                     {"CTOIVAREDUCIDO", Text, 3},
                     {"SCTAIVASUPER", Text, 10},
                     {"CTOIVASUPER", Text, 3},
                     {"CTOPROVEEDORES", Text, 3},
                     {"SCTAIVACNORMAL", Text, 10},
                     {"CTOIVACNORMAL", Text, 3},
                     {"SCTAIVACREDUCIDO", Text, 10},
                     {"CTOIVACREDUCIDO", Text, 3},
                     {"SCTAIVACSUPER", Text, 10},
                     {"CTOIVACSUPER", Text, 3},
                     {"SCTARECNORMAL", Text, 10},
                     {"CTORECNORMAL", Text, 3},
                     {"SCTARECREDUCIDO", Text, 10},
                     {"CTORECREDUCIDO", Text, 3},
                     {"SCTARECSUPER", Text, 10},
                     {"CTORECSUPER", Text, 3},
                     {"CTORECIBOVENTAS", Text, 3},
                     {"VGENERICA", Text, 10},
                     {"SUBCAJA", Text, 10},
                     {"CTOCOBROF", Text, 3},
                     {"CTONOME", Text, 3},
                     {"CTONOMT", Text, 3},
                     {"SCTANOMSUELDO", Text, 10},
                     {"SCTANOMIRPF", Text, 10},
                     {"SCTANOMPAGO", Text, 10},
                     {"SCTANOMSSE", Text, 10},
                     {"SCTANOMSST", Text, 10},
                     {"SCTANOMCARGO", Text, 10},
                     {"SCTADTOPPV", Text, 10},
                     {"SCTADTOPPC", Text, 10},
                     {"CTODTOPPV", Text, 3},
                     {"CTODTOPPC", Text, 3},
                     {"SCTARETPROF", Text, 10},
                     {"SCTARETARRE", Text, 10},
                     {"CTORETPROF", Text, 3},
                     {"CTORETARRE", Text, 3},
                     {"TANTORETPROF", Double},
                     {"TANTORETARRE", Double},
                     {"SCTAHACIVA", Text, 10},
                     {"CTOHACIVA", Text, 3},
                     {"SCTAIVACEXENTO", Text, 10},
                     {"CTOIVACEXENTO", Text, 3},
                     {"CTOPAGOF", Text, 3},
                     {"VGENERICAC", Text, 10},
                     {"TELEFONO", Text, 16},
                     {"FAX", Text, 16},
                     {"DOCIMPRIMIR", FixedText, 1},
                     {"SIGLAVIA", FixedText, 2},
                     {"NUMEROCALLE", FixedText, 4},
                     {"ESCALERA", FixedText, 2},
                     {"PISO", FixedText, 2},
                     {"PUERTA", FixedText, 2},
                     {"CCC", Text, 23},
                     {"CODADMON", FixedText, 5},
                     {"GESTIONA_CARTERA_EFECTOS", FixedText, 1},
                     {"FILTRO_ASIENTOS_INICIO", FixedText, 1},
                     {"INCLUIR_ABREV", FixedText, 1},
                     {"SCTAEFECTDESCONTADOS", Text, 10},
                     {"SCTADEUDASDESCUENTOS", Text, 10},
                     {"ASIENTOS_INICIO_INTERVALO_BQDA", SmallInt},
                     {"ASIENTOS_FIN_INTERVALO_BQDA", SmallInt},
                     {"MOSTRAR_FILTRO_MAYOR", FixedText, 1},
                     {"CTOPROVINTRA", FixedText, 3},
                     {"ASIENTO_INICIO_INTERVALO_FILTRO", SmallInt},
                     {"ASIENTO_FIN_INTERVALO_FILTRO", SmallInt},
                     {"SCTAIVAINTRADEDUCIBLE", Text, 10},
                     {"SCTAIVACINTRADEDUCIBLE", Text, 10},
                     {"SCTAIVACINTRAREPERCUTIDO", Text, 10},
                     {"SCTAGENINTRACOM", Text, 10},
                     {"ASIENTO_NOMINA_INDIVIDUAL", FixedText, 1},
                     {"SCTAIVAEXENTOCEE", Text, 10},
                     {"SCTAINTERESES", Text, 10},
                     {"SCTAEXPORTACIONES", Text, 10},
                     {"BUSQUEDA_SUBCTAS", FixedText, 1},
                     {"SCTAOTRASREMUN", Text, 10},
                     {"SCTABANCO", Text, 10},
                     {"CTOCOBRO", Text, 3},
                     {"CTOPAGO", Text, 3},
                     {"SCTAEFECTOSCOMERCIALES", Text, 10},
                     {"CTOEFECTOSCOMERCIALES", Text, 3},
                     {"CTODEUDASDESCUENTOS", Text, 3},
                     {"SCTAREMESAEFECTOS", Text, 10},
                     {"CTOREMESAEFECTOS", Text, 3},
                     {"DESCPROV_CARTERAEFECTOS", FixedText, 1},
                     {"DESCCLI_CARTERAEFECTOS", FixedText, 1},
                     {"TIPOEMPRESA", FixedText, 1},
                     {"FILTROSUBCTAS", FixedText, 3},
                     {"OFFICE2003", FixedText, 1},
                     {"TRATASERIE", FixedText, 1},
                     {"ACTCOMENTARIO", FixedText, 1}})};
}

TOldAccountingTable MakeDiario() {
    return {QStringLiteral("DIARIO"), QStringLiteral("DRO"), QStringLiteral("ID_DIARIO"),
            Columns({{"ID_DIARIO", Integer, 0, Required},
                     {"COMENTARIO", Text, 40},
                     {"ID_CONCEPTOS", FixedText, 3, Required},
                     {"TIPODIARIO", FixedText, 2},
                     {"TIPOASIENTO", Integer},
                     {"ASIENTO", Integer},
                     {"APUNTE", SmallInt},
                     {"FECHA", TimeStamp},
                     {"SUBCUENTA", Text, 10, Required},
                     {"BASEIMPONIBLE", Double},
                     {"CONTRAPARTIDA", Text, 10},
                     {"DEBEHABER", FixedText, 1},
                     {"IMPORTE", Double},
                     {"IVA", Double},
                     {"CUOTAIVA", Double},
                     {"RECARGO", Double},
                     {"CUOTARECARGO", Double},
                     {"NIF", Text, 15},
                     {"MONEDA", FixedText, 1},
                     {"NUMEROFACTURA", Text, 10},
                     {"PUNTEO", FixedText, 1},
                     {"ASIENTOPUNTEO", Integer},
                     {"PUNTEOIVA", FixedText, 1},
                     {"CUENTA_ANALITICA", Text, 10},
                     {"ASIENTONOMINA", Integer},
                     {"EJERCICIO", Integer},
                     {"SERIE", Text, 5}})};
}

TFieldKind OrmKind(TOldColumnKind AKind) {
    switch (AKind) {
    case Text:
    case FixedText:
        return ftString;
    case Double:
        return ftFloat;
    case SmallInt:
        return ftSmallint;
    case Integer:
        return ftInteger;
    case TimeStamp:
        return ftTimeStamp;
    }
    return ftString;
}

} // namespace

QList<TOrmColumn> TOldAccountingTable::OrmColumns() const {
    QList<TOrmColumn> columns;
    for (const TOldAccountingColumn& column : Columns)
        columns.append(
            {column.Name, OrmKind(column.Kind), column.IsText() ? column.Size : 0, column.Required});
    return columns;
}

namespace OldAccountingTables {

const TOldAccountingTable& Cuentas() {
    static const TOldAccountingTable table = MakeCuentas();
    return table;
}

const TOldAccountingTable& SubCuentas() {
    static const TOldAccountingTable table = MakeSubCuentas();
    return table;
}

const TOldAccountingTable& Parametros() {
    static const TOldAccountingTable table = MakeParametros();
    return table;
}

const TOldAccountingTable& Diario() {
    static const TOldAccountingTable table = MakeDiario();
    return table;
}

const QList<const TOldAccountingTable*>& All() {
    static const QList<const TOldAccountingTable*> tables{&Cuentas(), &SubCuentas(), &Parametros(),
                                                          &Diario()};
    return tables;
}

} // namespace OldAccountingTables
