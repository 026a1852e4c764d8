#include "DocumentsDatabase.h"

#include "Corvelan.Exceptions.h"
#include "DocumentTypes.h"
#include "TestTemplates.h"

#include <thread>

DocumentsDatabase::DocumentsDatabase() : FDatabase(QStringLiteral("ENT_01"), DocumentsTemplateFile()) {}

DocumentsDatabase::DocumentsDatabase(const TServerAccess& server)
    : FDatabase(QStringLiteral("ENT_01"), DocumentsTemplateFile(), server) {}

std::unique_ptr<TSetup> DocumentsDatabase::NewSetup(const QString& user) const {
    auto setup = std::make_unique<TSetup>();
    setup->SetDBController(NewController());
    auto logged = std::make_unique<TUserOrm>(setup->DisplayFormats());
    logged->New();
    logged->FCD_USER->SetAsString(user);
    logged->FTHE_PASSWORD->SetAsString(QStringLiteral("-"));
    logged->FCONFIGURATOR->SetAsString(QStringLiteral("N"));
    logged->Post();
    setup->SetUserLogged(std::move(logged));
    return setup;
}

void DocumentsDatabase::AddQuote(const QString& id, const QString& series, int number, const QString& state) {
    TTestQuoteOrm quote(id, series, number);
    quote.Edit();
    quote.FCD_DOC_STATE->SetAsString(state);
    quote.Post();
    InsertQuoteRow(DB(), quote);
}

void DocumentsDatabase::AddNumberKey(const QString& docType) {
    const TDocumentType& type = *DocumentTypes::Find(docType);
    DB().ExecuteDirect(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT UK_NM_SERIAL_%2 UNIQUE (%3, CD_SERIES)")
                           .arg(type.HeaderTable, type.Code, type.NumberColumn));
}

QStringList SaveQuotesFromTwoConnections(const DocumentsDatabase& db, int each) {
    QStringList failures[2];
    auto saver = [&db, &failures, each](int index) {
        // A connection belongs to the thread that opens it.
        auto setup = db.NewSetup();
        failures[index] = SaveQuotes(*setup, QStringLiteral("T%1-").arg(index), each);
    };
    std::thread first(saver, 0);
    std::thread second(saver, 1);
    first.join();
    second.join();
    return failures[0] + failures[1];
}
