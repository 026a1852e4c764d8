#include "AgentsDatabase.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ListQueries.h"
#include "Corvelan.UserPassword.h"
#include "ModelAgents.h"

#include <gtest/gtest.h>

namespace {

QString RaisedText(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const EcvModelException& own) {
        return QStringLiteral("own class: ") + own.Message();
    } catch (const Exception& failure) {
        return failure.Message();
    }
    return QStringLiteral("nothing raised");
}

class AgentsModelTest : public ::testing::Test {
protected:
    std::unique_ptr<TAgentsModel> Model() {
        auto model = std::make_unique<TAgentsModel>(FDB.DB(), TDisplayFormats(), true);
        model->SetShowMessage([this](const QString& text) { FMessages << text; });
        return model;
    }
    std::unique_ptr<TAgentOrm> NewAgent(TAgentsModel& AModel, const QString& ACode) {
        auto agent = std::make_unique<TAgentOrm>(TDisplayFormats());
        agent->New();
        AModel.SetDefaultValues(*agent);
        agent->FCD_AGENT->SetAsString(ACode);
        return agent;
    }
    // A row added on the screen: it names the agent being edited.
    static std::unique_ptr<TAgentCustFixOrm> Special(const QString& ACustomer, const QString& APercentage) {
        auto row = std::make_unique<TAgentCustFixOrm>(TDisplayFormats());
        row->New();
        row->FCD_AGENT->SetAsString(QStringLiteral("EDITED"));
        row->FCD_CUSTOMER->SetAsString(ACustomer);
        if (!APercentage.isEmpty()) row->FPRC_COMMISSION->SetAsString(APercentage);
        row->Post();
        row->LineState = rsNew;
        return row;
    }

    AgentsDatabase FDB;
    QStringList FMessages;
};

TEST_F(AgentsModelTest, FirstAndLastTakeOnlyActiveAgentsAndNamesAreLookedUp) {
    auto model = Model();
    std::unique_ptr<TAgentOrm> first, last;
    model->GetFirstAndLast(first, last);
    EXPECT_TRUE(first->FCD_AGENT->IsNull());
    EXPECT_TRUE(last->FCD_AGENT->IsNull());

    FDB.AddAgent(QStringLiteral("B05"), QStringLiteral("N"));
    FDB.AddAgent(QStringLiteral("B07"));
    FDB.AddAgent(QStringLiteral("B09"), QStringLiteral("N"));
    model->GetFirstAndLast(first, last);
    EXPECT_EQ(first->FCD_AGENT->AsString(), QStringLiteral("B07"));
    EXPECT_EQ(last->FCD_AGENT->AsString(), QStringLiteral("B07"));

    EXPECT_EQ(model->GetDS_AGENT(QStringLiteral("B09")), QStringLiteral("Agent B09"));
    EXPECT_EQ(model->GetDS_AGENT(QStringLiteral("NOPE")), QString());
}

TEST_F(AgentsModelTest, SearchLocateAndEmptyResult) {
    for (const char* code : {"A1", "A2", "A3"})
        FDB.AddAgent(QLatin1String(code));
    auto model = Model();
    model->First();
    model->LocateAgent(QStringLiteral("A2"));
    EXPECT_EQ(model->GetCurrent()->FCD_AGENT->AsString(), QStringLiteral("A2"));
    model->LocateAgent(QStringLiteral("ZZ"));
    EXPECT_EQ(model->GetCurrent()->FCD_AGENT->AsString(), QStringLiteral("A2"));

    model->ExecuteSearch(QStringLiteral("no such agent"));
    EXPECT_TRUE(model->TableIsEmpty());
    auto empty = model->GetCurrent();
    for (const TOrmField* field : empty->Fields())
        EXPECT_TRUE(field->IsNull()) << field->FieldName().toStdString();

    // The search definition neither lists nor searches the password.
    const TListQuery* query = ListQueries().Find(QStringLiteral("AGENTS"));
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->FindField(QStringLiteral("HIS_PASSWORD")), nullptr);
    EXPECT_NE(query->FindField(QStringLiteral("DS_CURRENCY")), nullptr);
    EXPECT_FALSE(query->SQL.join(u' ').contains(QStringLiteral("HIS_PASSWORD")));

    // The report datasets, in the order report templates expect, none with the password.
    model->InitializeReports();
    QStringList names;
    for (const auto& link : model->ReportDataSets()) {
        names << link->UserName;
        EXPECT_LT(link->DataSet->FieldIndex(QStringLiteral("HIS_PASSWORD")), 0)
            << link->UserName.toStdString();
    }
    // Each under the localized name of its table.
    ASSERT_EQ(names.join(u'|').toStdString(),
              "Agents Customer Fix|Files Agent|Categories|Payment Forms|Currencies|"
              "Contract Type|Agents");
    EXPECT_GE(model->ReportDataSets()[1]->DataSet->FieldIndex(QStringLiteral("DS_FILE_AGENT")), 0);
    model->FinalizeReports();
    EXPECT_TRUE(model->ReportDataSets().empty());
}

TEST_F(AgentsModelTest, CodeCheckAndDefaults) {
    auto model = Model();
    for (const char* code : {"AB-01", "A.B_2", "AGENT 1"}) {
        auto agent = NewAgent(*model, QLatin1String(code));
        EXPECT_TRUE(model->BusinessRulesValidate(*agent)) << code;
    }
    auto refused = NewAgent(*model, QStringLiteral("AB/01"));
    EXPECT_FALSE(model->BusinessRulesValidate(*refused));
    EXPECT_EQ(FMessages, QStringList{QStringLiteral("Code contains invalid character: /")});

    auto agent = NewAgent(*model, QStringLiteral("N1"));
    agent->Post();
    EXPECT_EQ(agent->FACTIVE->AsString(), QStringLiteral("Y"));
    EXPECT_EQ(agent->FIS_GROUP->AsString(), QStringLiteral("N"));
    EXPECT_EQ(agent->Field(QStringLiteral("NCOPIES_STT_COMMISSION")).AsInteger(), 1);
    EXPECT_EQ(agent->Field(QStringLiteral("REPORT_BY_STT_COMMISSION")).AsString(), QStringLiteral("p"));
}

TEST_F(AgentsModelTest, StoresTheAgentAndItsSpecialsTogether) {
    auto model = Model();
    auto agent = NewAgent(*model, QStringLiteral("N1"));
    agent->FHIS_PASSWORD->SetAsString(QStringLiteral("pw"));
    agent->Post();
    TAgentCustFixList specials;
    specials.push_back(Special(QStringLiteral("C2"), QStringLiteral("2.5")));
    specials.push_back(Special(QStringLiteral("C1"), QString()));
    model->Store(*agent, nullptr, specials);
    EXPECT_EQ(FDB.Specials(QStringLiteral("N1")), (QStringList{"C1=0.000", "C2=2.500"}));

    // The password is stored salted and carried unchanged by an update of the name.
    const QString stored =
        FDB.Column(QStringLiteral("SELECT HIS_PASSWORD FROM AGENTS WHERE CD_AGENT = 'N1'")).value(0);
    EXPECT_TRUE(IsSaltedPasswordDigest(stored)) << stored.toStdString();
    EXPECT_TRUE(SecretMatches(QStringLiteral("pw"), stored));

    model->First();
    model->LocateAgent(QStringLiteral("N1"));
    auto old = model->GetCurrent();
    auto edited = old->Clone();
    edited->Edit();
    edited->FDS_AGENT->SetAsString(QStringLiteral("Renamed"));
    edited->Post();
    // Loaded rows come back unchanged, by customer; one is changed, one marked deleted.
    TAgentCustFixList loaded = model->LoadAgentCustFix(QStringLiteral("N1"));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->FCD_CUSTOMER->AsString(), QStringLiteral("C1"));
    EXPECT_EQ(loaded[0]->FDS_CUSTOMER->AsString(), QStringLiteral("Name C1"));
    EXPECT_EQ(loaded[0]->LineState, rsUnchanged);
    loaded[0]->Edit();
    loaded[0]->FPRC_COMMISSION->SetAsString(QStringLiteral("7"));
    loaded[0]->Post();
    loaded[0]->LineState = rsModified;
    loaded[1]->LineState = rsDeleted;
    loaded.push_back(Special(QStringLiteral("C3"), QStringLiteral("1")));
    model->Store(*edited, old.get(), loaded);
    EXPECT_EQ(FDB.Specials(QStringLiteral("N1")), (QStringList{"C1=7.000", "C3=1.000"}));
    EXPECT_EQ(FDB.Column(QStringLiteral("SELECT HIS_PASSWORD || DS_AGENT FROM AGENTS WHERE CD_AGENT = 'N1'")),
              QStringList{stored + QStringLiteral("Renamed")});
}

TEST_F(AgentsModelTest, AnEarlierDigestIsAcceptedOnceAndStoredSalted) {
    FDB.AddAgent(QStringLiteral("A1"));
    FDB.DB().ExecuteDirect(QStringLiteral("UPDATE AGENTS SET HIS_PASSWORD = '%1' WHERE CD_AGENT = 'A1'")
                               .arg(ShortPasswordDigest(QStringLiteral("maple"))));
    auto model = Model();
    const auto stored = [this] {
        return FDB.Column(QStringLiteral("SELECT HIS_PASSWORD FROM AGENTS WHERE CD_AGENT = 'A1'")).value(0);
    };
    EXPECT_FALSE(
        model->CheckSecret(QStringLiteral("A1"), QStringLiteral("HIS_PASSWORD"), QStringLiteral("elm")));
    EXPECT_TRUE(IsShortPasswordDigest(stored()));
    EXPECT_TRUE(
        model->CheckSecret(QStringLiteral("A1"), QStringLiteral("HIS_PASSWORD"), QStringLiteral("maple")));
    const QString renewed = stored();
    EXPECT_TRUE(IsSaltedPasswordDigest(renewed)) << renewed.toStdString();
    EXPECT_TRUE(
        model->CheckSecret(QStringLiteral("A1"), QStringLiteral("HIS_PASSWORD"), QStringLiteral("maple")));
    EXPECT_EQ(stored(), renewed);
}

TEST_F(AgentsModelTest, AFailedSpecialRowStoresNothing) {
    auto model = Model();
    FDB.DB().ExecuteDirect(QStringLiteral("CREATE EXCEPTION EX_NO_C4 'C4 refused'"));
    FDB.DB().ExecuteDirect(
        QStringLiteral("CREATE TRIGGER TR_NO_C4 FOR AGENTS_CUST_FIX ACTIVE BEFORE INSERT "
                       "POSITION 0 AS BEGIN IF (NEW.CD_CUSTOMER = 'C4') THEN EXCEPTION EX_NO_C4; END"));
    auto agent = NewAgent(*model, QStringLiteral("N1"));
    agent->Post();
    TAgentCustFixList specials;
    specials.push_back(Special(QStringLiteral("C1"), QStringLiteral("1")));
    specials.push_back(Special(QStringLiteral("C4"), QStringLiteral("2")));
    specials.push_back(Special(QStringLiteral("C2"), QStringLiteral("3")));
    EXPECT_THROW(model->Store(*agent, nullptr, specials), Exception);
    EXPECT_EQ(FDB.Agents(QStringLiteral("N1")), 0);
    EXPECT_TRUE(FDB.Specials(QStringLiteral("N1")).isEmpty());

    // A row to update or delete that is gone is a failure, and the agent's change is undone.
    FDB.AddAgent(QStringLiteral("A1"));
    model->First();
    model->LocateAgent(QStringLiteral("A1"));
    auto old = model->GetCurrent();
    auto edited = old->Clone();
    edited->Edit();
    edited->FDS_AGENT->SetAsString(QStringLiteral("Changed"));
    edited->Post();
    for (TOrmStatus state : {rsModified, rsDeleted}) {
        TAgentCustFixList gone;
        gone.push_back(Special(QStringLiteral("C1"), QStringLiteral("1")));
        gone.back()->LineState = state;
        EXPECT_NE(RaisedText([&] { model->Store(*edited, old.get(), gone); }),
                  QStringLiteral("nothing raised"));
        EXPECT_EQ(model->GetDS_AGENT(QStringLiteral("A1")), QStringLiteral("Agent A1"));
    }
}

TEST_F(AgentsModelTest, ACloneTakesTheSpecialsAsNewRowsAndLeavesTheSource) {
    FDB.AddAgent(QStringLiteral("SRC"));
    for (const char* customer : {"C1", "C2", "C3"})
        FDB.AddSpecial(QStringLiteral("SRC"), QLatin1String(customer), QStringLiteral("5"));
    auto model = Model();
    model->First();
    model->LocateAgent(QStringLiteral("SRC"));
    auto clone = model->GetCurrent()->Clone();
    clone->Edit();
    clone->FCD_AGENT->SetAsString(QStringLiteral("CLN"));
    clone->Post();
    TAgentCustFixList specials = model->LoadAgentCustFix(QStringLiteral("SRC"));
    specials[1]->Edit();
    specials[1]->FPRC_COMMISSION->SetAsString(QStringLiteral("9"));
    specials[1]->Post();
    specials[1]->LineState = rsModified;
    specials.push_back(Special(QStringLiteral("C4"), QStringLiteral("1")));
    specials.back()->LineState = rsDeleted;
    EXPECT_TRUE(ContainsCustomer(specials, QStringLiteral("C4")));
    PrepareCloneAgentCustFix(specials);
    EXPECT_FALSE(ContainsCustomer(specials, QStringLiteral("C4")));
    model->Store(*clone, nullptr, specials);
    EXPECT_EQ(FDB.Specials(QStringLiteral("CLN")), (QStringList{"C1=5.000", "C2=9.000", "C3=5.000"}));
    EXPECT_EQ(FDB.Specials(QStringLiteral("SRC")), (QStringList{"C1=5.000", "C2=5.000", "C3=5.000"}));
}

TEST_F(AgentsModelTest, DeleteRemovesSpecialsAndFilesOrNothingWhenUsed) {
    for (const char* code : {"FREE", "USED"}) {
        FDB.AddAgent(QLatin1String(code));
        FDB.AddSpecial(QLatin1String(code), QStringLiteral("C1"), QStringLiteral("1"));
        FDB.AddSpecial(QLatin1String(code), QStringLiteral("C2"), QStringLiteral("2"));
        FDB.AddFile(QLatin1String(code), QStringLiteral("a.txt"));
        FDB.AddFile(QLatin1String(code), QStringLiteral("b.txt"));
    }
    FDB.Exec(QStringLiteral("INSERT INTO INVOICES_SLS (CD_AGENT) VALUES ('USED')"));
    const auto files = [&](const char* code) {
        return FDB.Count(QStringLiteral("SELECT COUNT(*) FROM FILES_AGENT WHERE CD_AGENT = :a"),
                         {{QStringLiteral("a"), QLatin1String(code)}});
    };
    auto model = Model();
    model->First();
    model->LocateAgent(QStringLiteral("FREE"));
    auto free = model->GetCurrent();
    model->Delete(*free);
    EXPECT_EQ(FDB.Agents(QStringLiteral("FREE")), 0);
    EXPECT_TRUE(FDB.Specials(QStringLiteral("FREE")).isEmpty());
    EXPECT_EQ(files("FREE"), 0);

    model->LocateAgent(QStringLiteral("USED"));
    auto used = model->GetCurrent();
    EXPECT_EQ(RaisedText([&] { model->Delete(*used); }),
              QStringLiteral("Delete Imposible!  There is a problem with this operation"));
    EXPECT_EQ(FDB.Agents(QStringLiteral("USED")), 1);
    EXPECT_EQ(FDB.Specials(QStringLiteral("USED")).size(), 2);
    EXPECT_EQ(files("USED"), 2);

    EXPECT_EQ(RaisedText([&] { model->Delete(*free); }), QStringLiteral("Record not found!"));
}

TEST(AgentsTypedPercentage, KeepsDigitsAndTheDecimalSeparatorOfTheLocale) {
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    struct TCase {
        const char* Text;
        const QLocale* Locale;
        const char* Stored; // null: refused
    };
    const TCase cases[] = {
        {"7,5", &spanish, "7.5"},   {"-3", &spanish, "3"},     {"1.234,50", &spanish, "1234.5"},
        {"abc", &spanish, "0"},     {"", &spanish, "0"},       {"1,2,3", &spanish, nullptr},
        {"1,2,3", &english, "123"}, {"2.25", &english, "2.25"}};
    for (const TCase& c : cases) {
        TFixed value = TFixed::FromInteger(99);
        const bool read = ReadTypedPercentage(QString::fromUtf8(c.Text), *c.Locale, value);
        EXPECT_EQ(read, c.Stored != nullptr) << c.Text;
        const TFixed expected =
            c.Stored ? TFixed::Parse(QString::fromLatin1(c.Stored)) : TFixed::FromInteger(99);
        EXPECT_EQ(value, expected) << c.Text;
    }
}

TEST_F(AgentsModelTest, ANewSpecialNamesItsCustomer) {
    auto model = Model();
    auto row = model->NewAgentCustFix(QStringLiteral("A1"), QStringLiteral("C3"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->FDS_CUSTOMER->AsString(), QStringLiteral("Name C3"));
    EXPECT_EQ(row->LineState, rsNew);
    EXPECT_TRUE(row->FPRC_COMMISSION->IsNull());
    EXPECT_EQ(model->NewAgentCustFix(QStringLiteral("A1"), QStringLiteral("NOPE")), nullptr);
}

} // namespace
