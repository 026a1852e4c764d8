#pragma once

#include "PartiesDatabase.h"

#include <QString>
#include <QStringList>

// The enterprise of the bulk customers and suppliers tests: 60 customers and 20
// suppliers with every listed column and the columns a save must keep, and the
// catalogues a supplier's new codes are checked against.
//
// Customers: A001..A030 (fiscal ids F001..F025, then H026..H030; contact "Ana"),
// B001..B020 (X…, "Nico"), C001..C008 (Y…, "Luis"), D001 "D'Arc Jeanne" (Z001, "Marta"),
// and X001 "D'Arc Old", inactive (F999, "Abel"). Suppliers S001..S020. Each party has
// zone Z1, agent AG1, activity AC1, type T1, route R1, a subaccount, an IBAN and a
// stored password digest; customers group G1, two invoice copies and payment form PF1.
class BulkPartiesDatabase : public PartiesDatabase {
public:
    BulkPartiesDatabase();

    QString Customer(const QString& ACode, const QString& AColumn);
    QString Supplier(const QString& ACode, const QString& AColumn);
    // Every column of the stored customer as text, by name.
    QVariantMap CustomerRow(const QString& ACode);
    QStringList CustomerCodes();
    // Every update of that supplier fails from now on.
    void RefuseSupplierUpdates(const QString& ACode);
};
