#include "DB_DocumentTables.h"

#include "Corvelan.Exceptions.h"

TColumnType Flag() {
    return Varchar(1);
}

TColumnType Amount() {
    return Numeric(15, 3);
}

TColumnType UnitPrice() {
    return Numeric(15, 7);
}

TColumnType LongText() {
    return TextBlob().Segment(400);
}

TColumnType DocumentKey() {
    return Varchar(32);
}

QList<TColumnDef> HeaderKey(const QString& code) {
    return {{"ID_" + code, DocumentKey(), NotNull},
            {"CD_SERIES", Varchar(3), NotNull},
            {"NM_" + code, Integer(), NotNull},
            {"DTE_" + code, Timestamp(), NotNull}};
}

QList<TColumnDef> LineKey(const QString& code) {
    return {{"ID_" + code, DocumentKey(), NotNull}, {"LN_" + code, Integer(), NotNull}};
}

QList<TColumnDef> OriginIds(const QStringList& codes) {
    QList<TColumnDef> columns;
    for (const QString& code : codes)
        columns.append({"ID_" + code, DocumentKey()});
    return columns;
}

QList<TColumnDef> OriginLines(const QStringList& codes) {
    QList<TColumnDef> columns;
    for (const QString& code : codes)
        columns << TColumnDef{"ID_" + code, DocumentKey()} << TColumnDef{"LN_" + code, Integer()};
    return columns;
}

QList<TColumnDef> Numbered(const QString& prefix, const TColumnType& type, int count) {
    QList<TColumnDef> columns;
    for (int n = 1; n <= count; ++n)
        columns.append({prefix + QString::number(n), type});
    return columns;
}

QList<TColumnDef> FreeFields(int count, int width, int digits) {
    QList<TColumnDef> columns;
    for (int n = 1; n <= count; ++n)
        columns.append(
            {QStringLiteral("FREE_FIELD_%1").arg(n, digits, 10, QLatin1Char('0')), Varchar(width)});
    return columns;
}

QList<TColumnDef> AddressColumns() {
    return QList<TColumnDef>{{"ADDR_LINE_1", Varchar(100)}, {"ADDR_LINE_2", Varchar(100)},
                             {"CITY", Varchar(50)},         {"PROVINCE", Varchar(50)},
                             {"STATE", Varchar(50)},        {"POSTAL_CODE", Varchar(10)},
                             {"COUNTRY", Varchar(30)}} +
           Numbered("PHONE_", Varchar(15), 3) +
           QList<TColumnDef>{{"EMAIL", Varchar(150)}, {"WEB_ADDRESS", Varchar(100)}};
}

QList<TColumnDef> BankColumns() {
    return {{"DS_BANK", Varchar(100)}, {"SWIFT", Varchar(12)}, {"IBAN", Varchar(40)}};
}

TTableDef StatesTable(const QString& code) {
    return {.Name = code + "_STATES",
            .Columns = {{"ID_" + code, DocumentKey(), NotNull},
                        {"DTT_CHANGE", Timestamp(), NotNull},
                        {"CD_DOC_STATE", Varchar(15), NotNull},
                        {"CD_USER", Varchar(12), NotNull}}};
}

TTableDef FilesTable(const QString& code) {
    return {.Name = "FILES_" + code,
            .Columns = {{"ID_FILE_" + code, Identity("SQ_ID_FILE_" + code), NotNull},
                        {"ID_" + code, DocumentKey(), NotNull},
                        {"DS_FILE_" + code, Varchar(100), NotNull},
                        {"DTE_INSERT", Timestamp(), NotNull},
                        {"BLOB_FILE", BinaryBlob()}}};
}

qsizetype TColumnEdits::IndexOf(const QString& name) const {
    for (qsizetype i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].Name == name) return i;
    throw Exception(QStringLiteral("The column %1 is not in the list being edited").arg(name));
}

TColumnEdits& TColumnEdits::Rename(const QString& name, const QString& newName) {
    FColumns[IndexOf(name)].Name = newName;
    return *this;
}

TColumnEdits& TColumnEdits::Retype(const QString& name, const TColumnType& type) {
    FColumns[IndexOf(name)].Type = type;
    return *this;
}

void TColumnEdits::InsertAt(qsizetype at, const QList<TColumnDef>& columns) {
    for (qsizetype i = 0; i < columns.size(); ++i)
        FColumns.insert(at + i, columns[i]);
}

TColumnEdits& TColumnEdits::Replace(const QString& name, const QList<TColumnDef>& columns) {
    const qsizetype at = IndexOf(name);
    FColumns.remove(at);
    InsertAt(at, columns);
    return *this;
}

TColumnEdits& TColumnEdits::InsertAfter(const QString& name, const QList<TColumnDef>& columns) {
    InsertAt(IndexOf(name) + 1, columns);
    return *this;
}

TColumnEdits& TColumnEdits::Drop(const QStringList& names) {
    for (const QString& name : names)
        FColumns.remove(IndexOf(name));
    return *this;
}

QString TDocumentTable::StepText() const {
    return QStringLiteral("Creating Table ") + (Announced.isEmpty() ? Table.Name : Announced);
}

QList<TDocumentTable> DocumentTables(const QString& code, const QString& header,
                                     const QList<TColumnDef>& headerColumns,
                                     const QList<TColumnDef>& lineColumns) {
    QList<TDocumentTable> tables{{{.Name = header, .Columns = headerColumns}}, {StatesTable(code)}};
    if (!lineColumns.isEmpty()) tables.append({{.Name = "LIN_" + code, .Columns = lineColumns}});
    tables.append({FilesTable(code)});
    return tables;
}
