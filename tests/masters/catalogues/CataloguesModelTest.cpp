#include "CataloguesDatabase.h"
#include "Corvelan.Exceptions.h"
#include "IntlCatalogue.h"
#include "ModelCatalogue.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TCatalogueModel> NewModel(TCatalogue AId, TDBController& ADB) {
    const TDisplayFormats formats;
    switch (AId) {
    case TCatalogue::Categories:
        return std::make_unique<TCategoriesModel>(ADB, formats, true);
    case TCatalogue::ContractTypes:
        return std::make_unique<TContractTypesModel>(ADB, formats, true);
    case TCatalogue::Activities:
        return std::make_unique<TActivitiesModel>(ADB, formats, true);
    case TCatalogue::MeasureUnits:
        return std::make_unique<TMeasureUnitsModel>(ADB, formats, true);
    case TCatalogue::Routes:
        return std::make_unique<TRoutesModel>(ADB, formats, true);
    case TCatalogue::Zones:
        return std::make_unique<TZonesModel>(ADB, formats, true);
    case TCatalogue::CustomerTypes:
        return std::make_unique<TCustomerTypesModel>(ADB, formats, true);
    case TCatalogue::SupplierTypes:
        return std::make_unique<TSupplierTypesModel>(ADB, formats, true);
    case TCatalogue::AddressTypes:
        return std::make_unique<TAddressTypesModel>(ADB, formats, true);
    }
    return nullptr;
}

class CatalogueModelTest : public ::testing::TestWithParam<TCatalogue> {
protected:
    const TCatalogueMember& Member() const { return CatalogueMember(GetParam()); }

    void Open() {
        FModel = NewModel(GetParam(), FDB.DB());
        FModel->SetShowMessage([this](const QString& text) { FShown << text; });
    }
    QStringList Listed() {
        QStringList codes;
        for (FModel->Refresh(); !FModel->Eof(); FModel->Next())
            codes << FModel->GetCurrentRecord()->Field(Member().KeyField).AsString();
        return codes;
    }
    std::unique_ptr<TCustomOrm> Record(const QString& code, const QString& description) {
        auto record = FModel->NewRecord();
        record->New();
        record->Field(Member().KeyField).SetAsString(code);
        record->Field(Member().DescriptionField).SetAsString(description);
        record->Post();
        return record;
    }

    CataloguesDatabase FDB;
    std::unique_ptr<TCatalogueModel> FModel;
    QStringList FShown;
};

TEST_P(CatalogueModelTest, RecordHasTheMembersColumnsAndWidths) {
    Open();
    const auto record = FModel->NewRecord();
    const auto& catalogue = dynamic_cast<const TCodeCatalogueOrm&>(*record);
    EXPECT_EQ(&catalogue.Member(), &Member());
    EXPECT_EQ(catalogue.FCode->FieldName(), Member().KeyField);
    EXPECT_EQ(catalogue.FCode->Size(), Member().KeyWidth);
    EXPECT_EQ(catalogue.FDescription->Size(), Member().DescriptionWidth);
    EXPECT_EQ(catalogue.FDescription->Required(), Member().DescriptionRequired);
}

TEST_P(CatalogueModelTest, InsertChangeOfCodeAndDeleteRoundTrip) {
    Open();
    EXPECT_TRUE(FModel->TableIsEmpty());
    auto first = Record(QStringLiteral("R1"), QStringLiteral("NORTH"));
    FModel->Insert(*first);
    FModel->Insert(*Record(QStringLiteral("A1"), QStringLiteral("SOUTH")));
    FModel->ExecuteSearch(QString());
    EXPECT_EQ(Listed(), (QStringList{"A1", "R1"}));

    auto changed = Record(QStringLiteral("R2"), QStringLiteral("NORTH EAST"));
    // Only over the row as it was read: the record inserted is no read row.
    EXPECT_THROW(FModel->Update(*changed, *first), EcvModelUpdateImpossible);
    FModel->Update(*changed, *FModel->FindRecord(QStringLiteral("R1")));
    FModel->ExecuteSearch(QString());
    EXPECT_EQ(Listed(), (QStringList{"A1", "R2"}));
    EXPECT_EQ(FDB.Count(Member(), QStringLiteral("R1")), 0);

    FModel->Delete(*changed);
    FModel->ExecuteSearch(QString());
    EXPECT_EQ(Listed(), QStringList{"A1"});
}

TEST_P(CatalogueModelTest, DuplicateAndWritesOutsideTheCurrentResultAreRefused) {
    FDB.Add(Member(), QStringLiteral("R1"), QStringLiteral("NORTH"));
    FDB.Add(Member(), QStringLiteral("Z9"), QStringLiteral("SOUTH"));
    Open();
    EXPECT_THROW(FModel->Insert(*Record(QStringLiteral("R1"), QStringLiteral("AGAIN"))),
                 EcvModelInsertImpossible);
    EXPECT_EQ(FDB.Count(Member(), QStringLiteral("R1")), 1);

    // R1 is in the table but not in the current result.
    FModel->ExecuteSearch(QStringLiteral("SOUTH"));
    const auto r1 = Record(QStringLiteral("R1"), QStringLiteral("NORTH"));
    EXPECT_THROW(FModel->Update(*Record(QStringLiteral("R1"), QStringLiteral("CHANGED")), *r1),
                 EcvModelRecordNotFound);
    EXPECT_THROW(FModel->Delete(*r1), EcvModelRecordNotFound);
    EXPECT_EQ(FDB.Count(Member(), QStringLiteral("R1")), 1);
    EXPECT_FALSE(FModel->TableIsEmpty());

    // A code that no other row takes, then correct and accepted again.
    FModel->ExecuteSearch(QString());
    const auto z9 = FModel->FindRecord(QStringLiteral("Z9"));
    EXPECT_THROW(FModel->Update(*Record(QStringLiteral("R1"), QStringLiteral("SOUTH")), *z9),
                 EcvModelUpdateImpossible);
    FModel->ExecuteSearch(QString());
    FModel->Update(*Record(QStringLiteral("Z8"), QStringLiteral("SOUTH")), *z9);
    EXPECT_EQ(FDB.Count(Member(), QStringLiteral("Z8")), 1);
}

TEST_P(CatalogueModelTest, ReferencesAreAskedInTheMembersOrder) {
    FDB.Add(Member(), QStringLiteral("U1"), QStringLiteral("USED"));
    FDB.Add(Member(), QStringLiteral("F1"), QStringLiteral("FREE"));
    for (const QString& table : Member().References)
        FDB.Refer(Member(), table, QStringLiteral("U1"));
    FDB.Refer(Member(), Member().References.last(), QStringLiteral("L1"));
    Open();
    EXPECT_TRUE(FModel->IsReferenced(QStringLiteral("U1")));
    EXPECT_EQ(FModel->DBIntegrity()->LastTableName(), Member().References.first());
    EXPECT_TRUE(FModel->IsReferenced(QStringLiteral("L1")));
    EXPECT_EQ(FModel->DBIntegrity()->LastTableName(), Member().References.last());
    EXPECT_FALSE(FModel->IsReferenced(QStringLiteral("F1")));
    EXPECT_TRUE(FModel->CodeExists(QStringLiteral("F1"), QString()));
    EXPECT_FALSE(FModel->CodeExists(QStringLiteral("f1"), QStringLiteral("F1")));
    EXPECT_FALSE(FModel->CodeExists(QStringLiteral("N1"), QString()));
}

TEST_P(CatalogueModelTest, CodesTakeLettersDigitsAndFourSigns) {
    Open();
    auto record = FModel->NewRecord();
    record->New();
    for (const QString code : {"A-1", "B_2", "C.3", "D 4", ""}) {
        record->Field(Member().KeyField).SetAsString(code);
        EXPECT_TRUE(FModel->BusinessRulesValidate(*record)) << code.toStdString();
    }
    EXPECT_TRUE(FShown.isEmpty());
    for (const QString code : {"Ñ1", "#1", "A/1"}) {
        FShown.clear();
        record->Field(Member().KeyField).SetAsString(code);
        EXPECT_FALSE(FModel->BusinessRulesValidate(*record)) << code.toStdString();
        const QString bad = code.startsWith(u'A') ? QStringLiteral("/") : code.left(1);
        EXPECT_EQ(FShown, QStringList{QStringLiteral("Code contains invalid character: ") + bad});
    }
}

TEST_P(CatalogueModelTest, SearchesCodeAndDescriptionTogetherWithBoundPatterns) {
    FDB.Add(Member(), QStringLiteral("R1"), QStringLiteral("NORTH"));
    FDB.Add(Member(), QStringLiteral("B2"), QStringLiteral("O'REILLY"));
    FDB.Add(Member(), QStringLiteral("A3"), QStringLiteral("North west"));
    Open();
    EXPECT_EQ(Listed(), (QStringList{"A3", "B2", "R1"}));
    FModel->ExecuteSearch(QStringLiteral("o'r"));
    EXPECT_EQ(Listed(), QStringList{"B2"});
    for (const QString text : {"north r1", "R1 North", "R1|NORTH"}) {
        FModel->ExecuteSearch(text);
        EXPECT_EQ(Listed(), QStringList{"R1"}) << text.toStdString();
    }
    // A typed "*" or "?" is a character like any other.
    FModel->ExecuteSearch(QStringLiteral("*R1|N?RTH*"));
    EXPECT_EQ(Listed(), QStringList{});
    FModel->ExecuteSearch(QStringLiteral("west"));
    // Only the categories ignore the case of the stored text.
    EXPECT_EQ(Listed(), Member().SearchIgnoresCase ? QStringList{"A3"} : QStringList{});
    for (const QString text : {"", "   "}) {
        FModel->ExecuteSearch(text);
        EXPECT_EQ(Listed(), (QStringList{"A3", "B2", "R1"}));
    }
    EXPECT_TRUE(FShown.isEmpty());
    FModel->ExecuteSearch(QStringLiteral("a b c d e f"));
    EXPECT_EQ(FShown, QStringList{QStringLiteral("Too many words in the text to search!")});
    EXPECT_EQ(Listed(), (QStringList{"A3", "B2", "R1"}));
}

TEST_P(CatalogueModelTest, ReportsUseTheMembersReportName) {
    FDB.Add(Member(), QStringLiteral("R1"), QStringLiteral("NORTH"));
    Open();
    FModel->InitializeReports();
    ASSERT_EQ(FModel->ReportDataSets().size(), 1u);
    // Seen under the localized table name; contract types have none for their report name.
    const QString name = FModel->ReportDataSets().front()->UserName;
    EXPECT_EQ(name, FModel->GetLocalizedTableName(Member().ReportName));
    if (GetParam() == TCatalogue::ContractTypes) {
        EXPECT_EQ(name, QStringLiteral("CONTRACT_TYES"));
    }
    if (GetParam() == TCatalogue::Routes) {
        EXPECT_EQ(name, QStringLiteral("Routes"));
    }
    FModel->FinalizeReports();
    EXPECT_TRUE(FModel->ReportDataSets().empty());
}

TEST_P(CatalogueModelTest, LabelsFollowTheLanguage) {
    for (const TLanguageLocation lang : {TLanguageLocation::es_MX, TLanguageLocation::es_AR}) {
        const TIntlCatalogue texts(Member(), lang);
        EXPECT_EQ(texts.LabelCode, GetParam() == TCatalogue::CustomerTypes ? QStringLiteral("Codigo")
                                                                           : QStringLiteral("Código"));
        EXPECT_EQ(texts.LabelDescription, QStringLiteral("Descripción"));
    }
    for (const TLanguageLocation lang :
         {TLanguageLocation::en_GB, TLanguageLocation::pt_BR, TLanguageLocation::ca_ES}) {
        const TIntlCatalogue texts(Member(), lang);
        EXPECT_EQ(texts.LabelCode, QStringLiteral("Code"));
        EXPECT_EQ(texts.LabelDescription, QStringLiteral("Description"));
    }
}

INSTANTIATE_TEST_SUITE_P(AllNine, CatalogueModelTest,
                         ::testing::Values(TCatalogue::Categories, TCatalogue::ContractTypes,
                                           TCatalogue::Activities, TCatalogue::MeasureUnits,
                                           TCatalogue::Routes, TCatalogue::Zones, TCatalogue::CustomerTypes,
                                           TCatalogue::SupplierTypes, TCatalogue::AddressTypes),
                         [](const auto& info) { return CatalogueMember(info.param).Name.toStdString(); });

TEST(CatalogueRouteTest, RouteHeldOnlyByAnInvoiceHeaderPassesTheCheckButIsNotDeleted) {
    CataloguesDatabase db;
    const TCatalogueMember& routes = CatalogueMember(TCatalogue::Routes);
    db.Add(routes, QStringLiteral("R1"), QStringLiteral("NORTH"));
    db.Refer(routes, QStringLiteral("INVOICES_SLS"), QStringLiteral("R1"));
    TRoutesModel model(db.DB(), TDisplayFormats(), true);
    EXPECT_FALSE(model.IsReferenced(QStringLiteral("R1")));
    model.ExecuteSearch(QString());
    ASSERT_FALSE(model.Eof());
    const std::unique_ptr<TRouteOrm> route = model.GetCurrent();
    EXPECT_THROW(model.Delete(*route), EcvModelDeleteImpossible);
    EXPECT_EQ(db.Count(routes, QStringLiteral("R1")), 1);
    const auto copy = route->Clone();
    EXPECT_EQ(copy->FCode->AsString(), QStringLiteral("R1"));
    EXPECT_EQ(copy->FDescription->AsString(), QStringLiteral("NORTH"));
}

TEST(CatalogueRouteTest, ZoneUsedByACustomerAndASupplierNamesCustomers) {
    CataloguesDatabase db;
    const TCatalogueMember& zones = CatalogueMember(TCatalogue::Zones);
    db.Add(zones, QStringLiteral("Z1"), QStringLiteral("CENTRE"));
    db.Refer(zones, QStringLiteral("SUPPLIERS"), QStringLiteral("Z1"));
    db.Refer(zones, QStringLiteral("CUSTOMERS"), QStringLiteral("Z1"));
    TZonesModel model(db.DB(), TDisplayFormats(), true);
    EXPECT_TRUE(model.IsReferenced(QStringLiteral("Z1")));
    EXPECT_EQ(model.DBIntegrity()->LastTableName(), QStringLiteral("CUSTOMERS"));
}

} // namespace
