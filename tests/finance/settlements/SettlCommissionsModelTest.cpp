// The commission settlement on a whole enterprise database: its records, its saves and
// deletes in one transaction each, its lines numbered from what is stored, its files,
// lists, defaults, percentages and search.
#include "Corvelan.Exceptions.h"
#include "Corvelan.ListQueries.h"
#include "DMSettlCommissions.h"
#include "DocumentLinesEditing.h"
#include "FinanceSearchTexts.h"
#include "ModelToolsSearchs.h"
#include "SettlementsDatabase.h"
#include "SttCmmKind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

const TDisplayFormats Formats;

QString Text(const TCustomOrm& record, const char* name) {
    const TOrmField& field = record.Field(QLatin1String(name));
    return field.IsNull() ? QStringLiteral("null") : field.AsString();
}

QStringList Names(const TCustomOrm& record) {
    QStringList names;
    for (int i = 0; i < record.DataSet().FieldCount(); ++i)
        names << record.DataSet().Field(i).FieldName();
    return names;
}

// An agent's file as a picker hands it over, with a contact longer than a settlement keeps.
class TLongContactAgentOrm final : public TCustomOrm {
public:
    explicit TLongContactAgentOrm(const TDisplayFormats& AFormats) : TCustomOrm(AFormats) { Construct(); }

protected:
    void Initialize() override {
        DeclareColumns({{QStringLiteral("CD_AGENT"), ftWideString, 10},
                        {QStringLiteral("DS_CONTACT"), ftWideString, 200},
                        {QStringLiteral("IS_GROUP"), ftWideString, 1}});
    }
};

// The message of the failure the call raises; empty when it raises none.
QString Failure(const std::function<void()>& call) {
    try {
        call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

class SettlCommissionsModelTest : public ::testing::Test {
protected:
    SettlCommissionsModelTest() { Open(); }

    // Settings, series and model on a new connection (after a trigger is made, say).
    void Open() {
        Model.reset();
        Series.reset();
        Setup = Db.NewSetup();
        Series = std::make_unique<TSeriesController>(*Setup);
        Model = std::make_unique<TSettlCommissionsModel>(*Setup->DBController(), Formats, true);
        Model->SetShowMessage([this](const QString& text) { Messages << text; });
    }
    std::unique_ptr<TSettlCommissionOrm> Stored(const QString& id, const QList<double>& bases) {
        auto settlement = NewSettlement(*Model, *Series, id, bases);
        Model->SaveDocument(*Series, *settlement, TNumbering::nmFix, true);
        return settlement;
    }
    std::unique_ptr<TSettlCommissionOrm> Loaded(const QString& id) {
        auto settlement = std::make_unique<TSettlCommissionOrm>(Formats);
        EXPECT_TRUE(Model->Store().Load(id, *settlement));
        return settlement;
    }
    QStringList StoredLines(const QString& id) {
        return Db.Column(QStringLiteral("SELECT LN_STT_CMM || '=' || IMP_COMMISSION FROM LIN_STT_CMM WHERE "
                                        "ID_STT_CMM = :id ORDER BY LN_STT_CMM"),
                         {{"id", id}});
    }
    QString Counter() {
        return Db.Value(QStringLiteral("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'L01'"));
    }
    QString File(const QString& name, const QByteArray& bytes) {
        const QString path = Folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    SettlementsDatabase Db;
    QTemporaryDir Folder;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TSeriesController> Series;
    std::unique_ptr<TSettlCommissionsModel> Model;
    QStringList Messages;
};

TEST_F(SettlCommissionsModelTest, AHeaderClonesItsLinesWithTheirStatesAndOutlivesTheSource) {
    auto source = NewSettlement(*Model, *Series, QStringLiteral("S1"), {});
    EXPECT_TRUE(source->Clone()->Lines.empty());
    for (const char* description : {"First", "Second", "Third"}) {
        TLinSttCmmOrm& line = AddLine(*Model, *source, 100);
        WriteInEdit(
            line, [&] { line.Field(QStringLiteral("DESCRIPTION")).SetAsString(QLatin1String(description)); });
    }
    source->Lines[1]->LineState = rsDeleted;

    auto clone = source->Clone();
    ASSERT_EQ(clone->Lines.size(), size_t(3));
    const QList<TOrmStatus> states{rsNew, rsDeleted, rsNew};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(clone->Lines[i].get(), source->Lines[i].get());
        EXPECT_EQ(Text(*clone->Lines[i], "DESCRIPTION"), Text(*source->Lines[i], "DESCRIPTION"));
        EXPECT_EQ(clone->Lines[i]->LineState, states[qsizetype(i)]);
    }
    source.reset();
    EXPECT_EQ(Text(*clone->Lines[2], "DESCRIPTION"), "Third");
    EXPECT_EQ(clone->Lines[0]->Field(QStringLiteral("IMP_COMMISSION")).AsFixed(), TFixed::FromInteger(5));
    EXPECT_EQ(Text(*clone, "ID_STT_CMM"), "S1");
}

TEST(SettlementRecordsTest, TheRecordsHoldTheirColumnsInTheirOwnOrder) {
    TSettlCommissionOrm header(Formats);
    const QStringList names = Names(header);
    EXPECT_EQ(names.mid(0, 6), (QStringList{"ID_STT_CMM", "CD_SERIES", "NM_STT_CMM", "DTE_STT_CMM",
                                            "CD_DOC_STATE", "DS_DOC_STATE"}));
    EXPECT_EQ(names.mid(25, 8), (QStringList{"DS_BANK", "SWIFT", "IBAN", "CD_PAYMENT_FORM", "CD_CURRENCY",
                                             "CD_CATEGORY", "CD_CONTRACT_TYPE", "IMP_NET"}));
    EXPECT_EQ(names.size(), 52);
    EXPECT_FALSE(names.contains("ACCOUNTING") || names.contains("NOTES"));
    EXPECT_FALSE(OrmColumnNames(SttCmmKind().HeaderColumns).contains("DS_DOC_STATE"));
    EXPECT_EQ(TLinSttCmmOrm(Formats).DataSet().FieldCount(), 20);
    EXPECT_EQ(Names(TSttCmmStateOrm(Formats)), (QStringList{"ID_STT_CMM", "NM_STT_CMM", "DTT_CHANGE",
                                                            "CD_DOC_STATE", "DS_DOC_STATE", "CD_USER"}));
    EXPECT_EQ(Names(TFileSttCmmOrm(Formats)),
              (QStringList{"ID_FILE_STT_CMM", "ID_STT_CMM", "DS_FILE_STT_CMM", "DTE_INSERT", "BLOB_FILE"}));
}

TEST_F(SettlCommissionsModelTest, TheTotalsCountTheLiveLinesWithACommission) {
    auto settlement = NewSettlement(*Model, *Series, QStringLiteral("S1"), {});
    TSettlCommissionOrm& header = *settlement;
    const struct {
        const char* Group;
        const char* Base;
        const char* Percentage;
        TOrmStatus State;
        const char* Commission;
    } lines[] = {
        {"P", "100", "10", rsNew, "10"},    {"C", "200", "5", rsNew, "-10"},
        {"P", nullptr, "5", rsNew, "null"}, {"P", "300", nullptr, rsNew, "null"},
        {"P", "50", "10", rsDeleted, "5"},
    };
    for (const auto& row : lines) {
        TLinSttCmmOrm& line = header.AddLine(std::make_unique<TLinSttCmmOrm>(Formats));
        line.New();
        line.Field(QStringLiteral("LN_GROUP")).SetAsString(QLatin1String(row.Group));
        if (row.Base)
            line.Field(QStringLiteral("IMP_BASE")).SetAsFixed(TFixed::Parse(QString::fromLatin1(row.Base)));
        if (row.Percentage)
            line.Field(QStringLiteral("PRC_COMMISSION"))
                .SetAsFixed(TFixed::Parse(QString::fromLatin1(row.Percentage)));
        line.Post();
        line.LineState = row.State;
    }
    Calculate(header);
    for (size_t i = 0; i < std::size(lines); ++i)
        EXPECT_EQ(Text(*header.Lines[i], "IMP_COMMISSION"), QLatin1String(lines[i].Commission)) << i;
    // No tax: the total is the net amount.
    EXPECT_EQ(Text(header, "IMP_NET"), "0");
    EXPECT_EQ(Text(header, "IMP_TAX"), "null");
    EXPECT_EQ(Text(header, "IMP_TOTAL"), "0");
    WriteInEdit(header, [&] { header.Field(QStringLiteral("PRC_TAX")).SetAsFixed(TFixed::FromInteger(21)); });
    header.Lines[0]->Edit();
    header.Lines[0]->Field(QStringLiteral("IMP_BASE")).SetAsFixed(TFixed::FromInteger(200));
    header.Lines[0]->Post();
    Calculate(header);
    EXPECT_EQ(Text(header, "IMP_NET"), "10");
    EXPECT_EQ(Text(header, "IMP_TAX"), "2.1");
    EXPECT_EQ(Text(header, "IMP_TOTAL"), "12.1");
}

TEST_F(SettlCommissionsModelTest, ANewSettlementIsStoredWholeOrNotAtAllWithItsNumber) {
    Db.Refuse(QStringLiteral("LIN_STT_CMM"), QStringLiteral("INSERT"), QStringLiteral("ROW.LN_STT_CMM = 3"));
    Open();
    const QString before = Counter();
    auto failing = NewSettlement(*Model, *Series, QStringLiteral("S1"), {100, 200, 300});
    EXPECT_THROW(Model->SaveDocument(*Series, *failing, TNumbering::nmFix, true), EDatabaseError);
    EXPECT_EQ(Db.Rows(QStringLiteral("SETTLE_COMMISSIONS"), QStringLiteral("S1")), 0);
    EXPECT_EQ(Db.Rows(QStringLiteral("LIN_STT_CMM"), QStringLiteral("S1")), 0);
    EXPECT_EQ(Counter(), before);
    for (const auto& line : failing->Lines)
        EXPECT_EQ(line->LineState, rsNew);

    auto stored = Stored(QStringLiteral("S2"), {100, 200});
    EXPECT_EQ(StoredLines(QStringLiteral("S2")), (QStringList{"1=5.000", "2=10.000"}));
    EXPECT_EQ(Counter(), Text(*stored, "NM_STT_CMM"));
}

TEST_F(SettlCommissionsModelTest, ACloneWithALineRemovedBeforeItsFirstSaveStoresWhatItsTotalsCount) {
    auto original = Stored(QStringLiteral("S1"), {100, 200, 300});
    auto clone = original->Clone();
    WriteInEdit(*clone, [&] {
        clone->Field(QStringLiteral("ID_STT_CMM")).SetAsString(QStringLiteral("S2"));
        clone->Field(QStringLiteral("NM_STT_CMM")).SetAsInteger(Series->GetNextNumber(QStringLiteral("L01")));
    });
    for (const auto& line : clone->Lines)
        line->LineState = rsNew;
    clone->Lines[1]->LineState = rsDeleted;
    Calculate(*clone);
    Model->SaveDocument(*Series, *clone, TNumbering::nmFix, true);
    // The cloned lines keep their numbers.
    EXPECT_EQ(StoredLines(QStringLiteral("S2")), (QStringList{"1=5.000", "3=15.000"}));
    EXPECT_EQ(
        Db.Value(QStringLiteral("SELECT IMP_NET FROM SETTLE_COMMISSIONS WHERE ID_STT_CMM = 'S2'")),
        Db.Value(QStringLiteral("SELECT SUM(IMP_COMMISSION) FROM LIN_STT_CMM WHERE ID_STT_CMM = 'S2'")));
    EXPECT_EQ(clone->Lines.size(), size_t(2));
    // The same through the insert of a new settlement without the series.
    auto inserted = original->Clone();
    WriteInEdit(*inserted, [&] {
        inserted->Field(QStringLiteral("ID_STT_CMM")).SetAsString(QStringLiteral("S3"));
        inserted->Field(QStringLiteral("NM_STT_CMM")).SetAsInteger(900);
    });
    inserted->Lines[0]->LineState = rsDeleted;
    Calculate(*inserted);
    Model->InsertDocument(*inserted);
    EXPECT_EQ(StoredLines(QStringLiteral("S3")), (QStringList{"2=10.000", "3=15.000"}));
}

TEST_F(SettlCommissionsModelTest, AFailedLineDeleteFailsTheSaveAndLeavesTheSettlementAsItWas) {
    Stored(QStringLiteral("S1"), {100, 200});
    Db.Refuse(QStringLiteral("LIN_STT_CMM"), QStringLiteral("DELETE"));
    Open();
    auto settlement = Loaded(QStringLiteral("S1"));
    settlement->Lines[0]->LineState = rsDeleted;
    AddLine(*Model, *settlement, 400);
    WriteInEdit(*settlement,
                [&] { settlement->Field(QStringLiteral("HIS_DOCUMENT")).SetAsString("Changed"); });
    EXPECT_THROW(Model->SaveDocument(*Series, *settlement, TNumbering::nmKeep, false), EDatabaseError);
    EXPECT_THROW(Model->DeleteLine(*settlement->Lines[0]), EDatabaseError);
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(StoredLines(QStringLiteral("S1")), (QStringList{"1=5.000", "2=10.000"}));
    EXPECT_EQ(Db.Value(QStringLiteral("SELECT COALESCE(HIS_DOCUMENT, '-') FROM SETTLE_COMMISSIONS")), "-");
    EXPECT_EQ(settlement->Lines.size(), size_t(3));
    EXPECT_EQ(Text(*settlement->Lines[2], "LN_STT_CMM"), "-1");
}

TEST_F(SettlCommissionsModelTest, LinesAddedFromTwoConnectionsTakeTheNumbersAfterTheStoredOnes) {
    auto settlement = Stored(QStringLiteral("S1"), {100});
    const auto otherSetup = Db.NewSetup();
    TSettlCommissionsModel other(*otherSetup->DBController(), Formats, true);
    // Both prepared their line before either was stored.
    TLinSttCmmOrm& mine = AddLine(*Model, *settlement, 200);
    auto theirs = mine.Clone();
    Model->InsertLine(mine);
    other.InsertLine(*theirs);
    EXPECT_EQ(StoredLines(QStringLiteral("S1")), (QStringList{"1=5.000", "2=10.000", "3=10.000"}));
    EXPECT_EQ(Model->GetNextLN_NUMBER(QStringLiteral("S1")), 4);
    EXPECT_EQ(Model->GetNextLN_NUMBER(QStringLiteral("NONE")), 1);
    // A line that carries its number keeps it; the next one follows it.
    auto seventh = mine.Clone();
    WriteInEdit(*seventh, [&] { seventh->Field(QStringLiteral("LN_STT_CMM")).SetAsInteger(7); });
    Model->InsertLine(*seventh);
    auto next = mine.Clone();
    WriteInEdit(*next, [&] { next->Field(QStringLiteral("LN_STT_CMM")).SetAsInteger(-1); });
    other.InsertLine(*next);
    EXPECT_EQ(Text(*next, "LN_STT_CMM"), "8");

    WriteInEdit(mine, [&] { mine.Field(QStringLiteral("DESCRIPTION")).SetAsString("Updated"); });
    Model->UpdateLine(mine);
    EXPECT_EQ(Db.Value(QStringLiteral("SELECT DESCRIPTION FROM LIN_STT_CMM WHERE LN_STT_CMM = 2")),
              "Updated");
    Model->DeleteLine(*seventh);
    EXPECT_EQ(Db.Rows(QStringLiteral("LIN_STT_CMM"), QStringLiteral("S1")), 4);
}

TEST_F(SettlCommissionsModelTest, TwoConnectionsAddingLinesAtOnceStoreEveryLineUnderItsOwnNumber) {
    Stored(QStringLiteral("S1"), {100});
    QStringList failures[2];
    const auto adder = [&](int index) {
        try {
            const auto setup = Db.NewSetup();
            TSettlCommissionsModel model(*setup->DBController(), Formats, false);
            auto settlement = std::make_unique<TSettlCommissionOrm>(Formats);
            model.Store().Load(QStringLiteral("S1"), *settlement);
            for (int i = 0; i < 5; ++i)
                model.InsertLine(AddLine(model, *settlement, 10 * (index + 1)));
        } catch (const Exception& e) {
            failures[index] << e.Message();
        }
    };
    std::thread first(adder, 0);
    std::thread second(adder, 1);
    first.join();
    second.join();
    EXPECT_EQ(failures[0] + failures[1], QStringList());
    EXPECT_EQ(Db.Column(QStringLiteral("SELECT LN_STT_CMM FROM LIN_STT_CMM ORDER BY LN_STT_CMM")),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
}

TEST_F(SettlCommissionsModelTest, ADeleteRemovesLinesFilesAndHistoryOrNothing) {
    auto settlement = Stored(QStringLiteral("S1"), {100, 200});
    Stored(QStringLiteral("S2"), {100});
    Model->ImportFile(*settlement, File(QStringLiteral("plan.pdf"), "%PDF-1.4"));
    for (int minute : {1, 2, 3})
        Db.Exec(QStringLiteral("INSERT INTO STT_CMM_STATES (ID_STT_CMM, DTT_CHANGE, CD_DOC_STATE, CD_USER) "
                               "VALUES ('S1', :moment, 'IN_COURSE', :user)"),
                {{"moment", QDateTime(QDate(2026, 12, 1), QTime(9, minute))}, {"user", Db.User()}});
    const QStringList tables{"SETTLE_COMMISSIONS", "LIN_STT_CMM", "FILES_STT_CMM", "STT_CMM_STATES"};
    const auto rows = [&](const QString& id) {
        QList<qint64> counts;
        for (const QString& table : tables)
            counts << Db.Rows(table, id);
        return counts;
    };
    EXPECT_EQ(rows(QStringLiteral("S1")), (QList<qint64>{1, 2, 1, 3}));

    Model->LocateLines(*settlement);
    Model->RefreshSttCmmStates();
    QStringList history;
    for (; !Model->StatesEOF(); Model->NextState()) {
        const auto state = Model->GetCurrentState();
        history << Text(*state, "NM_STT_CMM") + u' ' + Text(*state, "CD_DOC_STATE") + u' ' +
                       QString::number(!state->Field(QStringLiteral("DS_DOC_STATE")).IsNull());
    }
    const QString number = Text(*settlement, "NM_STT_CMM");
    EXPECT_EQ(history, QStringList(3, number + QStringLiteral(" IN_COURSE 1")));

    const QString refusal = Db.Refuse(QStringLiteral("SETTLE_COMMISSIONS"), QStringLiteral("DELETE"));
    Open();
    EXPECT_EQ(Failure([&] { Model->DeleteDocument(*settlement); }),
              "Delete Imposible!  There is a problem with this operation");
    EXPECT_EQ(rows(QStringLiteral("S1")), (QList<qint64>{1, 2, 1, 3}));
    Db.DB().ExecuteDirect(QStringLiteral("DROP TRIGGER ") + refusal);

    Model->DeleteDocument(*settlement);
    EXPECT_EQ(rows(QStringLiteral("S1")), (QList<qint64>{0, 0, 0, 0}));
    EXPECT_EQ(rows(QStringLiteral("S2")), (QList<qint64>{1, 1, 0, 0}));
    EXPECT_EQ(Failure([&] { Model->DeleteDocument(*settlement); }), "Record not found!");
}

TEST_F(SettlCommissionsModelTest, AComputedCommissionIsStoredRoundedHalfToEven) {
    auto settlement = NewSettlement(*Model, *Series, QStringLiteral("S1"), {0.15, 0.25});
    EXPECT_EQ(settlement->Lines[0]->Field(QStringLiteral("IMP_COMMISSION")).AsFixed(),
              TFixed::Parse(u"0.0075"));
    Model->SaveDocument(*Series, *settlement, TNumbering::nmFix, true);
    // 0.0075 goes up to the even 0.008, 0.0125 down to the even 0.012.
    EXPECT_EQ(StoredLines(QStringLiteral("S1")), (QStringList{"1=0.008", "2=0.012"}));
    EXPECT_EQ(Db.Value(QStringLiteral("SELECT IMP_NET FROM SETTLE_COMMISSIONS")), "0.020");
}

// Accepted again unchanged, a settlement keeps the net it stored: three commissions of
// 0.0075, stored as 0.008, print as 0,01 each, and the net as their sum 0,03 (their
// four-decimal sum 0.0225 would print 0,02).
TEST_F(SettlCommissionsModelTest, ASettlementAcceptedAgainUnchangedKeepsItsTotals) {
    Stored(QStringLiteral("S1"), {0.15, 0.15, 0.15});
    auto settlement = Loaded(QStringLiteral("S1"));
    TDocumentLinesEditing editing(SttCmmKind(), *settlement, TLanguageLocation::es_ES);
    settlement->Edit();
    editing.ModifyLine(0);
    EXPECT_TRUE(editing.Accept());
    editing.DocumentCalculate();
    settlement->Post();
    Model->SaveDocument(*Series, *settlement, TNumbering::nmKeep, false);
    EXPECT_EQ(StoredLines(QStringLiteral("S1")), (QStringList{"1=0.008", "2=0.008", "3=0.008"}));
    EXPECT_EQ(Db.Value(QStringLiteral("SELECT IMP_NET || ' ' || IMP_TOTAL FROM SETTLE_COMMISSIONS")),
              "0.030 0.030");
}

TEST_F(SettlCommissionsModelTest, TheModelsFailuresCarryTheirOwnTexts) {
    auto settlement = Stored(QStringLiteral("S1"), {100});
    auto unknown = settlement->Clone();
    WriteInEdit(*unknown, [&] { unknown->Field(QStringLiteral("ID_STT_CMM")).SetAsString("NONE"); });
    auto missingLine = settlement->Lines[0]->Clone();
    WriteInEdit(*missingLine, [&] { missingLine->Field(QStringLiteral("LN_STT_CMM")).SetAsInteger(9); });
    auto orphanLine = settlement->Lines[0]->Clone();
    WriteInEdit(*orphanLine, [&] {
        orphanLine->Field(QStringLiteral("ID_STT_CMM")).SetAsString(QStringLiteral("NONE"));
        orphanLine->Field(QStringLiteral("LN_STT_CMM")).SetAsInteger(-1);
    });
    const struct {
        std::function<void()> Call;
        const char* Text;
    } failures[] = {
        {[&] { Model->UpdateDocument(*settlement, *unknown); }, "Document not found!"},
        {[&] { Model->DeleteFile(*settlement, QStringLiteral("absent.pdf")); },
         "It was impossible find the file to delete"},
        {[&] { Model->DeleteFile(987654); }, "It was impossible find the file to delete"},
        {[&] { Model->UpdateLine(*missingLine); }, "Record not found!"},
        {[&] { Model->DeleteLine(*missingLine); }, "Record not found!"},
        {[&] { Model->InsertLine(*orphanLine); }, "Document not found!"},
        {[&] { Model->LoadLines(*unknown); }, "Document not found!"},
    };
    for (const auto& failure : failures)
        EXPECT_EQ(Failure(failure.Call), QLatin1String(failure.Text));
    // The exports say it and write nothing.
    EXPECT_EQ(Model->ExportFile(Folder.path(), 987654), QString());
    EXPECT_EQ(Model->ExportFileTemp(Folder.path(), 987654), QString());
    EXPECT_EQ(Messages, QStringList(2, QStringLiteral("Document not found!")));
}

TEST_F(SettlCommissionsModelTest, FilesAreKeptUnderTheirBaseNamesAndCopiedPrivately) {
    auto settlement = Stored(QStringLiteral("S1"), {100});
    Model->ImportFile(*settlement, File(QStringLiteral("plan.pdf"), "%PDF-1.4"));
    EXPECT_TRUE(Model->FileExistsPreviously(*settlement, QStringLiteral("plan.pdf")));
    EXPECT_FALSE(Model->FileExistsPreviously(*settlement, QStringLiteral("other.pdf")));
    // A stored name that climbs out of the folder.
    Db.Exec(QStringLiteral("INSERT INTO FILES_STT_CMM (ID_STT_CMM, DS_FILE_STT_CMM, DTE_INSERT, BLOB_FILE) "
                           "VALUES ('S1', '../x.pdf', CURRENT_DATE, :bytes)"),
            {{"bytes", QByteArray("%PDF-x")}});
    Model->RefreshFiles(*settlement);
    QMap<QString, qint64> files;
    for (; !Model->FilesEOF(); Model->NextFile()) {
        const auto file = Model->GetCurrentFile();
        files.insert(Text(*file, "DS_FILE_STT_CMM"),
                     file->Field(QStringLiteral("ID_FILE_STT_CMM")).AsInteger());
    }
    ASSERT_EQ(files.keys(), (QStringList{"../x.pdf", "plan.pdf"}));

    const QString privateFolder = Setup->GetTemporalFolder();
    const QString copy = Model->ExportFileTemp(privateFolder, files.value("../x.pdf"));
    EXPECT_EQ(QFileInfo(copy).absolutePath(), QDir(privateFolder).absolutePath());
    EXPECT_TRUE(copy.endsWith(QLatin1String(".pdf")));
    EXPECT_EQ(QFile(copy).permissions() &
                  ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::remove(copy);
    const QString exported = Model->ExportFile(Folder.path(), files.value("../x.pdf"));
    EXPECT_EQ(exported, QDir(Folder.path()).filePath(QStringLiteral("x.pdf")));

    auto twin = Stored(QStringLiteral("S2"), {100});
    Model->CloneFiles(QStringLiteral("S1"), QStringLiteral("S2"));
    EXPECT_EQ(Db.Rows(QStringLiteral("FILES_STT_CMM"), QStringLiteral("S2")), 2);
    Model->DeleteFile(*twin, QStringLiteral("plan.pdf"));
    EXPECT_FALSE(Model->FileExistsPreviously(*twin, QStringLiteral("plan.pdf")));
}

TEST_F(SettlCommissionsModelTest, TheListsAndReportDatasetsOpenWithoutAPassword) {
    Db.Exec(QStringLiteral("UPDATE AGENTS SET HIS_PASSWORD = 'secret'"));
    auto settlement = Stored(QStringLiteral("S1"), {100});
    Model->LocateLines(*settlement);
    Model->InitializeReports();
    QStringList keys;
    for (const auto& link : Model->ReportDataSets()) {
        ASSERT_TRUE(link->DataSet && link->DataSet->Active()) << link->UserName.toStdString();
        keys << link->TableName;
        for (int i = 0; i < link->DataSet->FieldCount(); ++i)
            EXPECT_FALSE(link->DataSet->FieldName(i).contains(QLatin1String("PASSWORD")));
    }
    EXPECT_EQ(keys, (QStringList{"AGENTS", "SETTLE_COMMISSIONS", "LIN_STT_CMM", "TAXES", "PAYMENT_FORM",
                                 "CURRENCIES", "CATEGORIES", "CONTRACT_TYPES", "DOC_TYPES", "DOC_STATES",
                                 "SERIES"}));
    Model->FinalizeReports();
    EXPECT_TRUE(Model->ReportDataSets().empty());

    // The series list walks the active settlement series by priority.
    QStringList series;
    for (Model->RefreshSeries(); !Model->SeriesEOF(); Model->SeriesNext())
        series << Text(*Model->GetCurrentSerie(), "CD_SERIES");
    EXPECT_EQ(series, (QStringList{"L01", "L02"}));
    // The list reads the settlement with its state's description; its lines follow it.
    Model->Refresh();
    ASSERT_FALSE(Model->TableDocumentsIsEmpty());
    const auto current = Model->GetCurrent();
    EXPECT_EQ(Text(*current, "ID_STT_CMM"), "S1");
    EXPECT_NE(Text(*current, "DS_DOC_STATE"), "null");
    EXPECT_TRUE(current->Lines.empty());
    Model->LoadLines(*current);
    EXPECT_EQ(current->Lines.size(), size_t(1));
    Model->RefreshLines();
    ASSERT_FALSE(Model->LinesEOF());
    EXPECT_EQ(Text(*Model->GetCurrentLine(), "IMP_COMMISSION"), "5");
    Model->NextLine();
    EXPECT_TRUE(Model->LinesEOF());
}

TEST_F(SettlCommissionsModelTest, APercentageIsTheCustomersSpecialElseTheAgentsOwn) {
    // The customers' own columns are beside the point here.
    Db.DB().ExecuteDirect(QStringLiteral("ALTER TABLE AGENTS_CUST_FIX DROP CONSTRAINT FK_AGE_CUS_FIX_02"));
    Db.Exec(QStringLiteral("INSERT INTO AGENTS_CUST_FIX (CD_AGENT, CD_CUSTOMER, PRC_COMMISSION) VALUES "
                           "('A1', 'X', 7.5)"));
    Db.Exec(QStringLiteral("INSERT INTO AGENTS_CUST_FIX (CD_AGENT, CD_CUSTOMER) VALUES ('A1', 'Y')"));
    Db.AddAgent(QStringLiteral("A2"), QVariant());
    const struct {
        const char* Agent;
        const char* Customer;
        const char* Percentage;
    } cases[] = {{"A1", "X", "7.5"}, {"A1", "Z", "5"}, {"A1", "", "5"},
                 {"A1", "Y", "5"},   {"A2", "X", "0"}, {"NONE", "X", "0"}};
    for (const auto& row : cases)
        EXPECT_EQ(Model->GetPRC_COMMISSION(QLatin1String(row.Agent), QLatin1String(row.Customer)),
                  TFixed::Parse(QString::fromLatin1(row.Percentage)))
            << row.Agent << '/' << row.Customer;

    auto settlement = NewSettlement(*Model, *Series, QStringLiteral("S1"), {100});
    EXPECT_EQ(Text(*settlement, "WITHHOLDING_PAYED"), "N");
    const TLinSttCmmOrm& line = *settlement->Lines[0];
    EXPECT_EQ(Text(line, "ID_STT_CMM") + Text(line, "LN_STT_CMM") + Text(line, "LN_GROUP") +
                  Text(line, "PRC_COMMISSION"),
              "S1-1P5");
}

TEST_F(SettlCommissionsModelTest, TheDefaultSeriesIsTheFirstByCodeActiveOrNot) {
    EXPECT_EQ(Model->GetDefaultValueForCD_SERIES(), "L01");
    Db.Exec(
        QStringLiteral("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, IS_MANUAL, "
                       "ACTIVE) VALUES ('K', 'STT_CMM', 'Old', 9, 0, 'N', 'N')"));
    EXPECT_EQ(Model->GetDefaultValueForCD_SERIES(), "K");
    Db.Exec(QStringLiteral("DELETE FROM SERIES WHERE DOCUMENT = 'STT_CMM'"));
    EXPECT_EQ(Model->GetDefaultValueForCD_SERIES(), "");
}

TEST_F(SettlCommissionsModelTest, AContactLongerThanTheSettlementsIsCutAndSaved) {
    TLongContactAgentOrm agent(Formats);
    agent.New();
    agent.Field(QStringLiteral("CD_AGENT")).SetAsString(QStringLiteral("A1"));
    agent.Field(QStringLiteral("DS_CONTACT")).SetAsString(QString(120, u'c'));
    agent.Field(QStringLiteral("IS_GROUP")).SetAsString(QStringLiteral("N"));
    agent.Post();
    auto settlement = NewSettlement(*Model, *Series, QStringLiteral("S1"), {100});
    WriteInEdit(*settlement, [&] { settlement->Field(QStringLiteral("CITY")).SetAsString("Old"); });
    TSettlCommissionsModel::SetDataToAgent(*settlement, agent);
    EXPECT_EQ(Text(*settlement, "DS_CONTACT"), QString(80, u'c'));
    EXPECT_EQ(Text(*settlement, "CITY"), "null");
    Model->SaveDocument(*Series, *settlement, TNumbering::nmFix, true);
    EXPECT_EQ(Db.Value(QStringLiteral("SELECT CHAR_LENGTH(DS_CONTACT) FROM SETTLE_COMMISSIONS")), "80");
}

TEST_F(SettlCommissionsModelTest, ASearchOfThreeWordsReadsTheTextsTheDatabaseKeeps) {
    RegisterSettlCommissionsListQuery();
    ASSERT_TRUE(ListQueries().Contains(QStringLiteral("SETTLE_COMMISSIONS")));
    TToolsSearchsModel(Db.DB(), Formats, true).CheckEmptySearchInformation();
    EXPECT_EQ(Db.Count(QStringLiteral("SELECT COUNT(*) FROM SEARCHS WHERE CD_SEARCH = 'SETTLE_COMMISSIONS'")),
              1);
    SynchronizeFinanceSearchTexts(Db.DB());
    for (const char* id : {"S1", "S2", "S3"})
        Stored(QLatin1String(id), {100});
    Db.Exec(QStringLiteral("UPDATE SETTLE_COMMISSIONS SET DS_CONTACT = 'Carpinteria Norte', CITY = 'Vigo' "
                           "WHERE ID_STT_CMM = 'S2'"));
    Db.Exec(QStringLiteral("UPDATE SETTLE_COMMISSIONS SET DS_CONTACT = 'Carpinteria Sur', CITY = 'Vigo' "
                           "WHERE ID_STT_CMM = 'S3'"));
    Open();
    Model->ExecuteSearch(QStringLiteral("vigo norte carpinteria"));
    QStringList found;
    for (; !Model->Eof(); Model->Next())
        found << Model->List().AsString(QStringLiteral("ID_STT_CMM"));
    EXPECT_EQ(found, QStringList{"S2"});
    Model->ExecuteSearch(QString());
    EXPECT_TRUE(Model->Locate(QStringLiteral("ID_STT_CMM"), QStringLiteral("s3")));
    EXPECT_FALSE(Model->Locate(QStringLiteral("ID_STT_CMM"), QStringLiteral("S9")));
}

} // namespace
