// A program saving sales quotes of two lines into series A of the database named on the
// command line, one after the other, as a user's program does; each committed save adds
// a line "<milliseconds since the epoch> <number>" to the log file.
//   quote_saver <database file> <log file> <identifier prefix> [count [keep-going]]
// Without a count (or with a negative one) it saves until it is killed. Exit code 1 after
// a failed save; with keep-going a failed save adds "<milliseconds> failed <message>" to
// the log instead, and the next one follows a tenth of a second later.
#include "ControllerSeries.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.ORMUser.h"
#include "Corvelan.Setup.h"
#include "ModelBudgetsSls.h"
#include "QuoteTestData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

namespace {

const TDisplayFormats Formats;

void AddLine(TBudgetSlsOrm& AQuote, const QString& AId, int ANumber) {
    auto line = std::make_unique<TLinBdgSlsOrm>(Formats);
    line->New();
    TBudgetsSlsModel::SetDefaultLineValues(*line, AId);
    line->Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("TABLE"));
    line->Field(QStringLiteral("DESCRIPTION")).SetAsString(QStringLiteral("Oak table %1").arg(ANumber));
    line->Field(QStringLiteral("QTY_QUANTITY")).SetAsString(QString::number(ANumber));
    line->Field(QStringLiteral("PRI_UNIT")).SetAsString(QStringLiteral("150.5"));
    line->Field(QStringLiteral("PRC_DISC")).SetAsString(QStringLiteral("0"));
    line->Field(QStringLiteral("CD_TAX")).SetAsString(QStringLiteral("G"));
    line->Field(QStringLiteral("PRC_TAX")).SetAsString(QStringLiteral("21"));
    BdgSlsKind().CalcLine(*line, AQuote);
    line->Post();
    line->LineState = rsNew;
    AQuote.AddLine(std::move(line));
}

std::unique_ptr<TSetup> Connect(const QString& AFile) {
    const QFileInfo file(AFile);
    auto db = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    db->SetDataFolder(file.absolutePath());
    db->SetDatabase(file.completeBaseName());
    db->SetUserName(QStringLiteral("SYSDBA"));
    db->OpenConnection();
    auto setup = std::make_unique<TSetup>();
    setup->SetDBController(std::move(db));
    auto user = std::make_unique<TUserOrm>(setup->DisplayFormats());
    user->New();
    user->FCD_USER->SetAsString(QStringLiteral("U1"));
    user->FTHE_PASSWORD->SetAsString(QStringLiteral("-"));
    user->FCONFIGURATOR->SetAsString(QStringLiteral("N"));
    user->Post();
    setup->SetUserLogged(std::move(user));
    return setup;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    FirebirdEnvironment::Prepare(QCoreApplication::applicationDirPath());
    if (argc < 4) return 2;
    const QString prefix = QString::fromLocal8Bit(argv[3]);
    const int count = argc > 4 ? QString::fromLatin1(argv[4]).toInt() : -1;
    const bool keepGoing = argc > 5 && QByteArray(argv[5]) == "keep-going";
    QFile log(QString::fromLocal8Bit(argv[2]));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return 2;
    try {
        const auto setup = Connect(QString::fromLocal8Bit(argv[1]));
        TSeriesController series(*setup);
        TBudgetsSlsModel model(*setup->DBController(), Formats, true);
        for (int i = 1; count < 0 || i <= count; ++i) {
            const QString id = prefix + QString::number(i);
            auto quote = NewTestQuote(id, QStringLiteral("A"));
            quote->Edit();
            quote->Field(QStringLiteral("NM_BDG_SLS"))
                .SetAsInteger(series.GetNextNumber(QStringLiteral("A")));
            AddLine(*quote, id, 1);
            AddLine(*quote, id, 2);
            BdgSlsKind().CalcDoc(*quote);
            quote->Post();
            try {
                model.SaveDocument(series, *quote, TNumbering::nmFix, true);
            } catch (const Exception& e) {
                if (!keepGoing) throw;
                log.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + " failed " +
                          e.Message().simplified().toUtf8() + '\n');
                log.flush();
                QThread::msleep(100);
                continue;
            }
            log.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + ' ' +
                      QByteArray::number(quote->Field(QStringLiteral("NM_BDG_SLS")).AsInteger()) + '\n');
            log.flush();
        }
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
