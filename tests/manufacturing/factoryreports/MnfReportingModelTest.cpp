// The factory forms of a station on an embedded enterprise database.
#include "Corvelan.Exceptions.h"
#include "ModelMnfReporting.h"
#include "ReportTestSupport.h"
#include "TestTemplates.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ReportTest;

namespace {

class MnfReportingModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* code : {"CT2", "SA1"})
            FDB.Exec(QStringLiteral("INSERT INTO MNF_STATIONS (CD_MNF_STATION, DS_MNF_STATION, ACTIVE) "
                                    "VALUES (:prmC, 'Station', 'Y')"),
                     {{QStringLiteral("prmC"), QLatin1String(code)}});
    }

    std::unique_ptr<TMnfReportingModel> Open(const QString& station) {
        auto model = std::make_unique<TMnfReportingModel>(FDB.DB(), TDisplayFormats(), false);
        model->SetMnfStation(station);
        model->Output().SetOutputFolder(FFolder.path());
        model->Output().SetFileOpener([this](const QString& path) { FOpened << path; });
        model->SetShowMessage([this](const QString& text) { FMessages << text; });
        model->DoInitialize();
        return model;
    }

    // Code, description, version and position of each listed row.
    static QStringList Listed(TMnfReportingModel& model) {
        QStringList rows;
        for (model.Refresh(); !model.Eof(); model.Next()) {
            auto row = model.GetCurrent();
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(row->FCD_REPORT->AsString(), row->FDS_REPORT->AsString(),
                             row->FVERSION->AsString())
                        .arg(row->FORDER_POSITION->AsInteger());
        }
        return rows;
    }

    QString WriteTemplate(const QString& name, const QByteArray& xml) {
        const QString path = FFolder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(xml);
        return path;
    }

    EnterpriseCopy FDB;
    QTemporaryDir FFolder;
    QStringList FOpened;
    QStringList FMessages;
};

TEST_F(MnfReportingModelTest, ABlankStationIsRefused) {
    for (const char* station : {"", "   "}) {
        TMnfReportingModel model(FDB.DB(), TDisplayFormats(), false);
        model.SetMnfStation(QLatin1String(station));
        try {
            model.DoInitialize();
            FAIL() << "opened for a blank station";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Initialize of Mnf Stations: Manufacturing Stations shall be "
                                     "created previously to call this method"));
        }
    }
}

TEST_F(MnfReportingModelTest, CreatesAnEmptyTemplateUnderTheStationInCapitals) {
    auto model = Open(QStringLiteral("ct2"));
    EXPECT_EQ(model->MnfStation(), QStringLiteral("CT2"));
    ASSERT_TRUE(model->CreateReport(QStringLiteral("  Edge banding ")));
    EXPECT_EQ(Listed(*model), QStringList{QStringLiteral("Edge banding|Edge banding|01.00|1")});
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(1) FROM MNF_REPORTS WHERE CD_MNF_STATION = 'CT2'")), 1);

    model->Refresh();
    auto row = model->GetCurrent();
    EXPECT_EQ(row->FCD_MNF_STATION->AsString(), QStringLiteral("CT2"));
    model->LoadReport(*row);
    EXPECT_EQ(model->Engine().ReportName(), QStringLiteral("Edge banding"));
    EXPECT_EQ(model->GetCurrentReportName(*row), QStringLiteral("[CT2][01.00]Edge banding"));

    // Refused names write nothing and say why.
    const struct {
        const char* Typed;
        const char* Message;
    } refused[] = {{"EDGE BANDING", "There is a report with this name"},
                   {"a/b", "A report name cannot hold \"/\" or \"\\\""},
                   {"a\\b", "A report name cannot hold \"/\" or \"\\\""},
                   {"   ", "Creation Canceled"}};
    for (const auto& c : refused) {
        FMessages.clear();
        EXPECT_FALSE(model->CreateReport(QLatin1String(c.Typed))) << c.Typed;
        EXPECT_EQ(FMessages, QStringList{QLatin1String(c.Message)}) << c.Typed;
    }
    EXPECT_EQ(model->RowCount(), 1);

    ASSERT_TRUE(model->CreateReport(QStringLiteral("Cutting list")));
    EXPECT_EQ(model->RowCount(), 2);
    model->Refresh();
    model->Next();
    EXPECT_EQ(model->GetCurrent()->FORDER_POSITION->AsInteger(), 2);
    // The same name is free at another station.
    EXPECT_TRUE(Open(QStringLiteral("SA1"))->CreateReport(QStringLiteral("Edge banding")));
}

TEST_F(MnfReportingModelTest, ImportReplacesTheRowOfTheSameNameAndPutsItLast) {
    auto model = Open(QStringLiteral("CT2"));
    const QString first = WriteTemplate(QStringLiteral("Tags.fr3"), DocumentTemplateXml());
    model->ImportReport(first, false);
    ASSERT_TRUE(model->CreateReport(QStringLiteral("Labels")));
    EXPECT_EQ(Listed(*model), (QStringList{QStringLiteral("Tags.fr3|Tags|00.00|1"),
                                           QStringLiteral("Labels|Labels|01.00|2")}));
    EXPECT_TRUE(model->ReportExistsPreviously(QStringLiteral("TAGS.FR3")));

    // Not replacing leaves the old row as it is; the row of that name is refused.
    EXPECT_THROW(model->ImportReport(first, false), Exception);
    EXPECT_EQ(Listed(*model).size(), 2);

    model->ImportReport(first, true);
    EXPECT_EQ(Listed(*model), (QStringList{QStringLiteral("Labels|Labels|01.00|2"),
                                           QStringLiteral("Tags.fr3|Tags|00.00|3")}));
    model->Refresh();
    model->Next();
    auto tags = model->GetCurrent();
    EXPECT_EQ(tags->FDTT_MODIFY->AsDateTime().toSecsSinceEpoch(),
              QFileInfo(first).lastModified().toSecsSinceEpoch());
    model->LoadReport(*tags);
    EXPECT_EQ(model->Engine().ReportName(), QStringLiteral("Quote"));
}

TEST_F(MnfReportingModelTest, SavesTheDesignAndRefusesARowDeletedMeanwhile) {
    auto model = Open(QStringLiteral("CT2"));
    ASSERT_TRUE(model->CreateReport(QStringLiteral("Labels")));
    model->Refresh();
    auto row = model->GetCurrent();
    model->SetDesigner([](TReportEngine& engine) { engine.LoadTemplate(DocumentTemplateXml()); });
    model->LoadReport(*row);
    model->DesignReport();
    const QDateTime saved(QDate(2026, 3, 4), QTime(10, 30));
    row->Edit();
    row->FDTT_MODIFY->SetAsDateTime(saved);
    row->Post();
    model->SaveReport(*row);
    model->Refresh();
    EXPECT_EQ(model->GetCurrent()->FDTT_MODIFY->AsDateTime(), saved);
    model->Engine().Clear();
    model->LoadReport(*row);
    EXPECT_EQ(model->Engine().ReportName(), QStringLiteral("Quote"));

    FDB.Exec(QStringLiteral("DELETE FROM MNF_REPORTS"));
    EXPECT_THROW(model->LoadReport(*row), Exception);
    EXPECT_THROW(model->SaveReport(*row), Exception);
}

TEST_F(MnfReportingModelTest, DeletingSelectsTheRowBefore) {
    auto model = Open(QStringLiteral("CT2"));
    for (const char* name : {"One", "Two", "Three", "Four"})
        ASSERT_TRUE(model->CreateReport(QLatin1String(name)));
    model->Refresh();
    model->Next();
    model->Delete(*model->GetCurrent());
    EXPECT_EQ(Listed(*model),
              (QStringList{QStringLiteral("One|One|01.00|1"), QStringLiteral("Three|Three|01.00|3"),
                           QStringLiteral("Four|Four|01.00|4")}));
    const struct {
        int Before, Selected, After;
    } cases[] = {{4, 1, 0}, {4, 0, 0}, {5, 2, 1}, {1, 0, -1}, {2, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TMnfReportingModel::SelectionAfterDelete(c.Before, c.Selected), c.After)
            << c.Before << " " << c.Selected;
}

TEST_F(MnfReportingModelTest, PdfHoldsEveryCopyAndTextOnlyOne) {
    auto model = Open(QStringLiteral("CT2"));
    model->ImportReport(WriteTemplate(QStringLiteral("Quote.fr3"), DocumentTemplateXml()), false);
    model->Refresh();
    model->LoadReport(*model->GetCurrent());
    TReportDataRegistry data;
    data.Add(Quote());
    data.Add(Lines(60));
    model->AssignDataToReport(nullptr, data);
    const int onePdf = PdfPageCount(model->ShowReport(TPrintMethod::pmPDF, false, false, 1));
    ASSERT_GT(onePdf, 0);
    const QString two = model->ShowReport(TPrintMethod::pmPDF, false, true, 2);
    EXPECT_EQ(PdfPageCount(two), 2 * onePdf);
    EXPECT_EQ(FOpened, QStringList{two});

    QFile text(model->ShowReport(TPrintMethod::pmTXT, false, false, 2));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(text.readAll()).count(QStringLiteral("Lines: 60")), 1);
    EXPECT_EQ(model->Engine().Variables().Entries().size(), 25u);
}

} // namespace
