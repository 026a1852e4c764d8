// The search texts the database keeps for customers and suppliers: a search that reads
// them finds exactly the rows the search expression finds, after every kind of write.
#include "PartySearchTexts.h"
#include "DMCustomers.h"
#include "MastersListQueries.h"
#include "ModelCustomers.h"
#include "ModelSuppliers.h"
#include "ModelToolsSearchs.h"
#include "PartiesDatabase.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

namespace {

// Texts that catch a text kept out of step: words of joined descriptions, letter case,
// accents, the wildcards, separators, a word split over two columns, a row of nulls.
const QStringList CustomerSearches{QString(),
                                   QStringLiteral("madrid"),
                                   QStringLiteral("NORTE"),
                                   QStringLiteral("lópez"),
                                   QStringLiteral("LÓPEZ carp"),
                                   QStringLiteral("lopez"),
                                   QStringLiteral("30%"),
                                   QStringLiteral("100%"),
                                   QStringLiteral("abc_def"),
                                   QStringLiteral("l?pez"),
                                   QStringLiteral("smith*field"),
                                   QStringLiteral("smithfield"),
                                   QStringLiteral("smith||||field"),
                                   QStringLiteral("ana ruiz"),
                                   QStringLiteral("grupo sur"),
                                   QStringLiteral("c3"),
                                   QStringLiteral("|"),
                                   QStringLiteral("_"),
                                   QStringLiteral("valencia"),
                                   QStringLiteral("xàtiva"),
                                   QStringLiteral("e5"),
                                   QStringLiteral("e6 oak")};

class PartySearchTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.Insert(QStringLiteral("ZONES"), {{QStringLiteral("CD_ZONE"), QStringLiteral("N")},
                                             {QStringLiteral("DS_ZONE"), QStringLiteral("Norte Madrid")}});
        FDB.Insert(QStringLiteral("PAYMENT_FORMS"),
                   {{QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("P30")},
                    {QStringLiteral("DS_PAYMENT_FORM"), QStringLiteral("Contado 30% neto")}});
        FDB.AddAgent(QStringLiteral("AG1"), false);
        FDB.AddAgent(QStringLiteral("GR1"), true);
        FDB.Exec(QStringLiteral("UPDATE AGENTS SET DS_AGENT = 'Ana Ruiz' WHERE CD_AGENT = 'AG1'"));
        FDB.Exec(QStringLiteral("UPDATE AGENTS SET DS_AGENT = 'Grupo Sur' WHERE CD_AGENT = 'GR1'"));
        FDB.AddCustomer(QStringLiteral("ABC"),
                        {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Carpintería López")},
                         {QStringLiteral("CD_ZONE"), QStringLiteral("N")},
                         {QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("P30")},
                         {QStringLiteral("CD_AGENT"), QStringLiteral("AG1")}});
        FDB.AddCustomer(QStringLiteral("B_1"),
                        {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("ABC_DEF Smith")},
                         {QStringLiteral("CITY"), QStringLiteral("Field")}});
        FDB.AddCustomer(QStringLiteral("C3"));
        FDB.AddCustomer(QStringLiteral("D4"), {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("100% oak")},
                                               {QStringLiteral("CD_GROUP"), QStringLiteral("GR1")}});
        FCustomers = NewCustomersModel();
    }

    std::unique_ptr<TCustomersModel> NewCustomersModel() {
        return std::make_unique<TCustomersModel>(FDB.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
    }

    // The codes a search lists, and whether it read the kept texts.
    template <class TModel> QStringList Found(TModel& AModel, const QString& AText, bool& AFromTexts) {
        AModel.ExecuteSearch(AText);
        AFromTexts = AModel.List().SQLText().contains(QStringLiteral("SEARCH_TEXT"));
        QStringList codes;
        for (; !AModel.Eof(); AModel.Next())
            codes << AModel.List().Value(0).toString();
        return codes;
    }

    // Each search read from the kept texts, then, with the texts set aside, from the
    // expression itself: the same rows in the same order.
    template <class TModel>
    void ExpectSameAsExpression(TModel& AModel, const QString& ATable, const QStringList& ASearches) {
        QList<QStringList> kept;
        for (const QString& text : ASearches) {
            bool fromTexts = false;
            kept << Found(AModel, text, fromTexts);
            EXPECT_EQ(fromTexts, !text.isEmpty()) << qPrintable(text);
        }
        FDB.DB().ExecuteDirect(QStringLiteral("COMMENT ON TABLE %1_SEARCH IS NULL").arg(ATable));
        for (qsizetype i = 0; i < ASearches.size(); ++i) {
            bool fromTexts = true;
            EXPECT_EQ(Found(AModel, ASearches[i], fromTexts), kept[i]) << qPrintable(ASearches[i]);
            EXPECT_FALSE(fromTexts);
        }
        SynchronizePartySearchTexts(FDB.DB());
    }

    QStringList FoundCustomers(const QString& AText) {
        bool fromTexts = false;
        return Found(*FCustomers, AText, fromTexts);
    }

    qint64 KeptRows(const QString& ATable) {
        return FDB.Count(QStringLiteral("SELECT COUNT(*) FROM %1_SEARCH").arg(ATable));
    }

    PartiesDatabase FDB;
    std::unique_ptr<TCustomersModel> FCustomers;
};

TEST_F(PartySearchTextsTest, CustomerSearchesFindWhatTheExpressionFinds) {
    ExpectSameAsExpression(*FCustomers, QStringLiteral("CUSTOMERS"), CustomerSearches);
    // The table is not empty-handed: the joined words and cases find rows; "%" and "_" match
    // only themselves.
    const QList<std::pair<QString, QStringList>> expected{{QStringLiteral("madrid"), {"ABC"}},
                                                          {QStringLiteral("LÓPEZ carp"), {"ABC"}},
                                                          {QStringLiteral("lopez"), {}},
                                                          {QStringLiteral("30%"), {"ABC"}},
                                                          {QStringLiteral("100%"), {"D4"}},
                                                          {QStringLiteral("%"), {"ABC", "D4"}},
                                                          {QStringLiteral("abc_def"), {"B_1"}},
                                                          {QStringLiteral("smithfield"), {}},
                                                          {QStringLiteral("smith||||field"), {"B_1"}},
                                                          {QStringLiteral("ana ruiz"), {"ABC"}},
                                                          {QStringLiteral("grupo sur"), {"D4"}},
                                                          {QStringLiteral("_"), {"B_1"}}};
    for (const auto& [text, codes] : expected)
        EXPECT_EQ(FoundCustomers(text), codes) << qPrintable(text);
}

TEST_F(PartySearchTextsTest, EveryWriteKeepsTheTextsInStep) {
    // Lookup rows renamed, added after the party names them, and removed.
    FDB.Exec(QStringLiteral("UPDATE ZONES SET DS_ZONE = 'Sur Valencia' WHERE CD_ZONE = 'N'"));
    FDB.Exec(QStringLiteral("UPDATE AGENTS SET DS_AGENT = 'Eva Gil' WHERE CD_AGENT = 'AG1'"));
    FDB.AddCustomer(QStringLiteral("E5"), {{QStringLiteral("CD_ZONE"), QStringLiteral("X")}});
    FDB.Insert(QStringLiteral("ZONES"), {{QStringLiteral("CD_ZONE"), QStringLiteral("X")},
                                         {QStringLiteral("DS_ZONE"), QStringLiteral("Xàtiva")}});
    EXPECT_EQ(FoundCustomers(QStringLiteral("valencia")), QStringList{"ABC"});
    EXPECT_EQ(FoundCustomers(QStringLiteral("madrid")), QStringList{});
    EXPECT_EQ(FoundCustomers(QStringLiteral("eva")), QStringList{"ABC"});
    EXPECT_EQ(FoundCustomers(QStringLiteral("xàtiva")), QStringList{"E5"});
    ExpectSameAsExpression(*FCustomers, QStringLiteral("CUSTOMERS"), CustomerSearches);

    FDB.Exec(QStringLiteral("DELETE FROM ZONES WHERE CD_ZONE = 'X'"));
    EXPECT_EQ(FoundCustomers(QStringLiteral("xàtiva")), QStringList{});

    // The model's own writes: a new party, one renamed with a new name, one deleted.
    auto customer = std::make_unique<TCustomerOrm>(TDisplayFormats());
    customer->New();
    FCustomers->SetDefaultValues(*customer);
    customer->FCD_CUSTOMER->SetAsString(QStringLiteral("F7"));
    customer->FDS_CUSTOMER->SetAsString(QStringLiteral("Roble Norte"));
    FCustomers->Insert(*customer);
    EXPECT_EQ(FoundCustomers(QStringLiteral("roble")), QStringList{"F7"});
    auto old = FCustomers->LoadCustomer(QStringLiteral("E5"));
    auto renamed = FCustomers->LoadCustomer(QStringLiteral("E5"));
    renamed->Edit();
    renamed->FCD_CUSTOMER->SetAsString(QStringLiteral("E6"));
    renamed->FDS_CUSTOMER->SetAsString(QStringLiteral("Oak Works"));
    renamed->Post();
    FCustomers->Update(*renamed, *old);
    EXPECT_EQ(FoundCustomers(QStringLiteral("e6 oak")), QStringList{"E6"});
    EXPECT_EQ(FoundCustomers(QStringLiteral("e5")), QStringList{});
    FCustomers->Delete(*FCustomers->LoadCustomer(QStringLiteral("C3")));
    EXPECT_EQ(KeptRows(QStringLiteral("CUSTOMERS")),
              FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS")));
    ExpectSameAsExpression(*FCustomers, QStringLiteral("CUSTOMERS"), CustomerSearches);
}

TEST_F(PartySearchTextsTest, ARefusedWriteLeavesTheTextAsItWas) {
    FDB.AddSalesQuote(QStringLiteral("ABC"));
    EXPECT_ANY_THROW(FCustomers->Delete(*FCustomers->LoadCustomer(QStringLiteral("ABC"))));
    EXPECT_EQ(FoundCustomers(QStringLiteral("lópez")), QStringList{"ABC"});
    EXPECT_EQ(KeptRows(QStringLiteral("CUSTOMERS")), 4);
}

TEST_F(PartySearchTextsTest, TextsOfAnotherDefinitionAreSetAsideUntilRebuilt) {
    // The zone's description leaves the default search: the triggers still write it.
    FDB.Exec(QStringLiteral("UPDATE SEARCH_FIELDS SET USE_IN_SEARCH = 'N' WHERE CD_SEARCH = 'CUSTOMERS' "
                            "AND DS_FIELD = 'DS_ZONE'"));
    auto model = NewCustomersModel();
    bool fromTexts = true;
    EXPECT_EQ(Found(*model, QStringLiteral("norte"), fromTexts), QStringList{});
    EXPECT_FALSE(fromTexts);

    SynchronizePartySearchTexts(FDB.DB());
    EXPECT_EQ(Found(*model, QStringLiteral("norte"), fromTexts), QStringList{});
    EXPECT_TRUE(fromTexts);
    // No trigger of the zones is left to write texts of the old definition.
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                                       "'CUSTOMERS_SRCH_ZON'")),
              0);
    ExpectSameAsExpression(*model, QStringLiteral("CUSTOMERS"), CustomerSearches);

    // A rebuild that did not finish leaves the table unmarked, and so unread.
    FDB.DB().ExecuteDirect(QStringLiteral("COMMENT ON TABLE CUSTOMERS_SEARCH IS NULL"));
    EXPECT_EQ(Found(*model, QStringLiteral("lópez"), fromTexts), QStringList{"ABC"});
    EXPECT_FALSE(fromTexts);
}

TEST_F(PartySearchTextsTest, SupplierSearchesFindWhatTheExpressionFinds) {
    FDB.Insert(QStringLiteral("SUPPLIER_TYPES"),
               {{QStringLiteral("CD_SUPPLIER_TYPE"), QStringLiteral("T1")},
                {QStringLiteral("DS_SUPPLIER_TYPE"), QStringLiteral("Maderas")}});
    FDB.AddSupplier(QStringLiteral("S1"), {{QStringLiteral("DS_SUPPLIER"), QStringLiteral("Herrajes Díaz")},
                                           {QStringLiteral("CD_SUPPLIER_TYPE"), QStringLiteral("T1")},
                                           {QStringLiteral("CD_ZONE"), QStringLiteral("N")}});
    FDB.AddSupplier(QStringLiteral("S2"), {{QStringLiteral("DS_SUPPLIER"), QStringLiteral("Tableros 50%")}});
    FDB.Exec(QStringLiteral("UPDATE SUPPLIER_TYPES SET DS_SUPPLIER_TYPE = 'Maderas Finas' WHERE "
                            "CD_SUPPLIER_TYPE = 'T1'"));
    TSuppliersModel suppliers(FDB.DB(), TDisplayFormats(), true);
    bool fromTexts = false;
    EXPECT_EQ(Found(suppliers, QStringLiteral("finas díaz"), fromTexts), QStringList{"S1"});
    EXPECT_TRUE(fromTexts);
    ExpectSameAsExpression(suppliers, QStringLiteral("SUPPLIERS"),
                           {QStringLiteral("maderas"), QStringLiteral("DÍAZ"), QStringLiteral("50%"),
                            QStringLiteral("norte madrid"), QStringLiteral("s?"),
                            QStringLiteral("tableros|")});
}

TEST(PartySearchTextsOnOtherEngines, AreNeitherReadNorBuilt) {
    // No connection: any statement sent would fail.
    for (const TDBType type : {TDBType::dbtMSSQL, TDBType::dbtInterbase}) {
        TDBController db(type, TDBSubtype::dbstNone);
        TPartySearchTexts texts(db, DMCustomers::Definition());
        EXPECT_FALSE(texts.Supported());
        EXPECT_FALSE(texts.HoldValuesOf(QStringLiteral("UPPER( CLI.CD_CUSTOMER || '|' )")));
        EXPECT_NO_THROW(texts.Rebuild(QStringLiteral("UPPER( CLI.CD_CUSTOMER || '|' )")));
        EXPECT_NO_THROW(SynchronizePartySearchTexts(db));
    }
}

// The database the enterprise build makes, with the program's default searches.
TEST(PartySearchTextsOnTheBuiltDatabase, KeepTheTextsOfItsCustomers) {
    EnterpriseCopy db;
    RegisterMastersListQueries();
    if (db.Count(QStringLiteral("SELECT COUNT(*) FROM USERS WHERE CD_USER = 'DEFAULT'")) == 0)
        db.Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES ('DEFAULT')"));
    TToolsSearchsModel(db.DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
    db.Exec(QStringLiteral("INSERT INTO ZONES (CD_ZONE, DS_ZONE) VALUES ('ZT', 'Levante')"));
    TCustomersModel model(db.DB(), TDisplayFormats(), TLanguageLocation::es_ES, true);
    const auto add = [&](const char* code, const char* name) {
        TCustomerOrm customer{TDisplayFormats()};
        customer.New();
        model.SetDefaultValues(customer);
        customer.FCD_CUSTOMER->SetAsString(QLatin1String(code));
        customer.FDS_CUSTOMER->SetAsString(QString::fromUtf8(name));
        customer.Field(QStringLiteral("CD_ZONE")).SetAsString(QStringLiteral("ZT"));
        customer.Post();
        model.Insert(customer);
    };
    add("T1", "Tapicería Gómez");
    SynchronizePartySearchTexts(db.DB());
    add("T2", "Ebanistería Gómez");
    db.Exec(QStringLiteral("UPDATE ZONES SET DS_ZONE = 'Levante Sur' WHERE CD_ZONE = 'ZT'"));
    model.ExecuteSearch(QStringLiteral("GÓMEZ sur"));
    EXPECT_TRUE(model.List().SQLText().contains(QStringLiteral("SEARCH_TEXT")));
    QStringList codes;
    for (; !model.Eof(); model.Next())
        codes << model.List().Value(0).toString();
    EXPECT_EQ(codes, (QStringList{"T1", "T2"}));
}

} // namespace
