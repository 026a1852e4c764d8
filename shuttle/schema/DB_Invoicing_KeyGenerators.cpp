#include "DB_Invoicing_KeyGenerators.h"

namespace {

struct TKeyGenerator {
    QString Table, Column, Generator, Trigger, CommentLabel, Sequence;
};

// A row announced like the enterprise's other generators: "Creating <generator>"
// filled with blanks to 31 characters, statements numbered 1201 to 1203.
TGeneratorDef Numbered(const TKeyGenerator& row) {
    return {.Announce = (QStringLiteral("Creating ") + row.Generator).leftJustified(31),
            .Table = row.Table,
            .Column = row.Column,
            .Generator = row.Generator,
            .Trigger = row.Trigger,
            .Sequence = row.Sequence,
            .CommentLabel = row.CommentLabel,
            .Numbers = {1201, 1202, 1203},
            .FirebirdName = row.Generator,
            .MSSQLName = row.Sequence};
}

} // namespace

const QList<TGeneratorDef>& UnnumberedKeyGenerators() {
    static const QList<TGeneratorDef> generators{
        Numbered(
            {"REMITTANCES_SLS", "ID_REM_SLS", "SQ_ID_REM_SLS", "TR_SQ_REM_SLS", "REM_SLS", "SQ_ID_REM_SLS"}),
        Numbered({"FILES_BATCH", "ID_FILE_BATCH", "SQ_ID_FILE_BATCH", "TR_SQ_FILE_BATCH", "FILE_BATCH", {}}),
        Numbered({"FILES_LOAD_SHEET",
                  "ID_FILE_LOAD_SHEET",
                  "SQ_ID_FILE_LOAD_SHEET",
                  "TR_SQ_FILE_LOAD_SHEET",
                  "FILE_LOAD_SHEET",
                  {}}),
        Numbered({"FILES_SHIPMENT",
                  "ID_FILE_SHIPMENT",
                  "SQ_ID_FILE_SHIPMENT",
                  "TR_SQ_FILE_SHIPMENT",
                  "FILE_SHIPMENT",
                  {}}),
    };
    return generators;
}
