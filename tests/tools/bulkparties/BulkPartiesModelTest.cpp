#include "BulkPartiesDatabase.h"
#include "Corvelan.Exceptions.h"
#include "DMBulkParties.h"
#include "ModelBulkParties.h"
#include "ModelCustomers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Stops a pass at the step naming that row, as the user's Cancel would.
class TCancelAt : public TCancellableProgress {
public:
    explicit TCancelAt(QString ARow) : FRow(std::move(ARow)) {}
    void SetMax(int) override {}
    void StepUp(const QString& ACurrent) override { FCancelled = FCancelled || ACurrent == FRow; }
    bool CancelRequested() const override { return FCancelled; }

private:
    QString FRow;
    bool FCancelled = false;
};

struct TCriteria {
    QString Name;
    QString Value;
    bool Negated = false;
};

class BulkPartiesModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FCustomers = std::make_unique<TBulkCustomersModel>(FDB.DB(), TDisplayFormats(), true);
        FSuppliers = std::make_unique<TBulkSuppliersModel>(FDB.DB(), TDisplayFormats(), true);
    }

    // Searches with the given criteria (NOT_<name> "Y" when negated) and answers the codes listed.
    QStringList Search(TBulkPartiesModel& AModel, const QList<TCriteria>& ACriteria,
                       const QString& AOrderBy = {}) {
        TBulkPartyRecord criteria(TDisplayFormats(), AModel.Def().SearchColumns);
        criteria.New();
        for (const TCriteria& criterion : ACriteria) {
            criteria.Field(criterion.Name).SetAsString(criterion.Value);
            if (criterion.Negated) criteria.Field(QStringLiteral("NOT_") + criterion.Name).SetAsString("Y");
        }
        criteria.Post();
        AModel.ClearResults();
        FCount = -1;
        AModel.ExecuteSearch(criteria, FMemo, AOrderBy, FCount);
        return Codes(AModel);
    }

    static QStringList Codes(const TBulkPartiesModel& AModel) {
        QStringList codes;
        const int key = AModel.ColumnOf(AModel.Def().KeyField);
        for (int row = 0; row < AModel.Table().RowCount(); ++row)
            codes << AModel.Table().Text(row, key);
        return codes;
    }

    static QStringList Column(const TBulkPartiesModel& AModel, const QString& AName) {
        QStringList values;
        for (int row = 0; row < AModel.Table().RowCount(); ++row)
            values << AModel.Table().Text(row, AModel.ColumnOf(AName));
        return values;
    }

    // Only the first rows stay listed.
    static void KeepFirst(TBulkPartiesModel& AModel, int ARows) {
        AModel.GoFirst();
        for (int i = 0; i < ARows; ++i)
            AModel.Next();
        while (!AModel.Eof())
            AModel.RemoveCurrent();
    }

    // Every listed row with that column set, through the row records as the screens write.
    static void SetEvery(TBulkPartiesModel& AModel, const QString& AColumn, const QString& AValue) {
        for (AModel.GoFirst(); !AModel.Eof(); AModel.Next()) {
            auto row = AModel.GetCurrentRow();
            row->Edit();
            if (AValue.isEmpty())
                row->Field(AColumn).Clear();
            else
                row->Field(AColumn).SetAsString(AValue);
            row->Field(QStringLiteral("WAS_MODIFIED")).SetAsString("Y");
            row->Post();
            AModel.UpdateCurrent(*row);
        }
    }

    BulkPartiesDatabase FDB;
    std::unique_ptr<TBulkCustomersModel> FCustomers;
    std::unique_ptr<TBulkSuppliersModel> FSuppliers;
    QStringList FMemo;
    int FCount = -1;
};

} // namespace

TEST(BulkPartyRecords, DeclareTheirColumnsInOrderAndCutLongValues) {
    TBulkCustomerOrm customer{TDisplayFormats()};
    customer.New();
    customer.Field(QStringLiteral("CD_CUSTOMER")).SetAsString(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    customer.Field(QStringLiteral("DS_CUSTOMER")).SetAsString(QStringLiteral("Name"));
    customer.Field(QStringLiteral("ORIGINAL_CODE")).SetAsString(TBulkPartiesModel::TakenCodeMarker);
    customer.Post();
    EXPECT_EQ(customer.Field(QStringLiteral("CD_CUSTOMER")).AsString(), QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(TBulkPartiesModel::TakenCodeMarker, QStringLiteral("{0EDCAC9E-B700-416"));
    const auto clone = customer.Clone();
    EXPECT_EQ(clone->Field(QStringLiteral("CD_CUSTOMER")).AsString(), QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(clone->Field(QStringLiteral("ORIGINAL_CODE")).AsString(), TBulkPartiesModel::TakenCodeMarker);
    EXPECT_TRUE(clone->Field(QStringLiteral("HIS_CODE")).IsNull());

    // The supplier rows list code, name, his code in that order and carry no group.
    TBulkSupplierOrm supplier{TDisplayFormats()};
    EXPECT_EQ(supplier.DataSet().FieldCount(), 15);
    EXPECT_EQ(supplier.DataSet().Field(1).FieldName(), QStringLiteral("CD_SUPPLIER"));
    EXPECT_EQ(supplier.DataSet().Field(3).FieldName(), QStringLiteral("HIS_CODE"));
    EXPECT_EQ(supplier.FindField(QStringLiteral("CD_GROUP")), nullptr);
    TBulkSupplierSearchOrm search{TDisplayFormats()};
    EXPECT_NE(search.FindField(QStringLiteral("NOT_CUSTOMER_TYPE")), nullptr);
    EXPECT_EQ(search.DataSet().FieldCount(), 25);
    EXPECT_EQ(TBulkCustomerSearchOrm(TDisplayFormats()).DataSet().FieldCount(), 24);
}

TEST_F(BulkPartiesModelTest, SearchesActivePartiesWithBoundCriteria) {
    struct TCase {
        const char* Label;
        QList<TCriteria> Criteria;
        int Expected;
    };
    const TCase cases[] = {
        {"code pattern", {{"CD_CUSTOMER", "B*"}}, 20},
        {"code pattern negated", {{"CD_CUSTOMER", "B*", true}}, 39},
        {"one-character wildcard", {{"CD_CUSTOMER", "A00?"}}, 9},
        {"name with a quote", {{"DS_CUSTOMER", "D'Arc*"}}, 1},
        {"contact before M as text", {{"DS_CONTACT", "<M"}}, 38},
        {"fiscal id before G", {{"ID_FISCAL", "<G"}}, 25},
        {"fiscal id after X as text", {{"ID_FISCAL", ">X"}}, 29},
        {"his code equal", {{"HIS_CODE", "H-C003"}}, 1},
        {"negation flag other than Y", {{"CD_CUSTOMER", "B*"}, {"NOT_CD_CUSTOMER", "y"}}, 20},
        {"two criteria joined by AND", {{"CD_CUSTOMER", "A*"}, {"DS_CONTACT", "Ana"}}, 30},
        {"nothing", {}, 59},
    };
    for (const TCase& c : cases) {
        const QStringList codes = Search(*FCustomers, c.Criteria);
        EXPECT_EQ(codes.size(), c.Expected) << c.Label;
        EXPECT_EQ(FCount, c.Expected) << c.Label;
        // The inactive customer is never listed.
        EXPECT_FALSE(codes.contains(QStringLiteral("X001"))) << c.Label;
    }
    Search(*FCustomers, {{"DS_CUSTOMER", "D'Arc*"}});
    EXPECT_EQ(Codes(*FCustomers), QStringList{QStringLiteral("D001")});
    EXPECT_TRUE(FMemo.join('\n').contains(QStringLiteral("DS_CUSTOMER LIKE CAST('D''Arc%'")))
        << FMemo.join('\n').toStdString();
    EXPECT_TRUE(FMemo.join('\n').contains(QStringLiteral("WHERE (ACTIVE = 'Y')")));
}

TEST_F(BulkPartiesModelTest, AFoundRowIsUnmodifiedUntilAWatchedColumnIsWritten) {
    Search(*FCustomers, {{"CD_CUSTOMER", "C*"}}, QStringLiteral("DS_CUSTOMER"));
    ASSERT_EQ(FCount, 8);
    EXPECT_EQ(Column(*FCustomers, "CHECK_MARK"), QStringList(8, "N"));
    EXPECT_EQ(Column(*FCustomers, "WAS_MODIFIED"), QStringList(8, "N"));
    EXPECT_EQ(Column(*FCustomers, "EXISTS_PREVIOUSLY"), QStringList(8, "Y"));
    EXPECT_EQ(Column(*FCustomers, "CD_GROUP"), QStringList(8, "G1"));
    EXPECT_FALSE(FCustomers->HasBeenChangedAnything());

    TMemTable& table = FCustomers->Table();
    table.SetValue(0, FCustomers->ColumnOf("CHECK_MARK"), QStringLiteral("Y"));
    EXPECT_EQ(table.Text(0, FCustomers->ColumnOf("WAS_MODIFIED")), QStringLiteral("N"));
    EXPECT_FALSE(FCustomers->HasBeenChangedAnything());
    table.SetValue(1, FCustomers->ColumnOf("DS_CUSTOMER"), QStringLiteral("Renamed"));
    EXPECT_EQ(table.Text(1, FCustomers->ColumnOf("WAS_MODIFIED")), QStringLiteral("Y"));
    EXPECT_TRUE(FCustomers->HasBeenChangedAnything());

    // A row written back keeps the record's flag, although watched columns came first.
    FCustomers->SetHasBeenChangedAnything(false);
    FCustomers->GoFirst();
    FCustomers->Next();
    FCustomers->Next();
    auto row = FCustomers->GetCurrent();
    row->Edit();
    row->Field(QStringLiteral("DS_CONTACT")).SetAsString(QStringLiteral("Other"));
    row->Post();
    FCustomers->UpdateCurrent(*row);
    EXPECT_EQ(table.Text(2, FCustomers->ColumnOf("WAS_MODIFIED")), QStringLiteral("N"));
    EXPECT_TRUE(FCustomers->HasBeenChangedAnything());

    // A row without its required name is refused and left as it was.
    EXPECT_THROW(table.SetValue(2, FCustomers->ColumnOf("DS_CUSTOMER"), TMemValue()), Exception);
    EXPECT_EQ(table.Text(2, FCustomers->ColumnOf("DS_CUSTOMER")), QStringLiteral("Gamma 3"));

    for (FCustomers->GoFirst(); !FCustomers->Eof();)
        FCustomers->RemoveCurrent();
    EXPECT_TRUE(FCustomers->TableIsEmpty());
}

TEST_F(BulkPartiesModelTest, SuppliersMatchTheirTypeAndListNoZone) {
    EXPECT_EQ(Search(*FSuppliers, {{"CD_CUSTOMER_TYPE", "T1"}, {"CD_SUPPLIER", "S01*"}}).size(), 10);
    EXPECT_TRUE(FMemo.join('\n').contains(QStringLiteral("CD_SUPPLIER_TYPE LIKE")));
    EXPECT_EQ(Search(*FSuppliers, {{"CD_CUSTOMER_TYPE", "T1"}, {"NOT_CUSTOMER_TYPE", "Y"}}).size(), 0);
    // The negation flags of his code, fiscal id and contact add nothing.
    EXPECT_EQ(Search(*FSuppliers, {{"DS_CONTACT", "Eva"}, {"NOT_DS_CONTACT", "Y"}}).size(), 20);
    EXPECT_EQ(Column(*FSuppliers, "CD_CUSTOMER_TYPE"), QStringList(20, "T1"));
    EXPECT_EQ(Column(*FSuppliers, "CD_ZONE"), QStringList(20, ""));
    EXPECT_EQ(Column(*FSuppliers, "CD_ROUTE"), QStringList(20, "R1"));
    EXPECT_TRUE(FSuppliers->ExistsCD_SUPPLIER(QStringLiteral("S001  ")));
    EXPECT_FALSE(FSuppliers->ExistsCD_SUPPLIER(QStringLiteral("S999")));
    EXPECT_TRUE(FSuppliers->ExistsInCatalogue(QStringLiteral("CD_ROUTE"), QStringLiteral("R2")));
    EXPECT_FALSE(FSuppliers->ExistsInCatalogue(QStringLiteral("CD_ROUTE"), QStringLiteral("QQQ")));
    EXPECT_FALSE(FSuppliers->ExistsInCatalogue(QStringLiteral("CD_CUSTOMER_TYPE"), QStringLiteral("T9")));
    EXPECT_TRUE(FSuppliers->ExistsInCatalogue(QStringLiteral("CD_AGENT"), QStringLiteral("AG2")));
    EXPECT_THROW(Search(*FSuppliers, {{"CD_SUPPLIER", "S*"}}, QStringLiteral("CD_ZONE; DROP")), Exception);
}

TEST_F(BulkPartiesModelTest, NewCodesComeFromTheTemplate) {
    FDB.AddCustomer(QStringLiteral("AB12"), {{QStringLiteral("ACTIVE"), QStringLiteral("Y")},
                                             {QStringLiteral("DS_CUSTOMER"), QStringLiteral("Template")}});
    Search(*FCustomers, {{"CD_CUSTOMER", "AB12"}});
    EXPECT_EQ(FCustomers->CopyToNewCodes(QStringLiteral("??9")), TTemplateCheck::Valid);
    EXPECT_EQ(Codes(*FCustomers), QStringList{QStringLiteral("AB92")});
    EXPECT_EQ(Column(*FCustomers, "ORIGINAL_CODE"), QStringList{QStringLiteral("AB12")});
    EXPECT_EQ(Column(*FCustomers, "EXISTS_PREVIOUSLY"), QStringList{QStringLiteral("N")});
    EXPECT_EQ(Column(*FCustomers, "WAS_MODIFIED"), QStringList{QStringLiteral("Y")});

    const struct {
        const char* Template;
        TTemplateCheck Check;
    } refused[] = {{"???????????????", TTemplateCheck::NotSpecified},
                   {"", TTemplateCheck::Empty},
                   {"A B", TTemplateCheck::HasBlank},
                   {"ABCDEFGHIJKLMNOP", TTemplateCheck::NotValid}};
    for (const auto& r : refused) {
        EXPECT_EQ(FCustomers->CopyToNewCodes(QLatin1String(r.Template)), r.Check) << r.Template;
        EXPECT_EQ(Codes(*FCustomers), QStringList{QStringLiteral("AB92")}) << r.Template;
    }

    // B001 -> A001, taken: marked existing, flag left as it was.
    Search(*FCustomers, {{"CD_CUSTOMER", "B00?"}}, QStringLiteral("CD_CUSTOMER"));
    FCustomers->Table().SetValue(1, FCustomers->ColumnOf("DS_CUSTOMER"), QStringLiteral("Changed"));
    FDB.Exec(QStringLiteral("DELETE FROM CUSTOMERS WHERE CD_CUSTOMER = 'A003'"));
    EXPECT_EQ(FCustomers->CopyToNewCodes(QStringLiteral("A")), TTemplateCheck::Valid);
    EXPECT_EQ(Codes(*FCustomers).mid(0, 3), QStringList({"A001", "A002", "A003"}));
    EXPECT_EQ(Column(*FCustomers, "EXISTS_PREVIOUSLY").mid(0, 3), QStringList({"Y", "Y", "N"}));
    EXPECT_EQ(Column(*FCustomers, "WAS_MODIFIED").mid(0, 3), QStringList({"N", "Y", "Y"}));
    EXPECT_EQ(Column(*FCustomers, "ORIGINAL_CODE").mid(0, 3),
              QStringList({TBulkPartiesModel::TakenCodeMarker, TBulkPartiesModel::TakenCodeMarker, "B003"}));
    // Inner blanks stay, the ends are trimmed.
    Search(*FCustomers, {{"CD_CUSTOMER", "C001"}});
    FCustomers->CopyToNewCodes(QStringLiteral("?????????Z"));
    EXPECT_EQ(Codes(*FCustomers), QStringList{QStringLiteral("C001     Z")});
}

TEST_F(BulkPartiesModelTest, ClearingTheAgentWritesOnlyTheAgent) {
    Search(*FCustomers, {{"CD_CUSTOMER", "A*"}});
    ASSERT_EQ(FCount, 30);
    const QVariantMap before = FDB.CustomerRow(QStringLiteral("A007"));
    SetEvery(*FCustomers, QStringLiteral("CD_AGENT"), QString());
    const TBulkPartySavePlan plan = FCustomers->PlanSave();
    EXPECT_EQ(plan.Updates, 30);
    EXPECT_EQ(plan.Inserts, 0);
    ASSERT_TRUE(FCustomers->SaveChanges(TLanguageLocation::en_GB, nullptr).Saved);
    EXPECT_FALSE(FCustomers->HasBeenChangedAnything());
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE CD_AGENT IS NULL")), 30);
    QVariantMap expected = before;
    expected[QStringLiteral("CD_AGENT")] = QString();
    EXPECT_EQ(FDB.CustomerRow(QStringLiteral("A007")), expected);
    EXPECT_EQ(FDB.Customer(QStringLiteral("B001"), QStringLiteral("CD_AGENT")), QStringLiteral("AG1"));
    // The list keeps its flags; saving again stores the same.
    EXPECT_EQ(Column(*FCustomers, "WAS_MODIFIED"), QStringList(30, "Y"));
    ASSERT_TRUE(FCustomers->SaveChanges(TLanguageLocation::en_GB, nullptr).Saved);
    EXPECT_EQ(FDB.CustomerRow(QStringLiteral("A007")), expected);
}

TEST_F(BulkPartiesModelTest, ARowAnotherUserSavedMeanwhileIsLeftOutAndNamed) {
    Search(*FCustomers, {{"CD_CUSTOMER", "A00?"}}, QStringLiteral("CD_CUSTOMER"));
    ASSERT_EQ(FCount, 9);
    SetEvery(*FCustomers, QStringLiteral("CD_AGENT"), QString());
    // Another user saves A003's contact on the customer screen, and deletes A005.
    const std::unique_ptr<TDBController> other = FDB.NewController();
    TCustomersModel screen(*other, TDisplayFormats(), TLanguageLocation::en_GB, true);
    auto read = screen.GetCurrent(QStringLiteral("A003"));
    auto edited = read->Clone();
    edited->Edit();
    edited->Field(QStringLiteral("DS_CONTACT")).SetAsString(QStringLiteral("Contact of the other user"));
    edited->Post();
    screen.Update(*edited, *read);
    FDB.Exec(QStringLiteral("DELETE FROM CUSTOMERS WHERE CD_CUSTOMER = 'A005'"));

    const TBulkPartySaveResult result = FCustomers->SaveChanges(TLanguageLocation::en_GB, nullptr);
    ASSERT_TRUE(result.Saved);
    EXPECT_EQ(result.ChangedMeanwhile, QStringList({"A003", "A005"}));
    EXPECT_EQ(FDB.Customer(QStringLiteral("A003"), QStringLiteral("DS_CONTACT")),
              QStringLiteral("Contact of the other user"));
    EXPECT_EQ(FDB.Customer(QStringLiteral("A003"), QStringLiteral("CD_AGENT")), QStringLiteral("AG1"));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE CD_CUSTOMER = 'A005'")), 0);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE CD_AGENT IS NULL")), 7);
    // The rows written compare with what they wrote; the one left out, still with its old version.
    const TBulkPartySaveResult again = FCustomers->SaveChanges(TLanguageLocation::en_GB, nullptr);
    EXPECT_EQ(again.ChangedMeanwhile, QStringList({"A003", "A005"}));
    // A customer the list never read, under a new code another user took meanwhile.
    Search(*FCustomers, {{"CD_CUSTOMER", "C001"}});
    FCustomers->Table().SetValue(0, FCustomers->ColumnOf("CD_CUSTOMER"), QStringLiteral("A003"));
    EXPECT_EQ(FCustomers->SaveChanges(TLanguageLocation::en_GB, nullptr).ChangedMeanwhile,
              QStringList{QStringLiteral("A003")});
    EXPECT_EQ(FDB.Customer(QStringLiteral("A003"), QStringLiteral("DS_CUSTOMER")), QStringLiteral("Alpha 3"));
}

// Neither the list's order nor the codes' order is the table's: the save writes in the
// table's, which the engine then changes page by page.
TEST_F(BulkPartiesModelTest, ASaveWritesTheListedPartiesInTheTablesOwnOrder) {
    // Stored in the order P3, P1, P4, P2; listed by name as P4, P3, P2, P1.
    const QList<std::pair<const char*, const char*>> stored{
        {"P3", "Pi b"}, {"P1", "Pi d"}, {"P4", "Pi a"}, {"P2", "Pi c"}};
    for (const auto& [code, name] : stored)
        FDB.AddCustomer(QLatin1String(code), {{QStringLiteral("DS_CUSTOMER"), QLatin1String(name)},
                                              {QStringLiteral("ACTIVE"), QStringLiteral("Y")}});
    FDB.Exec(QStringLiteral("CREATE TABLE WRITTEN_ORDER (N INTEGER, CODE VARCHAR(15))"));
    FDB.Exec(QStringLiteral("CREATE SEQUENCE WRITTEN_SEQUENCE"));
    FDB.Exec(QStringLiteral("CREATE TRIGGER WRITTEN_TELLS FOR CUSTOMERS BEFORE UPDATE AS BEGIN "
                            "INSERT INTO WRITTEN_ORDER VALUES (NEXT VALUE FOR WRITTEN_SEQUENCE, "
                            "NEW.CD_CUSTOMER); END"));
    ASSERT_EQ(Search(*FCustomers, {{"CD_CUSTOMER", "P*"}}, QStringLiteral("DS_CUSTOMER")),
              QStringList({"P4", "P3", "P2", "P1"}));
    SetEvery(*FCustomers, QStringLiteral("DS_CONTACT"), QStringLiteral("Pilar"));
    ASSERT_TRUE(FCustomers->SaveChanges(TLanguageLocation::en_GB, nullptr).Saved);
    QStringList written;
    auto order = FDB.DB().GetQuery({QStringLiteral("SELECT CODE FROM WRITTEN_ORDER ORDER BY N")});
    for (order->Open(); !order->Eof(); order->Next())
        written << order->AsString(QStringLiteral("CODE")).trimmed();
    EXPECT_EQ(written, QStringList({"P3", "P1", "P4", "P2"}));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE DS_CONTACT = 'Pilar'")), 4);
}

TEST_F(BulkPartiesModelTest, CopiedCustomersAreFullCopiesWithoutSubaccountOrSecrets) {
    Search(*FCustomers, {{"CD_CUSTOMER", "C00?"}}, QStringLiteral("CD_CUSTOMER"));
    ASSERT_EQ(FCount, 8);
    // C001 -> D001 is taken; the others become D002..D008.
    ASSERT_EQ(FCustomers->CopyToNewCodes(QStringLiteral("D")), TTemplateCheck::Valid);
    FCustomers->Table().SetValue(2, FCustomers->ColumnOf("DS_CONTACT"), QStringLiteral("New contact"));
    const TBulkPartySavePlan plan = FCustomers->PlanSave();
    EXPECT_EQ(plan.Inserts, 7);
    EXPECT_EQ(plan.Updates, 0);
    EXPECT_EQ(plan.Skipped, 1);
    const QVariantMap taken = FDB.CustomerRow(QStringLiteral("D001"));
    ASSERT_TRUE(FCustomers->SaveChanges(TLanguageLocation::en_GB, nullptr).Saved);
    EXPECT_EQ(FDB.CustomerRow(QStringLiteral("D001")), taken);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS")), 67);

    QVariantMap expected = FDB.CustomerRow(QStringLiteral("C003"));
    for (const char* column : {"ACCOUNTING", "THE_PASSWORD", "NEW_PASSWORD"})
        expected[QLatin1String(column)] = QString();
    expected[QStringLiteral("CD_CUSTOMER")] = QStringLiteral("D003");
    expected[QStringLiteral("DS_CONTACT")] = QStringLiteral("New contact");
    QVariantMap copy = FDB.CustomerRow(QStringLiteral("D003"));
    // The dates of entry and update are the database's.
    for (QVariantMap* row : {&copy, &expected})
        for (auto it = row->begin(); it != row->end();)
            it = it.key().startsWith(QStringLiteral("DTE_")) ? row->erase(it) : std::next(it);
    EXPECT_EQ(copy, expected);
    EXPECT_EQ(FDB.Customer(QStringLiteral("C003"), QStringLiteral("ACCOUNTING")), QStringLiteral("430C003"));

    // The customer screen's search finds the copies by name.
    TCustomersModel customers(FDB.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
    customers.ExecuteSearch(QStringLiteral("Gamma 5"));
    QStringList found;
    for (; !customers.Eof(); customers.Next())
        found << customers.GetCurrent()->FCD_CUSTOMER->AsString();
    EXPECT_EQ(found, QStringList({"C005", "D005"}));
}

TEST_F(BulkPartiesModelTest, ANewCodeWithoutOriginTakesTheNewCustomerDefaults) {
    Search(*FCustomers, {{"CD_CUSTOMER", "C001"}});
    FCustomers->Table().SetValue(0, FCustomers->ColumnOf("CD_CUSTOMER"), QStringLiteral("NEW1"));
    ASSERT_TRUE(FCustomers->SaveChanges(TLanguageLocation::en_GB, nullptr).Saved);
    EXPECT_EQ(FDB.Customer(QStringLiteral("NEW1"), QStringLiteral("DS_CUSTOMER")), QStringLiteral("Gamma 1"));
    EXPECT_EQ(FDB.Customer(QStringLiteral("NEW1"), QStringLiteral("ACTIVE")), QStringLiteral("Y"));
    EXPECT_EQ(FDB.Customer(QStringLiteral("NEW1"), QStringLiteral("NCOPIES_INV_SLS")), QStringLiteral("1"));
    EXPECT_EQ(FDB.Customer(QStringLiteral("NEW1"), QStringLiteral("IBAN")), QString());
    EXPECT_EQ(FDB.Customer(QStringLiteral("NEW1"), QStringLiteral("CD_AGENT")), QStringLiteral("AG1"));
}

TEST_F(BulkPartiesModelTest, ASupplierSaveKeepsTheZoneAndIsOneTransaction) {
    FDB.Exec(QStringLiteral("UPDATE SUPPLIERS SET CD_ZONE = 'Z' || SUBSTRING(CD_SUPPLIER FROM 3 FOR 2)"));
    Search(*FSuppliers, {{"CD_SUPPLIER", "S00?"}}, QStringLiteral("CD_SUPPLIER"));
    KeepFirst(*FSuppliers, 5);
    SetEvery(*FSuppliers, QStringLiteral("CD_ROUTE"), QStringLiteral("R2"));
    FDB.RefuseSupplierUpdates(QStringLiteral("S003"));
    EXPECT_THROW(FSuppliers->SaveChanges(TLanguageLocation::en_GB, nullptr), Exception);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM SUPPLIERS WHERE CD_ROUTE = 'R2'")), 0);
    EXPECT_TRUE(FSuppliers->HasBeenChangedAnything());
    EXPECT_EQ(Column(*FSuppliers, "WAS_MODIFIED"), QStringList(5, "Y"));

    // Cancelled at the third row: nothing either.
    FDB.Exec(QStringLiteral("DROP TRIGGER TR_KEEP_SUPPLIER"));
    TCancelAt cancel(QStringLiteral("S003"));
    EXPECT_FALSE(FSuppliers->SaveChanges(TLanguageLocation::en_GB, &cancel).Saved);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM SUPPLIERS WHERE CD_ROUTE = 'R2'")), 0);

    ASSERT_TRUE(FSuppliers->SaveChanges(TLanguageLocation::en_GB, nullptr).Saved);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM SUPPLIERS WHERE CD_ROUTE = 'R2'")), 5);
    EXPECT_EQ(FDB.Column(QStringLiteral("SELECT CD_ZONE FROM SUPPLIERS WHERE CD_SUPPLIER IN ('S001', 'S005') "
                                        "ORDER BY 1")),
              QStringList({"Z01", "Z05"}));
    EXPECT_EQ(FDB.Supplier(QStringLiteral("S002"), QStringLiteral("THE_PASSWORD")),
              QStringLiteral("digest-S002"));
}

TEST_F(BulkPartiesModelTest, ACopiedSupplierSharesNoLogin) {
    Search(*FSuppliers, {{"CD_SUPPLIER", "S001"}});
    FDB.Exec(QStringLiteral("UPDATE SUPPLIERS SET VERIFICATION_KEY = 'key' WHERE CD_SUPPLIER = 'S001'"));
    ASSERT_EQ(FSuppliers->CopyToNewCodes(QStringLiteral("T")), TTemplateCheck::Valid);
    ASSERT_TRUE(FSuppliers->SaveChanges(TLanguageLocation::en_GB, nullptr).Saved);
    EXPECT_EQ(FDB.Supplier(QStringLiteral("T001"), QStringLiteral("DS_SUPPLIER")),
              QStringLiteral("Supplier 1"));
    EXPECT_EQ(FDB.Supplier(QStringLiteral("T001"), QStringLiteral("IBAN")), QStringLiteral("ES00 S001"));
    EXPECT_EQ(FDB.Supplier(QStringLiteral("T001"), QStringLiteral("CD_ZONE")), QStringLiteral("Z1"));
    for (const char* secret : {"THE_PASSWORD", "VERIFICATION_KEY", "ACCOUNTING"})
        EXPECT_EQ(FDB.Supplier(QStringLiteral("T001"), QLatin1String(secret)), QString()) << secret;
}

TEST_F(BulkPartiesModelTest, DeletesGoOnePartyAtATime) {
    FDB.AddSalesQuote(QStringLiteral("B002"));
    FDB.AddCustomerFile(QStringLiteral("B003"), QStringLiteral("offer.pdf"));
    Search(*FCustomers, {{"CD_CUSTOMER", "B00?"}}, QStringLiteral("CD_CUSTOMER"));
    KeepFirst(*FCustomers, 4);
    const TBulkPartyDeleteResult result = FCustomers->DeleteListed(TLanguageLocation::en_GB, nullptr);
    EXPECT_EQ(result.Deleted, 3);
    EXPECT_EQ(result.Refused, QStringList{QStringLiteral("B002")});
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE CD_CUSTOMER LIKE 'B00%'")), 6);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM FILES_CUSTOMER")), 0);
    EXPECT_EQ(FDB.Customer(QStringLiteral("B002"), QStringLiteral("DS_CUSTOMER")), QStringLiteral("Beta 2"));

    // Extra addresses are the database's to refuse: the customer and its files stay.
    FDB.AddCustAddress(QStringLiteral("C001"));
    FDB.AddCustomerFile(QStringLiteral("C001"), QStringLiteral("kept.pdf"));
    Search(*FCustomers, {{"CD_CUSTOMER", "C001"}});
    const TBulkPartyDeleteResult kept = FCustomers->DeleteListed(TLanguageLocation::en_GB, nullptr);
    EXPECT_EQ(kept.Refused, QStringList{QStringLiteral("C001")});
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM FILES_CUSTOMER WHERE CD_CUSTOMER = 'C001'")), 1);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CUST_ADDRESSES WHERE CD_CUSTOMER = 'C001'")), 1);
}
