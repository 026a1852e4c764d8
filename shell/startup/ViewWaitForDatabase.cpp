#include "ViewWaitForDatabase.h"

#include "Corvelan.DBController.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int CheckEveryMs = 100;

} // namespace

TWaitForDatabaseView::TWaitForDatabaseView(TLanguageLocation ALanguage, std::function<bool()> AAnswered)
    : FAnswered(std::move(AAnswered)) {
    const bool spanish = IsSpanishLanguage(ALanguage);
    setObjectName(QStringLiteral("FormWaitForDatabase"));
    setWindowTitle(spanish ? QStringLiteral("Esperando a la base de datos")
                           : QStringLiteral("Waiting for the database"));
    setModal(true);
    LabelReason = new QLabel(
        spanish ? QStringLiteral(
                      "Otro programa está usando la base de datos y aún no deja entrar a Corvelan. "
                      "Corvelan sigue en cuanto la base de datos responda.\nCancelar termina Corvelan.")
                : QStringLiteral("Another program is using the database and does not let Corvelan in yet. "
                                 "Corvelan goes on as soon as the database answers.\nCancel ends Corvelan."),
        this);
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
