#include "CleanupTables.h"

namespace {

using enum TCleanupColumnType;

struct TColumns {
    std::vector<TCleanupColumn> List;

    TColumns& V(const QString& AName, int ASize, bool ANotNull = false) {
        List.push_back({AName, Varchar, ASize, 0, ANotNull});
        return *this;
    }
    TColumns& I(const QString& AName, bool ANotNull = false) {
        List.push_back({AName, Integer, 0, 0, ANotNull});
        return *this;
    }
    TColumns& T(const QString& AName, bool ANotNull = false) {
        List.push_back({AName, Timestamp, 0, 0, ANotNull});
        return *this;
    }
    TColumns& N(const QString& AName, int AScale = 3) {
        List.push_back({AName, Numeric, 15, AScale, false});
        return *this;
    }
    TColumns& B(const QString& AName, TCleanupColumnType AType = BlobText) {
        List.push_back({AName, AType, 0, 0, false});
        return *this;
    }
    TColumns& Vs(std::initializer_list<const char*> ANames, int ASize) {
        for (const char* name : ANames)
            V(QLatin1String(name), ASize);
        return *this;
    }
    TColumns& Ns(std::initializer_list<const char*> ANames) {
        for (const char* name : ANames)
            N(QLatin1String(name));
        return *this;
    }
    // PREFIX1..PREFIXn, or PREFIX01..PREFIX10 with two digits.
    TColumns& Numbered(const QString& APrefix, int ACount, int ADigits, int ASize) {
        for (int i = 1; i <= ACount; ++i)
            V(APrefix + QStringLiteral("%1").arg(i, ADigits, 10, QLatin1Char('0')), ASize);
        return *this;
    }
};

// The header of a delivery note or, with its differences, of an invoice.
std::vector<TCleanupColumn> HeaderColumns(bool AInvoice) {
    const QString kind = AInvoice ? QStringLiteral("INV_SLS") : QStringLiteral("DLN_SLS");
    TColumns c;
    c.V(QStringLiteral("ID_") + kind, 32, true)
        .V(QStringLiteral("CD_SERIES"), 3, true)
        .I(QStringLiteral("NM_") + kind, true)
        .T(QStringLiteral("DTE_") + kind, true)
        .V(QStringLiteral("CD_DOC_STATE"), 15, true);
    if (AInvoice)
        c.Vs({"ID_DLN_SLS", "ID_ORD_SLS", "ID_ORD_MNF", "ID_BDG_SLS", "ID_BOOK_ENTRY"}, 32);
    else
        c.Vs({"ID_ORD_SLS", "ID_ORD_MNF", "ID_BDG_SLS"}, 32);
    c.V(QStringLiteral("HIS_DOCUMENT"), 25)
        .T(QStringLiteral("DTE_HIS_DATE"))
        .V(QStringLiteral("CD_CUSTOMER"), 15, true)
        .V(QStringLiteral("HIS_CODE"), 20)
        .V(QStringLiteral("DS_CUSTOMER"), 80)
        .V(QStringLiteral("ID_FISCAL"), 25)
        .V(QStringLiteral("ACCOUNT_BLOCKED"), 1, true)
        .V(QStringLiteral("DS_CONTACT"), 80)
        .Vs({"ADDR_LINE_1", "ADDR_LINE_2"}, 100)
        .Vs({"CITY", "PROVINCE", "STATE"}, 50)
        .V(QStringLiteral("POSTAL_CODE"), 10)
        .V(QStringLiteral("COUNTRY"), 30)
        .Vs({"PHONE_1", "PHONE_2", "PHONE_3"}, 15)
        .V(QStringLiteral("EMAIL"), 150)
        .V(QStringLiteral("WEB_ADDRESS"), 100)
        .V(QStringLiteral("SURCHARGE"), 1, true)
        .V(QStringLiteral("CD_AGENT"), 10)
        .V(QStringLiteral("CD_SCHEMA"), 12)
        .Vs({"CD_ACTIVITY", "CD_ZONE", "CD_CUSTOMER_TYPE", "CD_ROUTE"}, 3)
        .V(QStringLiteral("CD_TRANSPORT"), 10)
        .Vs({"CD_PAYMENT_FORM", "CD_CURRENCY"}, 3)
        .V(QStringLiteral("DS_BANK"), 100)
        .V(QStringLiteral("SWIFT"), 12)
        .V(QStringLiteral("IBAN"), 40)
        .V(QStringLiteral("IS_EXPORT"), 1, true)
        .V(QStringLiteral("VAT_REGIME"), 1)
        .V(QStringLiteral("PRICE_TYPE"), 1, true)
        .N(QStringLiteral("PRI_POINT_VALUE"), 7)
        .Vs({"CD_DISC_1", "CD_DISC_2", "CD_DISC_3"}, 3)
        .Vs({"DS_DISC_1", "DS_DISC_2", "DS_DISC_3"}, 50)
        .Ns({"IMP_BASE_DISC_1", "IMP_BASE_DISC_2", "IMP_BASE_DISC_3", "PRC_DISC_1", "PRC_DISC_2",
             "PRC_DISC_3"})
        .Vs({"OVER_PREVIOUS_2", "OVER_PREVIOUS_3"}, 1)
        .Ns({"IMP_DISC_1",      "IMP_DISC_2",      "IMP_DISC_3",      "IMP_BASE_TAX_1",  "IMP_BASE_TAX_2",
             "IMP_BASE_TAX_3",  "PRC_TAX_1",       "PRC_TAX_2",       "PRC_TAX_3",       "IMP_TAX_1",
             "IMP_TAX_2",       "IMP_TAX_3",       "PRC_SURCHARGE_1", "PRC_SURCHARGE_2", "PRC_SURCHARGE_3",
             "IMP_SURCHARGE_1", "IMP_SURCHARGE_2", "IMP_SURCHARGE_3", "IMP_SUM_TAXES_1", "IMP_SUM_TAXES_2",
             "IMP_SUM_TAXES_3", "PRC_REAL_DISC",   "IMP_RAW",         "IMP_DISCS",       "IMP_NET",
             "IMP_TAX",         "IMP_SURCHARGE",   "IMP_TAXES",       "IMP_TOTAL"})
        .V(QStringLiteral("CD_WITHHOLDING_TYPE"), 3)
        .V(QStringLiteral("WITHHOLDING_PAYED"), 1, true)
        .N(QStringLiteral("PRC_WITHHOLDING"))
        .T(QStringLiteral("DTE_WITHHOLDING"))
        .N(QStringLiteral("IMP_WITHHOLDING"));
    if (AInvoice) c.V(QStringLiteral("DS_DUE_DATES"), 120);
    c.Numbered(QStringLiteral("FREE_FIELD_"), 10, 2, 100)
        .V(QStringLiteral("REMARK"), 200)
        .B(QStringLiteral("NOTES"));
    return std::move(c.List);
}

std::vector<TCleanupColumn> StateColumns(const QString& AKey) {
    TColumns c;
    c.V(AKey, 32, true).T(QStringLiteral("DTT_CHANGE"), true).V(QStringLiteral("CD_DOC_STATE"), 15, true);
    c.V(QStringLiteral("CD_USER"), 12, true);
    return std::move(c.List);
}

// The lines carry their measures, texts, serial number and layout too: a copy without
// them would lose them on the way back.
std::vector<TCleanupColumn> LineColumns(bool AInvoice) {
    const QString kind = AInvoice ? QStringLiteral("INV_SLS") : QStringLiteral("DLN_SLS");
    TColumns c;
    c.V(QStringLiteral("ID_") + kind, 32, true)
        .I(QStringLiteral("LN_") + kind, true)
        .V(QStringLiteral("ID_BDG_SLS"), 32)
        .I(QStringLiteral("LN_BDG_SLS"))
        .V(QStringLiteral("ID_ORD_SLS"), 32)
        .I(QStringLiteral("LN_ORD_SLS"))
        .V(QStringLiteral("ID_ORD_MNF"), 32)
        .I(QStringLiteral("LN_ORD_MNF"));
    if (AInvoice) c.V(QStringLiteral("ID_DLN_SLS"), 32).I(QStringLiteral("LN_DLN_SLS"));
    c.V(QStringLiteral("CD_ITEM"), 18)
        // As wide as the enterprise's column, so that no description is refused.
        .V(QStringLiteral("DESCRIPTION"), AInvoice ? 2188 : 100)
        .V(QStringLiteral("DS_TICKETS"), 30)
        .Ns({"DIM_X", "DIM_Y", "DIM_Z", "QTY_QUANTITY"})
        .N(QStringLiteral("PRI_UNIT"), 7)
        .Ns({"IMP_RAW", "PRC_DISC", "IMP_DISC"})
        .V(QStringLiteral("CD_TAX"), 1)
        .V(QStringLiteral("APPLY_SURCHARGE"), 1, true)
        .Ns({"PRC_TAX", "IMP_TAX", "PRC_SURCHARGE", "IMP_SURCHARGE", "IMP_NET", "IMP_TOTAL", "IMP_REAL_NET",
             "PRI_REAL_UNIT"})
        .Numbered(QStringLiteral("FREE_FIELD_"), 5, 1, 50)
        .B(QStringLiteral("DS_EXPANDED"))
        .B(QStringLiteral("DS_TECHNICAL"))
        .V(QStringLiteral("SERIAL_NUMBER"), 50)
        .V(QStringLiteral("LAYOUT"), 1);
    return std::move(c.List);
}

std::vector<TCleanupColumn> FileColumns(const QString& AKind) {
    TColumns c;
    c.I(QStringLiteral("ID_FILE_") + AKind, true)
        .V(QStringLiteral("ID_") + AKind, 32, true)
        .V(QStringLiteral("DS_FILE_") + AKind, 100, true)
        .T(QStringLiteral("DTE_INSERT"), true)
        .B(QStringLiteral("BLOB_FILE"), BlobBinary);
    return std::move(c.List);
}

std::vector<TCleanupTable> BuildTables() {
    const QString dln = QStringLiteral("ID_DLN_SLS");
    const QString inv = QStringLiteral("ID_INV_SLS");
    std::vector<TCleanupTable> tables;
    tables.push_back(
        {QStringLiteral("DELIVERYN_SLS"), dln, QStringLiteral("NM_DLN_SLS"), HeaderColumns(false)});
    tables.push_back({QStringLiteral("DLN_SLS_STATES"), dln, {}, StateColumns(dln)});
    tables.push_back({QStringLiteral("LIN_DLN_SLS"), dln, {}, LineColumns(false)});
    tables.push_back({QStringLiteral("FILES_DLN_SLS"), dln, {}, FileColumns(QStringLiteral("DLN_SLS"))});
    tables.push_back(
        {QStringLiteral("INVOICES_SLS"), inv, QStringLiteral("NM_INV_SLS"), HeaderColumns(true)});
    tables.push_back({QStringLiteral("INV_SLS_STATES"), inv, {}, StateColumns(inv)});
    tables.push_back({QStringLiteral("LIN_INV_SLS"), inv, {}, LineColumns(true)});
    tables.push_back({QStringLiteral("FILES_INV_SLS"), inv, {}, FileColumns(QStringLiteral("INV_SLS"))});
    return tables;
}

const std::vector<TCleanupTable>& Tables() {
    static const std::vector<TCleanupTable> tables = BuildTables();
    return tables;
}

QString TypeText(const TCleanupColumn& AColumn) {
    switch (AColumn.Type) {
    case Varchar:
        return QStringLiteral("VARCHAR(%1)").arg(AColumn.Size);
    case Integer:
        return QStringLiteral("INTEGER");
    case Timestamp:
        return QStringLiteral("TIMESTAMP");
    case Numeric:
        return QStringLiteral("NUMERIC(%1,%2)").arg(AColumn.Size).arg(AColumn.Scale);
    case BlobText:
        return QStringLiteral("BLOB SUB_TYPE 0 SEGMENT SIZE 400");
    case BlobBinary:
        return QStringLiteral("BLOB SUB_TYPE BINARY SEGMENT SIZE 400");
    }
    return {};
}

} // namespace

QStringList TCleanupTable::ColumnNames() const {
    QStringList names;
    for (const TCleanupColumn& column : Columns)
        names << column.Name;
    return names;
}

const TCleanupColumn* TCleanupTable::Column(const QString& AName) const {
    for (const TCleanupColumn& column : Columns)
        if (column.Name == AName) return &column;
    return nullptr;
}

namespace CleanupTables {

std::span<const TCleanupTable> All() {
    return Tables();
}

TCleanupKind DeliveryNotes() {
    return {Tables()[0], Tables()[1], Tables()[2], Tables()[3]};
}

TCleanupKind Invoices() {
    return {Tables()[4], Tables()[5], Tables()[6], Tables()[7]};
}

QString Collate(bool IsTheLast) {
    return IsTheLast ? QStringLiteral(" COLLATE UTF8 ") : QStringLiteral(" COLLATE UTF8, ");
}

QString CreateTableSQL(const TCleanupTable& ATable) {
    QString sql = QStringLiteral("CREATE TABLE ") + ATable.Name + QStringLiteral(" (\n");
    for (std::size_t i = 0; i < ATable.Columns.size(); ++i) {
        const TCleanupColumn& column = ATable.Columns[i];
        const bool last = i + 1 == ATable.Columns.size();
        sql += QStringLiteral("  ") + column.Name + QLatin1Char(' ') + TypeText(column);
        if (column.NotNull) sql += QStringLiteral(" NOT NULL");
        if (column.Type == Varchar)
            sql += Collate(last);
        else if (!last)
            sql += QLatin1Char(',');
        sql += QLatin1Char('\n');
    }
    return sql + QLatin1Char(')');
}

QString InsertSQL(const QString& ATable, const QStringList& AColumns) {
    QStringList params;
    for (const QString& column : AColumns)
        params << QLatin1Char(':') + column;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(ATable, AColumns.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
}

} // namespace CleanupTables
