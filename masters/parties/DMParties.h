#pragma once

#include "Corvelan.AttachedFiles.h"
#include "PartyColumns.h"

#include <QList>
#include <QString>
#include <QStringList>

// The lookup lists a party screen offers.
enum class TPartyLookup {
    Taxes,
    PaymentForms,
    Activities,
    PriceSchemas,
    Zones,
    PartyTypes,
    Agents,
    Groups,
    Routes,
    Currencies,
    Warehouses,
    Transports,
    AddressTypes,
    DiscountsFix,
    DiscountsPP,
    Categories,
    ContractTypes
};

// A lookup list: its statement and the name report templates know it by.
struct TPartyLookupSQL {
    TPartyLookup Kind;
    QString ReportName;
    QStringList SQL;
};

// A column of another table that holds a party's code.
struct TPartyReference {
    QString Table;
    QString Column;
};

// What a failed write says; an empty Insert passes the database's own error on.
struct TPartyTexts {
    QString NotFound;
    QString Insert;
    QString Update;
    QString Delete;
};

// Everything in which the customers and the suppliers differ for their model.
struct TPartyDefinition {
    QString Table;    // CUSTOMERS
    QString Alias;    // CLI, the alias of the search definition
    QString KeyField; // CD_CUSTOMER
    const TRecordColumns* Columns = nullptr;
    QStringList Joins;
    TAttachmentTable Files;
    // The tables whose rows of the party go with it when it is deleted, files first.
    QStringList Dependants;
    QList<TPartyReference> References;
    // In the order of the report datasets.
    QList<TPartyLookupSQL> Lookups;
    // Groups of integer columns kept ascending, without repeats and without gaps.
    QList<QStringList> PackedColumns;
    TPartyTexts Texts;
};

// The statements both parties share.
namespace DMParties {

// The list of a party: its columns but the secret ones, with its joins; no condition.
QStringList ListQuery(const TPartyDefinition& ADefinition);

QStringList Taxes();
QStringList PaymentForms();
QStringList Activities();
// Price schemas whose APPLY_TO is not the given one.
QStringList PriceSchemas(const QString& AExcludedApplyTo);
QStringList Zones();
QStringList Routes();
QStringList Currencies();
QStringList Warehouses();
// Agents with their descriptions; AIsGroup "Y", "N", or empty for every agent.
QStringList Agents(const QString& AIsGroup);
QStringList Discounts();
// The lookup lists in the order of the report datasets: schemas but those applying
// only to AExcludedApplyTo, the party's own types, its agents and carriers.
QList<TPartyLookupSQL> CommonLookups(const QString& AExcludedApplyTo, const TPartyLookupSQL& APartyTypes,
                                     const QStringList& AAgents, const QStringList& ATransports);
// The left joins of a party's list under its alias, in the order of the Parts.
QStringList CommonJoins(const QString& AAlias, const QString& ATypeTable, const QString& ATypeAlias,
                        const QString& ATypeKey);
// The file list of one party: ":prm<key>".
QStringList Files(const TAttachmentTable& ATable);

} // namespace DMParties
