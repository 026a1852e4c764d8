#include "DocumentsDatabase.h"

#include "Corvelan.Exceptions.h"
#include "DocumentTypes.h"
#include "TestTemplates.h"

#include <thread>

DocumentsDatabase::DocumentsDatabase() : FDatabase(QStringLiteral("ENT_01"), DocumentsTemplateFile()) {}

DocumentsDatabase::DocumentsDatabase(const TServerAccess& server)
    : FDatabase(QStringLiteral("ENT_01"), DocumentsTemplateFile(), server) {}

std::unique_ptr<TSetup> DocumentsDatabase::NewSetup(const QString& user) const {
    return WorkstationSetup(FDatabase, user);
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

void DocumentsDatabase::DefineDefaultSearch(const QString& code, const QString& alias,
                                            const QStringList& searched, const QStringList& named) {
    DB().ExecuteDirect(
        QStringLiteral("CREATE TABLE SEARCHS (CD_SEARCH VARCHAR(40) NOT NULL, CD_USER VARCHAR(12) NOT NULL, "
                       "DS_SEARCH VARCHAR(100) NOT NULL)"));
    DB().ExecuteDirect(QStringLiteral(
        "CREATE TABLE SEARCH_FIELDS (CD_USER VARCHAR(12) NOT NULL, CD_SEARCH VARCHAR(40) NOT NULL, "
        "CD_FIELD VARCHAR(30) NOT NULL, DS_FIELD VARCHAR(40) NOT NULL, FIELD_ORDER INTEGER NOT NULL, "
        "DATA_TYPE VARCHAR(40) NOT NULL, USE_IN_SEARCH VARCHAR(1) NOT NULL)"));
    Exec(QStringLiteral(
             "INSERT INTO SEARCHS (CD_SEARCH, CD_USER, DS_SEARCH) VALUES (:prmC, 'DEFAULT', :prmC)"),
         {{"prmC", code}});
    int position = 0;
    for (const QString& name : searched + named)
        Exec(QStringLiteral("INSERT INTO SEARCH_FIELDS (CD_USER, CD_SEARCH, CD_FIELD, DS_FIELD, FIELD_ORDER, "
                            "DATA_TYPE, USE_IN_SEARCH) VALUES ('DEFAULT', :prmC, :prmF, :prmD, :prmP, "
                            "'VARCHAR', :prmU)"),
             {{"prmC", code},
              {"prmP", ++position},
              {"prmD", name},
              {"prmF", alias + u'.' + name},
              {"prmU", position <= searched.size() ? "Y" : "N"}});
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
