#include "Corvelan.Exceptions.h"
#include "Corvelan.ListQueries.h"
#include "Corvelan.UserPassword.h"
#include "IntlCustomers.h"
#include "IntlSuppliers.h"
#include "ModelCustomers.h"
#include "ModelSuppliers.h"
#include "PartiesDatabase.h"
#include "TestFailures.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

template <class E> QString Raised(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const E& failure) {
        return failure.Message();
    } catch (const std::exception& other) {
        return QStringLiteral("other: ") + QString::fromUtf8(other.what());
    }
    return QStringLiteral("nothing raised");
}

QString WriteFile(const QString& AFolder, const QString& AName, const QByteArray& ABytes) {
    QDir().mkpath(AFolder);
    QFile file(QDir(AFolder).filePath(AName));
    file.open(QIODevice::WriteOnly);
    file.write(ABytes);
    return file.fileName();
}

// The values of integer columns, "-" for null.
QStringList Values(const TCustomOrm& ARecord, const QStringList& AColumns) {
    QStringList values;
    for (const QString& name : AColumns) {
        const TOrmField& field = ARecord.Field(name);
        values << (field.IsNull() ? QStringLiteral("-") : QString::number(field.AsInteger()));
    }
    return values;
}

void SetValues(TCustomOrm& ARecord, const QStringList& AColumns, const QStringList& AValues) {
    for (qsizetype i = 0; i < AColumns.size(); ++i) {
        if (AValues[i] == u"-")
            ARecord.Field(AColumns[i]).Clear();
        else
            ARecord.Field(AColumns[i]).SetAsInteger(AValues[i].toInt());
    }
}

const QStringList PayDays{"PAYDAY_1", "PAYDAY_2", "PAYDAY_3", "PAYDAY_4"};
const QStringList Months{"MONTH_WO_PAYMENT_1", "MONTH_WO_PAYMENT_2"};
const QStringList BillingDays{"BILLING_DAY_1", "BILLING_DAY_2"};
const QStringList SecretColumns{"THE_PASSWORD", "NEW_PASSWORD", "VERIFICATION_KEY"};

class CustomersModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.AddCustomer(QStringLiteral("ABC"),
                        {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Carpentry Lopez")},
                         {QStringLiteral("CITY"), QStringLiteral("Madrid")}});
        FDB.AddCustomer(QStringLiteral("C2"),
                        {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Woods Ltd")},
                         {QStringLiteral("CITY"), QStringLiteral("Leeds")},
                         {QStringLiteral("EMAIL"), QStringLiteral("Sales@Woods.example")}});
        FModel =
            std::make_unique<TCustomersModel>(FDB.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
        FModel->SetShowMessage([this](const QString& text) { FShown = text; });
    }

    QStringList Listed() {
        QStringList codes;
        for (FModel->Refresh(); !FModel->Eof(); FModel->Next())
            codes << FModel->GetCurrent()->FCD_CUSTOMER->AsString();
        return codes;
    }

    std::unique_ptr<TCustomerOrm> NewCustomer(const QString& ACode) {
        auto customer = std::make_unique<TCustomerOrm>(TDisplayFormats());
        customer->New();
        FModel->SetDefaultValues(*customer);
        customer->FCD_CUSTOMER->SetAsString(ACode);
        return customer;
    }

    qint64 Files(const QString& ACode) {
        return FDB.Count(QStringLiteral("SELECT COUNT(*) FROM FILES_CUSTOMER WHERE CD_CUSTOMER = :c"),
                         {{QStringLiteral("c"), ACode}});
    }
    qint64 Rows(const QString& ACode) {
        return FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CUSTOMERS WHERE CD_CUSTOMER = :c"),
                         {{QStringLiteral("c"), ACode}});
    }

    PartiesDatabase FDB;
    std::unique_ptr<TCustomersModel> FModel;
    QString FShown;
};

TEST(PartyRecordsTest, DeclareTheirColumnsEmptyAndCloneIndependently) {
    TCustomerOrm customer{TDisplayFormats()};
    EXPECT_EQ(customer.DataSet().FieldCount(), 126);
    EXPECT_NE(customer.FindField(QStringLiteral("DS_DICOUNT_PP")), nullptr);
    EXPECT_EQ(customer.FindField(QStringLiteral("DS_DISCOUNT_PP")), nullptr);
    for (const auto& field : customer.Fields())
        EXPECT_TRUE(field->IsNull()) << field->FieldName().toStdString();
    TSupplierOrm supplier{TDisplayFormats()};
    EXPECT_EQ(supplier.DataSet().FieldCount(), 93);
    EXPECT_NE(supplier.FindField(QStringLiteral("DS_DISCOUNT_PP")), nullptr);
    EXPECT_EQ(TCustAddressOrm(TDisplayFormats()).DataSet().FieldCount(), 18);
    EXPECT_FALSE(customer.FTHE_PASSWORD->Visible());
    EXPECT_FALSE(customer.FNEW_PASSWORD->Visible());
    EXPECT_FALSE(supplier.FVERIFICATION_KEY->Visible());
    EXPECT_TRUE(supplier.FDS_SUPPLIER->Visible());

    // The country of a customer is narrower than that of an extra address.
    EXPECT_EQ(customer.Field(QStringLiteral("COUNTRY")).Size(), 30);
    EXPECT_EQ(TCustAddressOrm(TDisplayFormats()).Field(QStringLiteral("COUNTRY")).Size(), 50);
}

TEST_F(CustomersModelTest, CloneKeepsNullsAndEditedValuesAndIsIndependent) {
    auto customer = NewCustomer(QStringLiteral("A1"));
    customer->FPAYDAY_1->SetAsInteger(5);
    auto clone = customer->Clone();
    EXPECT_TRUE(clone->FPAYDAY_3->IsNull());
    EXPECT_EQ(clone->FPAYDAY_1->AsInteger(), 5);
    EXPECT_EQ(clone->FCD_CUSTOMER->AsString(), QStringLiteral("A1"));
    customer->FPAYDAY_1->SetAsInteger(7);
    EXPECT_EQ(clone->FPAYDAY_1->AsInteger(), 5);
    clone->Edit();
    clone->FPAYDAY_3->SetAsInteger(9);
    EXPECT_TRUE(customer->FPAYDAY_3->IsNull());
}

TEST_F(CustomersModelTest, PacksDaysAscendingWithoutRepeatsAndChecksTheCode) {
    struct TCase {
        QStringList Columns;
        QStringList Given;
        QStringList Packed;
    };
    const TCase cases[] = {
        {PayDays, {"28", "-", "10", "-"}, {"10", "28", "-", "-"}},
        {PayDays, {"12", "12", "-", "3"}, {"3", "12", "-", "-"}},
        {PayDays, {"20", "5", "-", "5"}, {"5", "20", "-", "-"}},
        {PayDays, {"-", "-", "-", "-"}, {"-", "-", "-", "-"}},
        {PayDays, {"0", "-", "-", "0"}, {"0", "-", "-", "-"}},
        {Months, {"11", "2"}, {"2", "11"}},
        {Months, {"2", "2"}, {"2", "-"}},
        {BillingDays, {"-", "15"}, {"15", "-"}},
    };
    for (const TCase& c : cases) {
        auto customer = NewCustomer(QStringLiteral("A-1.B_2 X"));
        SetValues(*customer, c.Columns, c.Given);
        EXPECT_TRUE(FModel->BusinessRulesValidate(*customer));
        EXPECT_EQ(Values(*customer, c.Columns), c.Packed) << c.Given.join(u',').toStdString();
    }
    auto refused = NewCustomer(QStringLiteral("AB+1"));
    SetValues(*refused, PayDays, {"28", "-", "10", "-"});
    EXPECT_FALSE(FModel->BusinessRulesValidate(*refused));
    EXPECT_EQ(FShown, QStringLiteral("Code contains invalid character: +"));
    EXPECT_EQ(Values(*refused, PayDays), (QStringList{"10", "28", "-", "-"}));
    EXPECT_TRUE(FModel->BusinessRulesValidate(*NewCustomer(QString())));
}

TEST_F(CustomersModelTest, FindsByCodeRestrictsAndLoadsFromTheStoredText) {
    EXPECT_EQ(FModel->GetCurrent(QStringLiteral("abc"))->FCD_CUSTOMER->AsString(), QStringLiteral("ABC"));
    EXPECT_EQ(FModel->Count(), 1);
    FModel->Refresh();
    EXPECT_EQ(Listed(), QStringList{"ABC"});
    EXPECT_TRUE(FModel->GetCurrent(QStringLiteral("nobody"))->FCD_CUSTOMER->IsNull());
    FModel->ExecuteSearch(QString());
    EXPECT_EQ(Listed(), (QStringList{"ABC", "C2"}));
    EXPECT_FALSE(FModel->Situate(QStringLiteral("abc")));
    EXPECT_TRUE(FModel->Situate(QStringLiteral("C2")));
    EXPECT_EQ(FModel->GetCurrent()->FDS_CUSTOMER->AsString(), QStringLiteral("Woods Ltd"));
    EXPECT_TRUE(FModel->Locate(QStringLiteral("CD_CUSTOMER"), QStringLiteral("abc"), true));
    EXPECT_EQ(FModel->GetCurrent()->FCD_CUSTOMER->AsString(), QStringLiteral("ABC"));

    FModel->ExecuteSearch(QStringLiteral("madrid"));
    EXPECT_EQ(Listed(), QStringList{"ABC"});
    EXPECT_EQ(FModel->LoadCustomer(QStringLiteral("C2"))->FCD_CUSTOMER->AsString(), QStringLiteral("C2"));
    EXPECT_EQ(FModel->LoadCustomer(QStringLiteral("ABC"))->FCD_CUSTOMER->AsString(), QStringLiteral("ABC"));
    EXPECT_EQ(MessageOf([&] { FModel->LoadCustomer(QStringLiteral("c2")); }),
              QStringLiteral("Customer not found: c2"));
}

TEST_F(CustomersModelTest, SearchMatchesWordsInAnyOrder) {
    FModel->ExecuteSearch(QStringLiteral("madrid lopez carp"));
    EXPECT_EQ(Listed(), QStringList{"ABC"});
    FModel->ExecuteSearch(QStringLiteral("LOPEZ woods"));
    EXPECT_EQ(Listed(), QStringList{});
    FModel->ExecuteSearch(QStringLiteral("ltd"));
    EXPECT_EQ(Listed(), QStringList{"C2"});
}

TEST_F(CustomersModelTest, DeleteTakesTheFilesOrNothing) {
    FDB.AddCustomerFile(QStringLiteral("ABC"), QStringLiteral("a.pdf"));
    FDB.AddCustomerFile(QStringLiteral("ABC"), QStringLiteral("b.pdf"));
    FDB.AddSalesQuote(QStringLiteral("ABC"));
    auto used = FModel->GetCurrent(QStringLiteral("ABC"));
    EXPECT_EQ(Raised<EcvModelDeleteImpossible>([&] { FModel->Delete(*used); }),
              QStringLiteral("Delete Impossible!"));
    EXPECT_EQ(Rows(QStringLiteral("ABC")), 1);
    EXPECT_EQ(Files(QStringLiteral("ABC")), 2);
    FModel->DBIntegrity()->ClearOriginalValues();
    FModel->DBIntegrity()->AddOriginalValue(QStringLiteral("ABC"));
    EXPECT_TRUE(FModel->DBIntegrity()->IsReferenced());
    EXPECT_EQ(FModel->DBIntegrity()->LastTableName(), QStringLiteral("BUDGETS_SLS"));

    for (const char* name : {"1.pdf", "2.pdf", "3.pdf"})
        FDB.AddCustomerFile(QStringLiteral("C2"), QLatin1String(name));
    FDB.AddCustAddress(QStringLiteral("C2"));
    auto free = FModel->GetCurrent(QStringLiteral("C2"));
    // An extra address is not a checked reference, but the database keeps the customer.
    EXPECT_EQ(Raised<EcvModelDeleteImpossible>([&] { FModel->Delete(*free); }),
              QStringLiteral("Delete Impossible!"));
    EXPECT_EQ(Rows(QStringLiteral("C2")), 1);
    EXPECT_EQ(Files(QStringLiteral("C2")), 3);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CUST_ADDRESSES")), 1);
    FDB.Exec(QStringLiteral("DELETE FROM CUST_ADDRESSES"));
    FModel->Delete(*free);
    EXPECT_EQ(Rows(QStringLiteral("C2")), 0);
    EXPECT_EQ(Files(QStringLiteral("C2")), 0);
    EXPECT_EQ(Raised<EcvModelRecordNotFound>([&] { FModel->Delete(*free); }),
              QStringLiteral("Record not found!"));
}

TEST_F(CustomersModelTest, RefusedRowDeleteKeepsFilesAndAddresses) {
    for (const char* name : {"1.pdf", "2.pdf", "3.pdf"})
        FDB.AddCustomerFile(QStringLiteral("C2"), QLatin1String(name));
    FDB.AddCustAddress(QStringLiteral("C2"));
    FDB.RefuseCustomerDeletes();
    auto customer = FModel->GetCurrent(QStringLiteral("C2"));
    EXPECT_EQ(Raised<EcvModelDeleteImpossible>([&] { FModel->Delete(*customer); }),
              QStringLiteral("Delete Impossible!"));
    EXPECT_EQ(Rows(QStringLiteral("C2")), 1);
    EXPECT_EQ(Files(QStringLiteral("C2")), 3);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CUST_ADDRESSES")), 1);
}

TEST_F(CustomersModelTest, InsertsAndUpdatesWithDefaultsAndDigestedPasswords) {
    auto customer = NewCustomer(QStringLiteral("NEW1"));
    customer->FTHE_PASSWORD->SetAsString(QStringLiteral("secret"));
    customer->FDS_CUSTOMER->SetAsString(QStringLiteral("First name"));
    customer->Post();
    FModel->Insert(*customer);
    const QVariantMap key{{QStringLiteral("c"), QStringLiteral("NEW1")}};
    const QString digest =
        FDB.Stored(QStringLiteral("SELECT THE_PASSWORD FROM CUSTOMERS WHERE CD_CUSTOMER = :c"), key);
    EXPECT_TRUE(IsSaltedPasswordDigest(digest)) << digest.toStdString();
    EXPECT_TRUE(SecretMatches(QStringLiteral("secret"), digest));
    EXPECT_EQ(FDB.Stored(QStringLiteral("SELECT REPORT_BY_INV_SLS || NCOPIES_REC_SLS || RETENTION_TYPE FROM "
                                        "CUSTOMERS WHERE CD_CUSTOMER = :c"),
                         key),
              QStringLiteral("P1BI"));

    // The record read back carries the stored digest; a name change writes it back as read.
    auto stored = FModel->GetCurrent(QStringLiteral("NEW1"));
    EXPECT_EQ(stored->FTHE_PASSWORD->AsString(), digest);
    auto edited = stored->Clone();
    edited->Edit();
    edited->FDS_CUSTOMER->SetAsString(QStringLiteral("Second name"));
    edited->Post();
    FModel->Update(*edited, *stored);
    EXPECT_EQ(FDB.Stored(QStringLiteral("SELECT THE_PASSWORD FROM CUSTOMERS WHERE CD_CUSTOMER = :c"), key),
              digest);
    EXPECT_EQ(FDB.Stored(QStringLiteral("SELECT DS_CUSTOMER FROM CUSTOMERS WHERE CD_CUSTOMER = :c"), key),
              QStringLiteral("Second name"));

    // A new value is digested; the code may change, the row found by the old one.
    edited->Edit();
    edited->FNEW_PASSWORD->SetAsString(QStringLiteral("other"));
    edited->FCD_CUSTOMER->SetAsString(QStringLiteral("NEW2"));
    edited->Post();
    FModel->Update(*edited, *stored);
    EXPECT_TRUE(SecretMatches(
        QStringLiteral("other"),
        FDB.Stored(QStringLiteral("SELECT NEW_PASSWORD FROM CUSTOMERS WHERE CD_CUSTOMER = 'NEW2'"))));
    EXPECT_EQ(Raised<EcvModelRecordNotFound>([&] { FModel->Update(*edited, *stored); }),
              QStringLiteral("Record not found!"));
    // A copy of a customer inserted as a new one keeps the digest it carries.
    auto copy = stored->Clone();
    copy->Edit();
    copy->FCD_CUSTOMER->SetAsString(QStringLiteral("NEW3"));
    copy->Post();
    FModel->Insert(*copy);
    EXPECT_EQ(FDB.Stored(QStringLiteral("SELECT THE_PASSWORD FROM CUSTOMERS WHERE CD_CUSTOMER = 'NEW3'")),
              digest);
    // An old row's password in the clear is kept on its own row and never copied in the clear.
    FDB.Exec(QStringLiteral("UPDATE CUSTOMERS SET THE_PASSWORD = 'plain' WHERE CD_CUSTOMER = 'C2'"));
    auto old = FModel->GetCurrent(QStringLiteral("C2"));
    FModel->Update(*old, *old);
    EXPECT_EQ(FDB.Stored(QStringLiteral("SELECT THE_PASSWORD FROM CUSTOMERS WHERE CD_CUSTOMER = 'C2'")),
              QStringLiteral("plain"));
    auto plainCopy = old->Clone();
    plainCopy->Edit();
    plainCopy->FCD_CUSTOMER->SetAsString(QStringLiteral("NEW4"));
    plainCopy->Post();
    FModel->Insert(*plainCopy);
    const QString copied =
        FDB.Stored(QStringLiteral("SELECT THE_PASSWORD FROM CUSTOMERS WHERE CD_CUSTOMER = 'NEW4'"));
    EXPECT_TRUE(IsSaltedPasswordDigest(copied) && SecretMatches(QStringLiteral("plain"), copied));
    // A customer insert passes the database's own refusal on.
    EXPECT_EQ(Raised<EcvModelInsertImpossible>([&] { FModel->Insert(*edited); }).left(7),
              QStringLiteral("other: "));
}

// Earlier versions wrote unsalted digests: each is accepted by the first right password
// and replaced by the salted form then; a wrong one changes nothing.
TEST_F(CustomersModelTest, AnEarlierDigestIsAcceptedOnceAndStoredSalted) {
    const QString read = QStringLiteral("SELECT %1 FROM CUSTOMERS WHERE CD_CUSTOMER = 'C2'");
    for (const QString& column : {QStringLiteral("THE_PASSWORD"), QStringLiteral("NEW_PASSWORD")}) {
        const QString old = UserPasswordDigest(QStringLiteral("walnut"));
        FDB.Exec(QStringLiteral("UPDATE CUSTOMERS SET %1 = '%2' WHERE CD_CUSTOMER = 'C2'").arg(column, old));
        EXPECT_FALSE(FModel->CheckSecret(QStringLiteral("C2"), column, QStringLiteral("oak")));
        EXPECT_EQ(FDB.Stored(read.arg(column)), old);
        EXPECT_TRUE(FModel->CheckSecret(QStringLiteral("C2"), column, QStringLiteral(" walnut ")));
        const QString renewed = FDB.Stored(read.arg(column));
        EXPECT_TRUE(IsSaltedPasswordDigest(renewed)) << renewed.toStdString();
        EXPECT_TRUE(FModel->CheckSecret(QStringLiteral("C2"), column, QStringLiteral("walnut")));
        EXPECT_EQ(FDB.Stored(read.arg(column)), renewed);
        EXPECT_FALSE(FModel->CheckSecret(QStringLiteral("C2"), column, QStringLiteral("oak")));
    }
    // A clear text in the column, an empty one and an unknown party never pass.
    FDB.Exec(QStringLiteral("UPDATE CUSTOMERS SET THE_PASSWORD = 'walnut', NEW_PASSWORD = NULL"));
    EXPECT_FALSE(
        FModel->CheckSecret(QStringLiteral("C2"), QStringLiteral("THE_PASSWORD"), QStringLiteral("walnut")));
    EXPECT_FALSE(FModel->CheckSecret(QStringLiteral("C2"), QStringLiteral("NEW_PASSWORD"), QString()));
    EXPECT_FALSE(
        FModel->CheckSecret(QStringLiteral("NONE"), QStringLiteral("THE_PASSWORD"), QStringLiteral("x")));
    EXPECT_THROW(
        FModel->CheckSecret(QStringLiteral("C2"), QStringLiteral("DS_CUSTOMER"), QStringLiteral("x")),
        Exception);
}

TEST_F(CustomersModelTest, SecretsStayOutOfListsSearchesAndReports) {
    const TListQuery* query = ListQueries().Find(QStringLiteral("CUSTOMERS"));
    ASSERT_NE(query, nullptr);
    EXPECT_FALSE(query->SQL.join(u' ').contains(QStringLiteral("PASSWORD")));
    EXPECT_EQ(
        FDB.Count(QStringLiteral("SELECT COUNT(*) FROM SEARCH_FIELDS WHERE CD_FIELD CONTAINING 'PASSWORD' "
                                 "OR CD_FIELD CONTAINING 'VERIFICATION'")),
        0);
    EXPECT_GT(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM SEARCH_FIELDS WHERE CD_SEARCH = 'CUSTOMERS'")),
              0);
    EXPECT_GT(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM SEARCH_FIELDS WHERE CD_SEARCH = 'SUPPLIERS'")),
              0);
    FModel->InitializeReports();
    TSuppliersModel suppliers(FDB.DB(), TDisplayFormats(), true);
    suppliers.InitializeReports();
    EXPECT_EQ(FModel->ReportDataSets().size(), 17u);
    EXPECT_EQ(suppliers.ReportDataSets().size(), 14u);
    for (const auto* model : std::initializer_list<const TDBCustomModel*>{FModel.get(), &suppliers})
        for (const auto& link : model->ReportDataSets())
            for (const QString& column : SecretColumns)
                EXPECT_LT(link->DataSet->FieldIndex(column), 0) << link->UserName.toStdString();
    EXPECT_GE(FModel->ReportDataSets().back()->DataSet->FieldIndex(QStringLiteral("DS_DICOUNT_PP")), 0);
    EXPECT_EQ(FModel->AssignDataSets(QStringLiteral("BSCustomers")), &FModel->List());
    EXPECT_EQ(FModel->AssignDataSets(QStringLiteral("BSGroups")), &FModel->Lookup(TPartyLookup::Groups));
    EXPECT_EQ(FModel->AssignDataSets(QStringLiteral("BSBillingPeriod")), nullptr);
}

TEST_F(CustomersModelTest, LookupListsLeaveOutPurchaseSchemasAndGroups) {
    FDB.AddSchema(QStringLiteral("SALES"), QStringLiteral("S"));
    FDB.AddSchema(QStringLiteral("BUYING"), QStringLiteral("P"));
    FDB.AddSchema(QStringLiteral("BOTH"), QStringLiteral("B"));
    FDB.AddAgent(QStringLiteral("AG1"), false);
    FDB.AddAgent(QStringLiteral("GR1"), true);
    EXPECT_EQ(FModel->LookupCodes(TPartyLookup::PriceSchemas), (QStringList{"SALES", "BOTH"}));
    EXPECT_EQ(FModel->LookupCodes(TPartyLookup::Agents), QStringList{"AG1"});
    EXPECT_EQ(FModel->LookupCodes(TPartyLookup::Groups), QStringList{"GR1"});
    TSuppliersModel suppliers(FDB.DB(), TDisplayFormats(), true);
    EXPECT_EQ(suppliers.LookupCodes(TPartyLookup::PriceSchemas), (QStringList{"BUYING", "BOTH"}));
    EXPECT_EQ(suppliers.LookupCodes(TPartyLookup::Agents), (QStringList{"AG1", "GR1"}));
    EXPECT_FALSE(MessageOf([&] { suppliers.Lookup(TPartyLookup::Groups); }).isEmpty());
}

TEST_F(CustomersModelTest, AttachedFilesImportExportAndDelete) {
    QTemporaryDir work;
    const QString offer =
        WriteFile(work.filePath(QStringLiteral("x")), QStringLiteral("offer.pdf"), "PDF bytes");
    FModel->ImportFile(QStringLiteral("ABC"), offer);
    EXPECT_TRUE(FModel->FileExistsPreviously(QStringLiteral("ABC"), QStringLiteral("offer.pdf")));
    EXPECT_FALSE(FModel->FileExistsPreviously(QStringLiteral("C2"), QStringLiteral("offer.pdf")));
    FModel->RefreshFiles(QStringLiteral("ABC"));
    ASSERT_FALSE(FModel->FilesEof());
    auto file = FModel->GetCurrentFile();
    EXPECT_EQ(file->FDS_FILE_CUSTOMER->AsString(), QStringLiteral("offer.pdf"));
    EXPECT_EQ(file->FDTE_INSERT->AsDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(file->FBLOB_FILE->AsBytes(), QByteArray("PDF bytes"));

    const QString temp = FModel->ExportFileTemp(work.path(), file->FID_FILE_CUSTOMER->AsInteger());
    EXPECT_TRUE(temp.endsWith(QStringLiteral(".pdf")));
    EXPECT_EQ(QFileInfo(temp).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    // A replacement is read first and swapped in; an unreadable file stores nothing.
    WriteFile(work.filePath(QStringLiteral("y")), QStringLiteral("offer.pdf"), "Second");
    FModel->ReplaceFile(QStringLiteral("ABC"), work.filePath(QStringLiteral("y/offer.pdf")));
    EXPECT_EQ(FDB.Stored(QStringLiteral("SELECT CAST(BLOB_FILE AS VARCHAR(20)) FROM FILES_CUSTOMER")),
              QStringLiteral("Second"));
    EXPECT_FALSE(MessageOf([&] {
                     FModel->ImportFile(QStringLiteral("ABC"), work.filePath(QStringLiteral("no.pdf")));
                 }).isEmpty());
    EXPECT_FALSE(MessageOf([&] { FModel->ImportFile(QStringLiteral("ABC"), offer); }).isEmpty());
    EXPECT_EQ(Files(QStringLiteral("ABC")), 1);

    FDB.AddCustomerFile(QStringLiteral("ABC"), QStringLiteral("../../x.pdf"));
    FDB.AddCustomerFile(QStringLiteral("C2"), QStringLiteral("other.pdf"));
    const qint64 dotted = FDB.Count(QStringLiteral("SELECT ID_FILE_CUSTOMER FROM FILES_CUSTOMER WHERE "
                                                   "DS_FILE_CUSTOMER = '../../x.pdf'"));
    const qint64 foreign =
        FDB.Count(QStringLiteral("SELECT ID_FILE_CUSTOMER FROM FILES_CUSTOMER WHERE CD_CUSTOMER = "
                                 "'C2'"));
    FModel->RefreshFiles(QStringLiteral("ABC"));
    const QString out = work.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    EXPECT_EQ(FModel->ExportFile(out, dotted), QDir(out).filePath(QStringLiteral("x.pdf")));
    EXPECT_TRUE(QFile::exists(QDir(out).filePath(QStringLiteral("x.pdf"))));
    EXPECT_TRUE(FModel->ExportFile(out, foreign).isEmpty());
    EXPECT_EQ(FShown, QStringLiteral("Document not found!"));

    const QString missing = QStringLiteral("It was impossible find the file to delete");
    EXPECT_EQ(MessageOf([&] { FModel->DeleteFile(QStringLiteral("ABC"), QStringLiteral("unknown.pdf")); }),
              missing);
    EXPECT_EQ(MessageOf([&] { FModel->DeleteFile(foreign); }), missing);
    FModel->DeleteFile(QStringLiteral("ABC"), QStringLiteral("offer.pdf"));
    EXPECT_EQ(Files(QStringLiteral("ABC")), 1);
    EXPECT_EQ(Files(QStringLiteral("C2")), 1);
}

TEST_F(CustomersModelTest, ExtraAddressesAreWrittenAndNumberedByTheDatabase) {
    EXPECT_TRUE(FModel->CustAddressIsEmpty());
    TCustAddressOrm address{TDisplayFormats()};
    address.New();
    FModel->SetDefaultValuesCustAddress(address, QStringLiteral("ABC"));
    address.FCD_ADDRESS_TYPE->SetAsString(QStringLiteral("DEL"));
    address.Field(QStringLiteral("COUNTRY")).SetAsString(QString(40, u'x'));
    address.Post();
    FModel->InsertCustAddress(address);
    FModel->RefreshCustAddresses(QStringLiteral("ABC"));
    ASSERT_FALSE(FModel->AddressesEOF());
    auto stored = FModel->GetCurrentCustAddress();
    EXPECT_FALSE(stored->FID_CUSTADDRESS->IsNull());
    EXPECT_EQ(stored->FBY_DEFAULT->AsString(), QStringLiteral("N"));
    stored->Edit();
    stored->Field(QStringLiteral("CITY")).SetAsString(QStringLiteral("Toledo"));
    stored->Post();
    FModel->UpdateCustAddress(*stored);
    EXPECT_EQ(FDB.Stored(QStringLiteral("SELECT CITY FROM CUST_ADDRESSES")), QStringLiteral("Toledo"));
    FModel->DeleteCustAddress(*stored);
    EXPECT_EQ(Raised<EcvModelRecordNotFound>([&] { FModel->DeleteCustAddress(*stored); }),
              QStringLiteral("Record not found!"));
    FModel->RefreshCustAddresses(QStringLiteral("ABC"));
    EXPECT_TRUE(FModel->CustAddressIsEmpty());
}

// An extra address is written only over the one read: another user's change stays and the
// save is refused; one never read is not written.
TEST_F(CustomersModelTest, AnExtraAddressChangedMeanwhileIsNotOverwritten) {
    TCustAddressOrm address{TDisplayFormats()};
    address.New();
    FModel->SetDefaultValuesCustAddress(address, QStringLiteral("ABC"));
    address.FCD_ADDRESS_TYPE->SetAsString(QStringLiteral("DEL"));
    address.Field(QStringLiteral("CITY")).SetAsString(QStringLiteral("Toledo"));
    address.Post();
    FModel->InsertCustAddress(address);
    FModel->RefreshCustAddresses(QStringLiteral("ABC"));
    auto mine = FModel->GetCurrentCustAddress();
    mine->Edit();
    mine->Field(QStringLiteral("CITY")).SetAsString(QStringLiteral("Madrid"));
    mine->Post();
    FDB.Exec(QStringLiteral("UPDATE CUST_ADDRESSES SET POSTAL_CODE = '45001'"));
    EXPECT_THROW(FModel->UpdateCustAddress(*mine), EcvRecordChangedByAnotherUser);
    EXPECT_EQ(FDB.Stored(QStringLiteral("SELECT CITY || '|' || POSTAL_CODE FROM CUST_ADDRESSES")),
              QStringLiteral("Toledo|45001"));

    auto never = FModel->GetCurrentCustAddress();
    never->ForgetStoredVersion();
    never->Edit();
    never->Field(QStringLiteral("CITY")).SetAsString(QStringLiteral("Blind"));
    never->Post();
    EXPECT_THROW(FModel->UpdateCustAddress(*never), EcvRecordNotRead);
    EXPECT_EQ(FDB.Stored(QStringLiteral("SELECT CITY FROM CUST_ADDRESSES")), QStringLiteral("Toledo"));

    FModel->RefreshCustAddresses(QStringLiteral("ABC"));
    auto again = FModel->GetCurrentCustAddress();
    again->Edit();
    again->Field(QStringLiteral("CITY")).SetAsString(QStringLiteral("Madrid"));
    again->Post();
    FModel->UpdateCustAddress(*again);
    EXPECT_EQ(FDB.Stored(QStringLiteral("SELECT CITY || '|' || POSTAL_CODE FROM CUST_ADDRESSES")),
              QStringLiteral("Madrid|45001"));
}

TEST_F(CustomersModelTest, NewCodesMailsLanguagesAndTexts) {
    const QString code = FModel->GetUID_CD_CUSTOMER();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9A-F]{7}-[0-9A-F]{4}-[0-9A-F]{2}$")).match(code).hasMatch())
        << code.toStdString();
    EXPECT_TRUE(FModel->EmailExists(QStringLiteral("sales@woods.EXAMPLE")));
    EXPECT_FALSE(FModel->EmailExists(QStringLiteral("nobody@woods.example")));
    EXPECT_EQ(FModel->BillingPeriods().value(2).Text, QStringLiteral("Biweekly"));
    EXPECT_EQ(FModel->GroupingRules().value(4).Text, QStringLiteral("Groyp by His Document in Order"));
    TCustomersModel mexican(FDB.DB(), TDisplayFormats(), TLanguageLocation::es_MX, true);
    EXPECT_EQ(mexican.BillingPeriods().value(2).Text, QStringLiteral("Quincenal"));
    EXPECT_EQ(TCustomersModel(FDB.DB(), TDisplayFormats(), TLanguageLocation::en_US, false).Count(), -1);
    EXPECT_EQ(
        MessageOf([&] { TCustomersModel(FDB.DB(), TDisplayFormats(), TLanguageLocation::n___n, false); }),
        QStringLiteral("CustomersModel needs a Language to run correctly"));
    EXPECT_EQ(TIntlCustomers(TLanguageLocation::es_ES).LabelDescription, QStringLiteral("Descripción"));
    EXPECT_EQ(TIntlCustomers(TLanguageLocation::de_DE).LabelCode, QStringLiteral("Code"));
    EXPECT_EQ(TIntlSuppliers(TLanguageLocation::es_AR).LabelCode, QStringLiteral("Código"));
}

class SuppliersModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.AddSupplier(QStringLiteral("SUP1"),
                        {{QStringLiteral("DS_SUPPLIER"), QStringLiteral("Timber Yard")}});
        FModel = std::make_unique<TSuppliersModel>(FDB.DB(), TDisplayFormats(), true);
        FModel->SetShowMessage([this](const QString& text) { FShown = text; });
    }

    std::unique_ptr<TSupplierOrm> NewSupplier(const QString& ACode) {
        auto supplier = std::make_unique<TSupplierOrm>(TDisplayFormats());
        supplier->New();
        FModel->SetDefaultValues(*supplier);
        if (!ACode.isEmpty()) supplier->FCD_SUPPLIER->SetAsString(ACode);
        return supplier;
    }

    qint64 Files(const QString& ACode) {
        return FDB.Count(QStringLiteral("SELECT COUNT(*) FROM FILES_SUPPLIER WHERE CD_SUPPLIER = :c"),
                         {{QStringLiteral("c"), ACode}});
    }

    PartiesDatabase FDB;
    std::unique_ptr<TSuppliersModel> FModel;
    QString FShown;
};

TEST_F(SuppliersModelTest, RulesDefaultsAndSpanishFixedLists) {
    auto supplier = NewSupplier(QStringLiteral("AB/1"));
    SetValues(*supplier, PayDays, {"15", "-", "5", "15"});
    SetValues(*supplier, Months, {"-", "3"});
    EXPECT_FALSE(FModel->BusinessRulesValidate(*supplier));
    EXPECT_EQ(FShown, QStringLiteral("Code contains invalid character: /"));
    EXPECT_EQ(Values(*supplier, PayDays), (QStringList{"5", "15", "-", "-"}));
    EXPECT_EQ(Values(*supplier, Months), (QStringList{"3", "-"}));
    EXPECT_EQ(FModel->BillingPeriods().value(0).Text, QStringLiteral("Libre"));
    EXPECT_EQ(FModel->GroupingRules().value(5).Text, QStringLiteral("Agrupa por Su Docum de Presupuesto"));

    int set = 0;
    auto fresh = NewSupplier(QString());
    for (const auto& field : fresh->Fields())
        set += field->IsNull() ? 0 : 1;
    EXPECT_EQ(set, 10);
    EXPECT_FALSE(MessageOf([&] { fresh->Post(); }).isEmpty());
}

TEST_F(SuppliersModelTest, WritesWithItsOwnTextsAndKeepsKeysDigested) {
    auto supplier = NewSupplier(QStringLiteral("sup2"));
    supplier->FVERIFICATION_KEY->SetAsString(QStringLiteral("key"));
    supplier->Post();
    FModel->Insert(*supplier);
    const QString key =
        FDB.Stored(QStringLiteral("SELECT VERIFICATION_KEY FROM SUPPLIERS WHERE CD_SUPPLIER = 'sup2'"));
    EXPECT_TRUE(IsSaltedPasswordDigest(key) && SecretMatches(QStringLiteral("key"), key));
    EXPECT_EQ(Raised<EcvModelInsertImpossible>([&] { FModel->Insert(*supplier); }),
              QStringLiteral("Insert impossible"));
    // Stored in lower case, the code is not found by its upper-cased form.
    EXPECT_TRUE(FModel->GetCurrent(QStringLiteral("sup2"))->FCD_SUPPLIER->IsNull());
    auto stored = FModel->GetCurrent(QStringLiteral("sup1"));
    EXPECT_EQ(stored->FDS_SUPPLIER->AsString(), QStringLiteral("Timber Yard"));
    FModel->Refresh();
    EXPECT_EQ(FModel->Count(), 1);
    FModel->ExecuteSearch(QString());
    EXPECT_EQ(FModel->Count(), 2);

    auto gone = NewSupplier(QStringLiteral("GONE"));
    gone->Post();
    EXPECT_EQ(Raised<EcvModelRecordNotFound>([&] { FModel->Update(*gone, *gone); }),
              QStringLiteral("Record not found"));
    EXPECT_EQ(Raised<EcvModelRecordNotFound>([&] { FModel->Delete(*gone); }),
              QStringLiteral("Record not found"));
}

TEST_F(SuppliersModelTest, DeleteKeepsAQuotedSupplierWithItsFiles) {
    FDB.AddSupplierFile(QStringLiteral("SUP1"), QStringLiteral("a.pdf"));
    FDB.AddPurchaseQuote(QStringLiteral("SUP1"));
    auto quoted = FModel->GetCurrent(QStringLiteral("SUP1"));
    EXPECT_EQ(Raised<EcvModelDeleteImpossible>([&] { FModel->Delete(*quoted); }),
              QStringLiteral("Delete Impossible"));
    EXPECT_EQ(Files(QStringLiteral("SUP1")), 1);

    FDB.AddSupplier(QStringLiteral("SUP3"));
    for (const char* name : {"1.pdf", "2.pdf", "3.pdf"})
        FDB.AddSupplierFile(QStringLiteral("SUP3"), QLatin1String(name));
    FModel->Delete(*FModel->GetCurrent(QStringLiteral("SUP3")));
    EXPECT_EQ(Files(QStringLiteral("SUP3")), 0);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM SUPPLIERS WHERE CD_SUPPLIER = 'SUP3'")), 0);

    QTemporaryDir work;
    FModel->ImportFile(QStringLiteral("SUP1"), WriteFile(work.path(), QStringLiteral("plan.dxf"), "lines"));
    FModel->RefreshFiles(QStringLiteral("SUP1"));
    FModel->NextFile();
    ASSERT_FALSE(FModel->FilesEof());
    auto file = FModel->GetCurrentFile();
    EXPECT_EQ(file->FDS_FILE_SUPPLIER->AsString(), QStringLiteral("plan.dxf"));
    EXPECT_TRUE(FModel->ExportFileTemp(work.path(), file->FID_FILE_SUPPLIER->AsInteger()).endsWith(".dxf"));
}

} // namespace
