#include "ViewWaitForDatabase.h"

#include "Corvelan.DBController.h"
#include "Corvelan.DamagedDatabase.h"

#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int CheckEveryMs = 100;

QString WaitReason(TLanguageLocation ALanguage, TDatabaseWait AWhy) {
    const bool spanish = IsSpanishLanguage(ALanguage);
    if (AWhy == TDatabaseWait::Check)
        return spanish
                   ? QStringLiteral("Corvelan comprueba la base de datos antes de abrirla: el motor lee cada "
                                    "una de sus páginas. Corvelan sigue en cuanto termine.\nCancelar "
                                    "termina Corvelan.")
                   : QStringLiteral("Corvelan checks the database before it opens it: the engine reads every "
                                    "page of it. Corvelan goes on as soon as it is done.\nCancel ends "
                                    "Corvelan.");
    return spanish
               ? QStringLiteral("Otro programa está usando la base de datos y aún no deja entrar a Corvelan. "
                                "Corvelan sigue en cuanto la base de datos responda.\nCancelar termina "
                                "Corvelan.")
               : QStringLiteral("Another program is using the database and does not let Corvelan in yet. "
                                "Corvelan goes on as soon as the database answers.\nCancel ends Corvelan.");
}

} // namespace

TWaitForDatabaseView::TWaitForDatabaseView(TLanguageLocation ALanguage, std::function<bool()> AAnswered,
                                           TDatabaseWait AWhy)
    : FAnswered(std::move(AAnswered)) {
    const bool spanish = IsSpanishLanguage(ALanguage);
    setObjectName(QStringLiteral("FormWaitForDatabase"));
    setWindowTitle(spanish ? QStringLiteral("Esperando a la base de datos")
                           : QStringLiteral("Waiting for the database"));
    setModal(true);
    LabelReason = new QLabel(WaitReason(ALanguage, AWhy), this);
    LabelReason->setObjectName(QStringLiteral("LabelReason"));
    LabelReason->setWordWrap(true);
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0);
    BtnCancel = new QPushButton(spanish ? QStringLiteral("Cancelar") : QStringLiteral("Cancel"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelReason);
    layout->addWidget(bar);
    layout->addWidget(BtnCancel, 0, Qt::AlignRight);
    setMinimumWidth(420);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* check = new QTimer(this);
    connect(check, &QTimer::timeout, this, [this] {
        if (FAnswered()) accept();
    });
    check->start(CheckEveryMs);
}

bool TWaitForDatabaseView::WaitForAnswer() {
    if (FAnswered()) return true;
    exec();
    return FAnswered();
}

void InstallWaitForDatabase(std::function<TLanguageLocation()> ALanguage, std::function<void(int)> AEndNow) {
    if (!ALanguage) {
        TDBController::SetWaitForDatabase({});
        return;
    }
    TDBController::SetWaitForDatabase(
        [language = std::move(ALanguage), end = std::move(AEndNow)](const std::function<bool()>& AAnswered) {
            TWaitForDatabaseView view(language(), AAnswered);
            if (!view.WaitForAnswer()) end(1);
        });
}

void InstallCheckBeforeOpening(std::function<TLanguageLocation()> ALanguage, std::function<void(int)> AEndNow,
                               std::function<void(const QString&)> ATell) {
    if (!ALanguage) {
        TDBController::SetCheckBeforeOpening({});
        return;
    }
    auto checked = std::make_shared<QSet<QString>>();
    TDBController::SetCheckBeforeOpening([language = std::move(ALanguage), end = std::move(AEndNow),
                                          tell = std::move(ATell), checked](const TDBController& ADatabase) {
        const QString name = ADatabase.DamageName();
        if (checked->contains(name)) return;
        bool done = false;
        QString damage;
        QString unchecked;
        TBackgroundValidation validation(name, ADatabase.Validation());
        QEventLoop loop;
        QObject::connect(&validation, &TBackgroundValidation::Damaged,
                         [&damage](const QString& AMessage) { damage = AMessage; });
        QObject::connect(&validation, &TBackgroundValidation::Unchecked,
                         [&unchecked](const QString& AMessage) { unchecked = AMessage; });
        QObject::connect(&validation, &TBackgroundValidation::Finished, &loop, [&done, &loop] {
            done = true;
            loop.quit();
        });
        QTimer::singleShot(TDBController::QuietWaitMs, &loop, [&] {
            TWaitForDatabaseView view(
                language(), [&done] { return done; }, TDatabaseWait::Check);
            if (!view.WaitForAnswer()) end(1);
        });
        // The user's keys and clicks wait for the window, or for the end of the check.
        if (!done) loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!damage.isEmpty()) throw EDatabaseDamaged(damage, QString());
        checked->insert(name);
        if (!unchecked.isEmpty() && tell) tell(unchecked);
    });
}
