// The data wizards on a new installation, with the real database program: the first-data
// step as the first login runs it, each phase timed, then the sample-data wizard with its
// default choices and all three kinds of data. Runs offscreen in a private home.
#include "BenchEnvironment.h"
#include "ControllerWizardSampleDataInvoicing.h"
#include "ControllerWizardStubData.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Encode.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.Setup.h"
#include "FirstRunCreation.h"
#include "PhysicalDBOperations.h"
#include "ViewWizardSampleDataInvoicing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const QString Program = QStringLiteral(PROGRAM_FOLDER "/Corvelan");

std::unique_ptr<TSetup> InstalledSetup() {
    auto setup = std::make_unique<TSetup>();
    setup->SetProgramFile(Program);
    setup->SetApplication(QStringLiteral("INVOICING"));
    setup->SetDataDBShuttle(QStringLiteral("CorvelanDBShuttle"));
    TFirstRunRequest request;
    request.Language = TLanguageLocation::es_ES;
    request.UserName = QStringLiteral("SYSDBA");
    request.Password = FirebirdAdminPassword();
    request.DataFolder = setup->GetDataFolder();
    request.CreateCORVELAN = true;
    request.CreateENT_01 = true;
    TFirstRunCreation(*setup, request).Execute();
    setup->SetDBConfiguration(QStringLiteral("es_ES"), QStringLiteral("dbtFirebird"),
                              QStringLiteral("dbstFBEmbedded"), QString(), QStringLiteral("CORVELAN"),
                              request.UserName, EncodePassword(request.Password), request.DataFolder);
    auto system = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
    system->SetDatabase(QStringLiteral("CORVELAN"));
    system->SetUserName(request.UserName);
    system->SetPlainPassword(request.Password);
    system->SetDataFolder(request.DataFolder);
    system->OpenConnection();
    setup->SetMainDBController(std::move(system));
    return setup;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    InstallationSettings::SetSettingsFileName(QDir(home.path()).filePath(QStringLiteral("Installation.ini")));
    FirebirdEnvironment::Prepare(QStringLiteral(PROGRAM_FOLDER));
    EndOnTerminationSignals(home.path());
    TFormCustomView::SetAnimationTimeScale(0);
    TControllerClass::Register<TWizardSampleDataInvoicingController>(
        QStringLiteral("TWizardSampleDataInvoicingController"));
    const std::unique_ptr<TSetup> setup = InstalledSetup();
    const QDir data = QFileInfo(setup->MainDBController()->DatabasePath()).dir();
    for (const char* database : {"CORVELAN.FDB", "ENT_01.FDB"})
        PrintForcedWritesOf(data.filePath(QLatin1String(database)));
    QTextStream out(stdout);

    out << "First-data step (ms)\n";
    QElapsedTimer total;
    QElapsedTimer phase;
    total.start();
    phase.start();
    {
        TWizardStubDataController wizard(*setup);
        wizard.SetOnPhaseDone([&](int APhase) {
            static const char* const names[] = {"", "auxiliary data", "master data", "basic catalogue",
                                                "documents"};
            out << "  " << names[APhase] << ": " << phase.restart() << '\n';
        });
        try {
            wizard.Run();
        } catch (const Exception& failure) {
            out << "  stopped: " << failure.Message() << '\n';
        }
    }
    out << "  together: " << total.elapsed() << "   (goal < 10000)\n";

    TControllersManager manager;
    auto& wizard = static_cast<TWizardSampleDataInvoicingController&>(manager.Controllers(manager.Instantiate(
        TControllerClass::Named(QStringLiteral("TWizardSampleDataInvoicingController")), *setup, false)));
    TFormWizardSampleDataInvoicing* view = wizard.WizardView();
    view->ComboBoxCD_ENTERPRISE->setCurrentIndex(0);
    view->CheckBoxAuxiliaryData->setChecked(true);
    view->CheckBoxSheetsData->setChecked(true);
    view->CheckBoxDocuments->setChecked(true);
    for (int i = 0; i < 6; ++i)
        view->BtnNext->click();
    total.restart();
    view->BtnFinish->click();
    out << "Sample-data wizard, default choices, all three kinds (ms): " << total.elapsed()
        << "   (goal < 15000)\n";
    return 0;
}
