#pragma once

#include "Corvelan.ORMClasses.h"

#include <QList>
#include <QString>
#include <QStringList>

// One column of a party record. A joined column names the expression the list reads it
// from ("PAG.DS_PAYMENT_FORM") and is never written; a secret one (a password or a key)
// is stored but never listed, searched or reported.
struct TPartyColumn {
    QString Name;
    TFieldKind Kind = ftWideString;
    int Size = 0;
    bool Required = false;
    QString Joined = QString();
    bool Secret = false;

    bool Stored() const { return Joined.isEmpty(); }
};
using TPartyColumns = QList<TPartyColumn>;

namespace PartyColumns {

TPartyColumn Text(const char* AName, int ASize, bool ARequired = false);
TPartyColumn Integer(const char* AName, bool ARequired = false);
TPartyColumn Decimal(const char* AName, int AScale);
TPartyColumn DateTime(const char* AName);
TPartyColumn Bytes(const char* AName);
TPartyColumn Joined(const char* AName, TFieldKind AKind, int ASize, const char* AExpression);
TPartyColumn Secret(const char* AName, int ASize);

// ADDR_LINE_1 to POSTAL_CODE, as both parties hold them.
TPartyColumns Address();
// ACCOUNTING_TYPE to EMAIL.
TPartyColumns Contact();
// The payment form and price schema with their joined descriptions.
TPartyColumns PaymentAndSchema();
// A code column of a lookup table followed by its joined description.
TPartyColumns CodeWithDescription(const char* ACode, int ACodeSize, const char* ADescription, int ASize,
                                  const char* AExpression);
// FREE_FIELD_01 to FREE_FIELD_10.
TPartyColumns FreeFields();
// SHOW_REMARK, SHOW_DS_TECHNICAL, SHOW_DS_EXPLAINED and REMARK.
TPartyColumns ShowFlagsAndRemark();

QList<TOrmColumn> OrmColumns(const TPartyColumns& AColumns);
// The columns of an attached file of a party: ID_FILE_<entity>, CD_<entity>,
// DS_FILE_<entity>, DTE_INSERT and BLOB_FILE.
QList<TOrmColumn> FileOrmColumns(const QString& AEntity);
// Makes the record's secret columns invisible to anything built from its fields.
void HideSecrets(const TCustomOrm& ARecord, const TPartyColumns& AColumns);

// The list of a party: every column that is not secret, stored ones under the alias.
QStringList SelectList(const TPartyColumns& AColumns, const QString& AAlias, const QString& ATable,
                       const QStringList& AJoins);
// INSERT of the stored columns, each bound as ":prm<column>".
QStringList InsertStatement(const TPartyColumns& AColumns, const QString& ATable);
// UPDATE of the stored columns; the row is found by ":prmOLD_<key>".
QStringList UpdateStatement(const TPartyColumns& AColumns, const QString& ATable, const QString& AKey);
QStringList SecretNames(const TPartyColumns& AColumns);
// The size of the column of that name; 0 when there is none.
int SizeOf(const TPartyColumns& AColumns, const QString& AName);

} // namespace PartyColumns
