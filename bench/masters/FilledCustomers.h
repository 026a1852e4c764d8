#pragma once

#include "BenchDigits.h"
#include "PartiesDatabase.h"
#include "PartySearchTexts.h"

// The tests' parties database with 10,000 customers C00000..C09999, their search
// texts written.
struct TFilledCustomers {
    TFilledCustomers() {
        CreateBenchDigits(Db);
        Db.Exec(QStringLiteral(
            "INSERT INTO CUSTOMERS (CD_CUSTOMER, DS_CUSTOMER, CITY, ACCOUNT_BLOCKED, ACTIVE, PWD_VERIFIED, "
            "VERIFIED_DATA, NEWS_LETTERS, OUR_ADVERTISING, OFFERS, COMMUNICATE_BY, BILLING_PERIOD, "
            "GROUPING_RULE, "
            "BILL_TO_HEADER, APPLY_SURCHARGE, APPLY_RETENTION, RETENTION_TYPE, NCOPIES_BDG_SLS, "
            "NCOPIES_ORD_SLS, "
            "NCOPIES_ORD_MNF, NCOPIES_DLN_SLS, NCOPIES_INV_SLS, NCOPIES_REC_SLS, SHOW_REMARK, "
            "SHOW_DS_TECHNICAL, "
            "SHOW_DS_EXPLAINED) "
            "SELECT 'C' || LPAD(N, 5, '0'), 'Carpentry number ' || N || ' of the north', 'Madrid', 'N', 'Y', "
            "'N', "
            "'N', 'Y', 'Y', 'Y', 'E', 'F', 'F', 'N', 'N', 'N', 'BI', 1, 1, 1, 1, 1, 1, 'N', 'N', 'N' "
            "FROM (SELECT A.D + 10 * B.D + 100 * C.D + 1000 * E.D AS N "
            "FROM BENCH_DIGITS A, BENCH_DIGITS B, BENCH_DIGITS C, BENCH_DIGITS E) ROWS_MADE"));
        // As the program does at start.
        SynchronizePartySearchTexts(Db.DB());
    }
    PartiesDatabase Db;
};
