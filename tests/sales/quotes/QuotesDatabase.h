#pragma once

#include "Corvelan.LanguageLocation.h"
#include "TestDatabase.h"

#include <QVariantMap>

#include <memory>

// An enterprise database for the quote screen: the documents tables with their
// workflow rows and series (see tests/documents/DocumentsDatabase.h), and the masters a
// quote header reads:
//   customers C1 (schema S1, payment form P1, zone Z1, discounts FIX D1 and PP D2) and
//     C2 (no discount);
//   discounts D1 "Fixed" 10, D2 "Prompt" 5 over previous, D3 "Third" 2;
//   schemas S1 (price type N) and S2 (price type P, point value 2.5);
//   payment forms P1, P2; zone Z1; items I1, I2.
// The attached files of quotes are numbered by the database.
class QuotesDatabase {
public:
    QuotesDatabase();

    TDBController& DB() { return FDatabase.DB(); }
    std::unique_ptr<TDBController> NewController() const { return FDatabase.OpenController(); }
    void Exec(const QString& sql, const QVariantMap& params = {}) { FDatabase.Exec(sql, params); }
    qint64 Count(const QString& sql, const QVariantMap& params = {}) { return FDatabase.Count(sql, params); }
    QStringList Column(const QString& sql, const QVariantMap& params = {}) {
        return FDatabase.Column(sql, params);
    }

private:
    TestDatabase FDatabase;
};

// The template's file, built once per run.
QString QuotesTemplateFile();

class TSetup;

// The settings of a quote screen: the system database, the enterprise connection, the
// logged user and the language.
std::unique_ptr<TSetup> SetupOf(const TestDatabase& ASystem, std::unique_ptr<TDBController> AEnterprise,
                                const QString& AUser, TLanguageLocation ALanguage);
// The same on connections of the caller's.
std::unique_ptr<TSetup> SetupOf(std::unique_ptr<TDBController> ASystem,
                                std::unique_ptr<TDBController> AEnterprise, const QString& AUser,
                                TLanguageLocation ALanguage);
