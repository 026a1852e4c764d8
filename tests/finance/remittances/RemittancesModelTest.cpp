// The sales remittances on a whole enterprise database: the kind keyed by its number,
// saves that make receivables join and leave under guard in one transaction, deletes
// that release them, files, and the candidates the picker offers.
#include "ControllerSeries.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ListQueries.h"
#include "Corvelan.Query.h"
#include "ModelGetEvtColNotInRemittance.h"
#include "ModelToolsSearchs.h"
#include "RemittancesDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

QString Failure(const std::function<void()>& call) {
    try {
        call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

QStringList Names(const QList<TOrmColumn>& columns) {
    return OrmColumnNames(columns);
}

// A cancellable progress that records its steps and asks to stop after some.
class TStoppingProgress : public TCancellableProgress {
public:
    explicit TStoppingProgress(int AStopAfter = -1) : FStopAfter(AStopAfter) {}
    void SetMax(int AMax) override { Max = AMax; }
    void StepUp(const QString& AText) override { Steps << AText; }
    bool CancelRequested() const override { return FStopAfter >= 0 && Steps.size() >= FStopAfter; }
    int Max = -1;
    QStringList Steps;

private:
    int FStopAfter;
};

class RemittancesModelTest : public ::testing::Test {
protected:
    RemittancesModelTest() {
        Setup = Db.NewSetup();
        Model = std::make_unique<TRemittancesSlsModel>(*Setup->DBController(), Setup->DisplayFormats(), true);
        Model->Language = TLanguageLocation::en_GB;
        Model->SetShowMessage([this](const QString& text) { Messages << text; });
        Series = std::make_unique<TSeriesController>(*Setup);
        Picker = std::make_unique<TGetEvtColNotInRemittanceModel>(*Setup->DBController(),
                                                                  Setup->DisplayFormats(), true);
    }

    // A filter as the remittances screen builds it, the limit date in use when given.
    std::unique_ptr<TFilterEvtColOrm> Filter(const QString& limit = QString()) {
        auto filter = std::make_unique<TFilterEvtColOrm>(Setup->DisplayFormats());
        filter->New();
        filter->Field("USE_SERIES").SetAsString("Y");
        for (const char* flag : {"USE_AGENT", "USE_DTE_BEFORE", "USE_ADDRESS"})
            filter->Field(QLatin1String(flag)).SetAsString("N");
        if (!limit.isEmpty()) {
            filter->Field("DTE_BEFORE")
                .SetAsDateTime(QDateTime(QDate::fromString(limit, Qt::ISODate), QTime(12, 0)));
            filter->Field("USE_DTE_BEFORE").SetAsString("Y");
        }
        filter->Post();
        return filter;
    }
    QStringList Numbers(const TEventCollectionList& events) {
        QStringList numbers;
        for (const auto& event : events)
            numbers << event->Field("NM_EVT_COL").AsString();
        return numbers;
    }
    // Remittance 7 with the free receivables dated up to the day, imported as the picker does.
    std::unique_ptr<TRemittanceSlsOrm> WithCandidates(qint64 number, const QString& limit) {
        auto remittance = NewRemittance(*Model, number);
        const TEventCollectionList events = Picker->GetPendingEvents(*Filter(limit), nullptr);
        std::vector<const TEventCollectionOrm*> marked;
        for (const auto& event : events)
            marked.push_back(event.get());
        TGetEvtColNotInRemittanceModel::AddAsLines(*remittance, marked);
        return remittance;
    }

    // A file and a history row for the remittance.
    void AttachFileAndHistory(const TRemittanceSlsOrm& remittance) {
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath("bank.txt");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("export");
        file.close();
        Model->ImportFile(remittance, path);
        Db.Exec("INSERT INTO REM_SLS_STATES (ID_REM_SLS, DTT_CHANGE, CD_DOC_STATE, CD_USER) "
                "SELECT :number, CURRENT_TIMESTAMP, 'IN_COURSE', MIN(CD_USER) FROM USERS",
                {{"number", remittance.Field("ID_REM_SLS").AsInteger()}});
    }

    RemittancesDatabase Db;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TRemittancesSlsModel> Model;
    std::unique_ptr<TSeriesController> Series;
    std::unique_ptr<TGetEvtColNotInRemittanceModel> Picker;
    QStringList Messages;
};

TEST(RemittanceKind, IsKeyedByAWholeNumberWithoutSeriesBesideTheFourteen) {
    const TDocumentType* type = DocumentTypes::Find(DocumentTypes::RemSls);
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->WholeNumberKey());
    EXPECT_FALSE(type->NumberedBySeries());
    for (const TDocumentType& workflowed : DocumentTypes::All())
        EXPECT_NE(workflowed.Code, type->Code);
    const TDocumentKind& kind = RemSlsKind();
    EXPECT_EQ(Names(kind.HeaderFields),
              (QStringList{"ID_REM_SLS", "DTE_REM_SLS", "CD_BANK", "DS_BANK", "SWIFT", "IBAN", "CD_CURRENCY",
                           "IMP_REMITTANCE", "IMP_FINAL", "CD_DOC_STATE", "TABULATED"}));
    EXPECT_EQ(kind.LineFields.size(), 43);
    EXPECT_FALSE(Names(kind.LineFields).contains("DS_BANK"));
    EXPECT_FALSE(Names(kind.LineFields).contains("EMP_DS_BANK"));
    EXPECT_TRUE(kind.LinesTable.isEmpty());
    EXPECT_EQ(Names(kind.StateFields),
              (QStringList{"ID_REM_SLS", "DTT_CHANGE", "CD_DOC_STATE", "DS_DOC_STATE", "CD_USER"}));
    // The filter takes a whole IBAN as its bank.
    TFilterEvtColOrm filter{TDisplayFormats()};
    EXPECT_EQ(filter.Field("BANK_ENTITY").Size(), 40);
    RegisterRemittancesSlsListQuery();
    EXPECT_NE(ListQueries().Find(QStringLiteral("REMITTANCES_SLS")), nullptr);
}

TEST_F(RemittancesModelTest, ANewRemittanceTakesTheFreeReceivablesUpToItsDate) {
    Db.AddRemittance(8);
    Db.AddReceivable(1, "2026-01-10");
    Db.AddReceivable(2, "2026-01-20");
    Db.AddReceivable(3, "2026-01-05", "10", 8); // in another remittance
    Db.AddReceivable(4, "2026-02-01");          // after the date
    auto remittance = WithCandidates(7, "2026-01-20");
    ASSERT_EQ(remittance->LineCount(), 2);
    EXPECT_EQ(remittance->LineAt(0).LineState, rsNew);

    Model->SaveDocument(*Series, *remittance, true);
    EXPECT_EQ(Db.RemittanceOf(1), "7");
    EXPECT_EQ(Db.RemittanceOf(2), "7");
    EXPECT_EQ(Db.RemittanceOf(3), "8");
    EXPECT_EQ(Db.RemittanceOf(4), "null");
    EXPECT_EQ(Db.Column("SELECT CD_DOC_STATE || '|' || TABULATED FROM REMITTANCES_SLS WHERE ID_REM_SLS = 7"),
              QStringList{"IN_COURSE|N"});
    auto loaded = Model->LoadDocument(7);
    ASSERT_EQ(loaded->LineCount(), 2);
    EXPECT_EQ(loaded->LineAt(1).Field("NM_EVT_COL").AsInteger(), 2);
    EXPECT_EQ(loaded->LineAt(1).LineState, rsUnchanged);
    EXPECT_EQ(Failure([&] { Model->LoadDocument(99); }), "Original document not found! 99");
    // A remittance that no receivable names loads without lines.
    EXPECT_EQ(Model->LoadDocument(8)->LineCount(), 1);
}

TEST_F(RemittancesModelTest, AReceivableTakenByAnotherRemittanceMeanwhileRefusesTheWholeSave) {
    Db.AddRemittance(8);
    Db.AddReceivable(1, "2026-01-10");
    Db.AddReceivable(2, "2026-01-11");
    auto remittance = WithCandidates(7, "2026-01-31");
    auto other = Db.OpenController();
    ExecOn(*other, "UPDATE EVENTS_COLLECTION SET ID_REM_SLS = 8 WHERE NM_EVT_COL = 2");

    const QString refusal = Failure([&] { Model->SaveDocument(*Series, *remittance, true); });
    EXPECT_TRUE(refusal.contains("ES1 2")) << refusal.toStdString();
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM REMITTANCES_SLS WHERE ID_REM_SLS = 7"), 0);
    EXPECT_EQ(Db.RemittanceOf(1), "null");
    EXPECT_EQ(Db.RemittanceOf(2), "8");
    EXPECT_EQ(remittance->LineAt(1).LineState, rsNew);
}

TEST_F(RemittancesModelTest, SavingAnEditedRemittanceMovesOnlyTheLinesByTheirStates) {
    Db.AddReceivable(1, "2026-01-10");
    Db.AddReceivable(2, "2026-01-11");
    Db.AddReceivable(3, "2026-01-12");
    auto remittance = WithCandidates(7, "2026-01-11");
    Model->SaveDocument(*Series, *remittance, true);

    ASSERT_TRUE(Model->LocateLines(*remittance));
    auto edited = Model->GetCurrent();
    Model->LoadLines(*edited);
    ASSERT_EQ(edited->LineCount(), 2);
    // Unchanged lines: only the header is written.
    WriteInEdit(*edited, [&] { edited->Field("IMP_REMITTANCE").SetAsFixed(TFixed::FromDouble(20)); });
    Model->SaveDocument(*Series, *edited, false);
    EXPECT_EQ(Db.Column("SELECT IMP_REMITTANCE FROM REMITTANCES_SLS WHERE ID_REM_SLS = 7"),
              QStringList{"20.000"});
    EXPECT_EQ(Db.RemittanceOf(1), "7");

    edited->LineAt(0).LineState = rsDeleted;
    const TEventCollectionList third =
        Picker->GetPendingEvents(*Filter(), nullptr, TGetEvtColNotInRemittanceModel::LineIds(*edited));
    ASSERT_EQ(Numbers(third), QStringList{"3"});
    TGetEvtColNotInRemittanceModel::AddAsLines(*edited, {third.front().get()});
    Model->SaveDocument(*Series, *edited, false);
    EXPECT_EQ(Db.RemittanceOf(1), "null");
    EXPECT_EQ(Db.RemittanceOf(2), "7");
    EXPECT_EQ(Db.RemittanceOf(3), "7");
    ASSERT_EQ(edited->LineCount(), 2);
    EXPECT_EQ(edited->LineAt(1).Field("ID_REM_SLS").AsInteger(), 7);

    // A line that left meanwhile cannot be taken out again: nothing of the save stays.
    auto again = Model->LoadDocument(7);
    ASSERT_EQ(again->LineCount(), 2);
    ExecOn(*Db.OpenController(), "UPDATE EVENTS_COLLECTION SET ID_REM_SLS = NULL WHERE NM_EVT_COL = 3");
    again->LineAt(0).LineState = rsDeleted;
    again->LineAt(1).LineState = rsDeleted;
    const QString refusal = Failure([&] { Model->SaveDocument(*Series, *again, false); });
    EXPECT_TRUE(refusal.contains("ES1 3")) << refusal.toStdString();
    EXPECT_EQ(Db.RemittanceOf(2), "7");
    EXPECT_EQ(again->LineCount(), 2);
}

TEST_F(RemittancesModelTest, SingleLinesJoinAndLeaveUnderTheSameGuard) {
    Db.AddRemittance(7);
    Db.AddRemittance(8);
    Db.AddReceivable(1, "2026-01-10", "10", 8);
    Db.AddReceivable(2, "2026-01-10");
    auto seven = Model->LoadDocument(7);
    auto eight = Model->LoadDocument(8);
    EXPECT_FALSE(Failure([&] { Model->InsertLine(7, eight->LineAt(0)); }).isEmpty());
    EXPECT_FALSE(Failure([&] { Model->DeleteLine(7, eight->LineAt(0)); }).isEmpty());
    EXPECT_EQ(Db.RemittanceOf(1), "8");
    Model->DeleteLine(8, eight->LineAt(0));
    EXPECT_EQ(Db.RemittanceOf(1), "null");
    Model->InsertLine(7, eight->LineAt(0));
    EXPECT_EQ(Db.RemittanceOf(1), "7");
}

TEST_F(RemittancesModelTest, DeletingReleasesTheReceivablesAndTakesFilesAndHistoryWholeOrNotAtAll) {
    Db.AddReceivable(1, "2026-01-10");
    Db.AddReceivable(2, "2026-01-11");
    auto remittance = WithCandidates(7, "2026-01-31");
    Model->SaveDocument(*Series, *remittance, true);
    AttachFileAndHistory(*remittance);
    Model->LocateLines(*remittance);
    Model->RefreshRemSlsStates();
    ASSERT_FALSE(Model->StatesEOF());
    EXPECT_FALSE(Model->GetCurrentState()->Field("DS_DOC_STATE").AsString().isEmpty());
    const auto rows = [this] {
        return QStringList{
            QString::number(Db.Count("SELECT COUNT(*) FROM REMITTANCES_SLS WHERE ID_REM_SLS = 7")),
            QString::number(Db.Count("SELECT COUNT(*) FROM FILES_REM_SLS WHERE ID_REM_SLS = 7")),
            QString::number(Db.Count("SELECT COUNT(*) FROM REM_SLS_STATES WHERE ID_REM_SLS = 7")),
            QString::number(Db.Count("SELECT COUNT(*) FROM EVENTS_COLLECTION WHERE ID_REM_SLS = 7"))};
    };
    ASSERT_EQ(rows(), (QStringList{"1", "1", "1", "2"}));

    Db.Refuse("REMITTANCES_SLS", "DELETE");
    auto setup = Db.NewSetup();
    TRemittancesSlsModel model(*setup->DBController(), setup->DisplayFormats(), true);
    EXPECT_EQ(Failure([&] { model.DeleteDocument(*remittance); }),
              "Delete Imposible!  There is a problem with this operation");
    EXPECT_EQ(rows(), (QStringList{"1", "1", "1", "2"}));
}

TEST_F(RemittancesModelTest, ADeletedRemittanceLeavesItsReceivablesFree) {
    Db.AddReceivable(1, "2026-01-10");
    auto remittance = WithCandidates(7, "2026-01-31");
    Model->SaveDocument(*Series, *remittance, true);
    AttachFileAndHistory(*remittance);
    Model->DeleteDocument(*remittance);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM REMITTANCES_SLS"), 0);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM FILES_REM_SLS"), 0);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM REM_SLS_STATES"), 0);
    EXPECT_EQ(Db.RemittanceOf(1), "null");
    EXPECT_EQ(Failure([&] { Model->DeleteDocument(*remittance); }), "Record not found!");
}

TEST_F(RemittancesModelTest, NumbersAreKeptAsTypedAndCheckedBeforeStoring) {
    Db.AddRemittance(7);
    EXPECT_TRUE(Model->NumberExists(7));
    EXPECT_FALSE(Model->NumberExists(9));
    auto clash = NewRemittance(*Model, 7);
    EXPECT_FALSE(Failure([&] { Model->SaveDocument(*Series, *clash, true); }).isEmpty());
    auto typed = NewRemittance(*Model, 1234);
    Model->SaveDocument(*Series, *typed, true);
    EXPECT_TRUE(Model->NumberExists(1234));
    // An empty search lists every remittance by number.
    Model->ExecuteSearch(QString());
    QStringList listed;
    for (; !Model->Eof(); Model->Next())
        listed << Model->GetCurrent()->Field("ID_REM_SLS").AsString();
    EXPECT_EQ(listed, (QStringList{"7", "1234"}));
}

TEST_F(RemittancesModelTest, AFreeTextSearchGoesThroughTheStandardDefinition) {
    RegisterRemittancesSlsListQuery();
    TToolsSearchsModel(Db.DB(), Setup->DisplayFormats(), true).CheckEmptySearchInformation();
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM SEARCHS WHERE CD_SEARCH = 'REMITTANCES_SLS'"), 1);
    for (qint64 number : {7, 8}) {
        auto remittance = NewRemittance(*Model, number);
        WriteInEdit(*remittance, [&] {
            remittance->Field("DS_BANK").SetAsString(number == 7 ? "Banco Norte" : "Banco Sur");
        });
        Model->SaveDocument(*Series, *remittance, true);
    }
    TRemittancesSlsModel model(*Setup->DBController(), Setup->DisplayFormats(), true);
    model.ExecuteSearch("norte");
    QStringList found;
    for (; !model.Eof(); model.Next())
        found << model.List().AsString("ID_REM_SLS");
    EXPECT_EQ(found, QStringList{"7"});
    model.ExecuteSearch(QString());
    EXPECT_TRUE(model.Locate("ID_REM_SLS", "8"));
    EXPECT_FALSE(model.Locate("ID_REM_SLS", "9"));
}

TEST_F(RemittancesModelTest, ACloneAcceptedWithItsDocumentsGetsCopiesDatedToday) {
    Db.AddRemittance(7);
    Db.Exec("INSERT INTO FILES_REM_SLS (ID_REM_SLS, DS_FILE_REM_SLS, DTE_INSERT, BLOB_FILE) "
            "VALUES (7, 'a.pdf', '2020-01-01', 'abc')");
    auto clone = NewRemittance(*Model, 9);
    Model->SaveDocument(*Series, *clone, true, 7);
    EXPECT_EQ(Db.Column("SELECT DS_FILE_REM_SLS || '|' || CAST(DTE_INSERT AS DATE) FROM FILES_REM_SLS "
                        "WHERE ID_REM_SLS = 9"),
              QStringList{"a.pdf|" + QDate::currentDate().toString(Qt::ISODate)});
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM FILES_REM_SLS WHERE ID_REM_SLS = 7"), 1);
}

TEST_F(RemittancesModelTest, AnAttachedFileComesBackByteForByte) {
    Db.AddRemittance(7);
    auto remittance = Model->LoadDocument(7);
    QByteArray bytes;
    for (int i = 0; i < 2 * 1024 * 1024; ++i)
        bytes.append(static_cast<char>(i % 256));
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("export.bin");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    Model->ImportFile(*remittance, path);
    EXPECT_TRUE(Model->FileExistsPreviously(*remittance, "export.bin"));
    Model->RefreshFiles(*remittance);
    ASSERT_FALSE(Model->FilesEOF());
    const qint64 id = Model->GetCurrentFile()->Field("ID_FILE_REM_SLS").AsInteger();
    QTemporaryDir out;
    for (const QString& written :
         {Model->ExportFile(out.path(), id), Model->ExportFileTemp(out.path(), id)}) {
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << written.toStdString();
        EXPECT_TRUE(file.readAll() == bytes);
    }
    const QFileInfo temp(Model->ExportFileTemp(out.path(), id));
    EXPECT_EQ(temp.suffix(), "bin");
    EXPECT_EQ(temp.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_TRUE(Model->ExportFile(out.path(), id + 100).isEmpty());
    EXPECT_EQ(Messages.value(0), "Document not found!");
    Model->DeleteFile(*remittance, "export.bin");
    EXPECT_FALSE(Model->FileExistsPreviously(*remittance, "export.bin"));
}

TEST_F(RemittancesModelTest, ThePickerOffersByItsConditionsAndStopsWhenCancelled) {
    Db.Exec("INSERT INTO AGENTS (CD_AGENT, DS_AGENT, IS_GROUP, ACTIVE, NCOPIES_STT_COMMISSION) "
            "VALUES ('A1', 'Agent', 'N', 'Y', 1)");
    for (int number = 1; number <= 4; ++number)
        Db.AddReceivable(number, QStringLiteral("2026-01-0%1").arg(number));
    Db.Exec("UPDATE EVENTS_COLLECTION SET HIS_DOCUMENT = 'P-1', CD_AGENT = 'A1', ADDR_LINE_1 = 'Main St' "
            "WHERE NM_EVT_COL = 2");
    struct TCase {
        const char* Flag;
        const char* Field;
        const char* Value;
        QStringList Offered;
    };
    const QList<TCase> cases{{"USE_HIS_DOCUMENT", "HIS_DOCUMENT", "P-1", {"2"}},
                             {"USE_AGENT", "CD_AGENT", "A1", {"2"}},
                             {"USE_ADDRESS", "ADDRESS", "Main St", {"2"}},
                             {"USE_DTE_BEFORE", "DTE_BEFORE", "", {"1", "2", "3"}},
                             {"USE_BANK", "BANK_ENTITY", "ES99", {"1", "2", "3", "4"}}};
    for (const TCase& c : cases) {
        auto filter = Filter();
        WriteInEdit(*filter, [&] {
            filter->Field(QLatin1String(c.Flag)).SetAsString("Y");
            if (QLatin1String(c.Field) == QLatin1String("DTE_BEFORE"))
                filter->Field("DTE_BEFORE").SetAsDateTime(QDateTime(QDate(2026, 1, 3), QTime(9, 0)));
            else
                filter->Field(QLatin1String(c.Field)).SetAsString(QLatin1String(c.Value));
        });
        EXPECT_EQ(Numbers(Picker->GetPendingEvents(*filter, nullptr)), c.Offered) << c.Flag;
        // The same value with the flag off is no condition.
        WriteInEdit(*filter, [&] { filter->Field(QLatin1String(c.Flag)).SetAsString("N"); });
        EXPECT_EQ(Numbers(Picker->GetPendingEvents(*filter, nullptr)).size(), 4) << c.Flag;
    }
    auto customer = Filter();
    WriteInEdit(*customer, [&] { customer->Field("CD_CUSTOMER").SetAsString("C2"); });
    EXPECT_TRUE(Picker->GetPendingEvents(*customer, nullptr).empty());

    TStoppingProgress progress;
    EXPECT_EQ(Picker->GetPendingEvents(*Filter(), &progress).size(), 4u);
    EXPECT_EQ(progress.Max, 4);
    EXPECT_EQ(progress.Steps, (QStringList{"ES1 1", "ES1 2", "ES1 3", "ES1 4"}));
    TStoppingProgress stopping(2);
    EXPECT_TRUE(Picker->GetPendingEvents(*Filter(), &stopping).empty());
    EXPECT_EQ(stopping.Steps.size(), 2);
}

// Each candidate is a record of its own, shown as one made alone, and outlives the loading.
TEST_F(RemittancesModelTest, TheCandidatesAreIndependentRecordsShownAsOneMadeAlone) {
    Db.AddReceivable(1, "2026-01-10", "1234.5");
    Db.AddReceivable(2, "2026-01-11", "10");
    const TEventCollectionList events = Picker->GetPendingEvents(*Filter(), nullptr);
    ASSERT_EQ(events.size(), 2u);
    const QStringList amounts{"1234.5", "10"};
    for (size_t i = 0; i < events.size(); ++i) {
        TEventCollectionOrm alone(Setup->DisplayFormats());
        alone.New();
        alone.Field("IMP_EVENT").SetAsString(amounts.at(qsizetype(i)));
        EXPECT_EQ(events[i]->Field("IMP_EVENT").DisplayText(), alone.Field("IMP_EVENT").DisplayText());
    }
    WriteInEdit(*events[0], [&] { events[0]->Field("DS_CUSTOMER").SetAsString("Changed"); });
    EXPECT_EQ(events[0]->Field("DS_CUSTOMER").AsString(), "Changed");
    EXPECT_EQ(events[1]->Field("DS_CUSTOMER").AsString(), "First customer");
    EXPECT_EQ(events[1]->FindField("NM_EVT_COL"), &events[1]->Field("NM_EVT_COL"));
    EXPECT_EQ(events[1]->Field("NM_EVT_COL").AsInteger(), 2);
}

} // namespace
