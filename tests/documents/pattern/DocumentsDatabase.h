#pragma once

#include "NumberingSupport.h"
#include "TestDatabase.h"

#include <QVariantMap>

#include <memory>

// An enterprise database with the tables of the users, series, document states,
// types, workflows and rights, and of every document family, copied from the
// shared template DocumentsTemplateFile(). It holds:
//   users DEFAULT, U1, U2;
//   states IN_COURSE, READY, ACCEPTED, CONVERTED, ANNULLED ("In course" …);
//   type BDG_SLS: initial IN_COURSE, slot 2 READY → CONVERTED, slot 4 ACCEPTED →
//     (none); steps IN_COURSE 1, READY 2, ACCEPTED 3; next states of IN_COURSE:
//     READY; of READY: ACCEPTED 1, IN_COURSE 2, ANNULLED 3;
//   type ORD_MNF: initial IN_COURSE, slot 1 READY, slot 2 → CONVERTED, slot 5 → ANNULLED;
//   type STT_CMM: initial IN_COURSE;
//   rights on BDG_SLS READY: DEFAULT Y/N/N, U1 N/Y/Y (edit/clone/delete); U1 on
//     ACCEPTED Y/Y/Y;
//   series A (BDG_SLS, counter 41, regime "N", invoices F1, orders O1),
//     B (BDG_SLS, no counter, regime null, IS_MANUAL "y", no targets),
//     M (BDG_SLS, manual, counter 50), F1 (INV_SLS, priority 2), F2 (INV_SLS,
//     priority 1, design R1), F3 (INV_SLS, priority 0, inactive), O1 (ORD_SLS),
//     S1 (STT_CMM), G (BATCHES: not a numbered kind).
// The document tables carry no keys; AddNumberKey adds the unique key on
// (number, series) of one header table.
class DocumentsDatabase {
public:
    DocumentsDatabase();
    // The same database kept by a Firebird server: every connection goes through it.
    explicit DocumentsDatabase(const TServerAccess& server);

    TDBController& DB() { return FDatabase.DB(); }
    QString Path() const { return FDatabase.Path(); }
    // A new, open connection to the database.
    std::unique_ptr<TDBController> NewController() const { return FDatabase.OpenController(); }
    // Settings on a new connection, with the user logged in.
    std::unique_ptr<TSetup> NewSetup(const QString& user = QStringLiteral("U1")) const;

    void Exec(const QString& sql, const QVariantMap& params = {}) { FDatabase.Exec(sql, params); }
    qint64 Count(const QString& sql, const QVariantMap& params = {}) { return FDatabase.Count(sql, params); }
    // The first column of every row, as trimmed text.
    QStringList Column(const QString& sql, const QVariantMap& params = {}) {
        return FDatabase.Column(sql, params);
    }

    // A sales quote with its required columns.
    void AddQuote(const QString& id, const QString& series, int number, const QString& state = "READY");
    // "UK_NM_SERIAL_<code>" on (NM_<code>, CD_SERIES) of the header table.
    void AddNumberKey(const QString& docType);
    // The search tables with the "DEFAULT" definition of the code: the columns searched,
    // then the columns only named, each under the list's alias.
    void DefineDefaultSearch(const QString& code, const QString& alias, const QStringList& searched,
                             const QStringList& named);

private:
    TestDatabase FDatabase;
};

// Two connections, each on a thread of its own, save `each` quotes in series A at the
// same time; the failures of both.
QStringList SaveQuotesFromTwoConnections(const DocumentsDatabase& db, int each);
