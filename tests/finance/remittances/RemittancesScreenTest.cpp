// The remittances screen and the picker of receivables as a user meets them, on a copy
// of the whole enterprise database: a remittance typed with its bank and two receivables
// picked, a receivable taken meanwhile by another remittance, a line removed, a number
// already used, and the picker outliving the screen.
#include "ControllerGetEvtColNotInRemittance.h"
#include "ControllerLargeProcessMonitor.h"
#include "ControllerRemittancesSls.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.CustomViewLayout.h"
#include "DocumentsControllers.h"
#include "FinanceControllers.h"
#include "ORMBankEnterprise.h"
#include "RecordDrops.h"
#include "RemittancesDatabase.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "ViewGetEvtColNotInRemittance.h"
#include "ViewLargeProcessMonitor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

void Type(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    AEdit->selectAll();
    QTest::keyClicks(AEdit, AText);
    QTest::keyClick(AEdit, Qt::Key_Tab);
}

// The saved layout's handlers, as the module manager calls them.
struct TLayoutHandlers : TRemittancesSlsController {
    static void Apply(TRemittancesSlsController& AScreen, TCustomViewLayout& ALayout) {
        void (TRemittancesSlsController::*apply)(TCustomViewLayout&) = &TLayoutHandlers::ApplyViewLayout;
        (AScreen.*apply)(ALayout);
    }
    static QString SavedOrder(TRemittancesSlsController& AScreen) {
        void (TRemittancesSlsController::*save)(TCustomViewLayout&) = &TLayoutHandlers::SaveViewLayout;
        TCustomViewLayout layout;
        (AScreen.*save)(layout);
        return layout.OrderBy;
    }
};

} // namespace

class RemittancesScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RemittancesDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;

    TRemittancesSlsController& Open() {
        FSetup = FDB->NewSetup();
        FManager = std::make_unique<TControllersManager>();
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TRemittancesSlsController")), *FSetup, true);
        return static_cast<TRemittancesSlsController&>(FManager->Controllers(index));
    }

    TGetEvtColNotInRemittanceController* Picker() {
        const int index = FManager->Search(QStringLiteral("TGetEvtColNotInRemittanceController"));
        return index < 0 ? nullptr
                         : dynamic_cast<TGetEvtColNotInRemittanceController*>(&FManager->Controllers(index));
    }

    static std::unique_ptr<TBankEnterpriseOrm> Bank() {
        auto bank = std::make_unique<TBankEnterpriseOrm>(TDisplayFormats());
        bank->New();
        bank->FCD_BANK->SetAsString(QStringLiteral("B1"));
        bank->FDS_BANK->SetAsString(QStringLiteral("Our bank"));
        bank->FSWIFT->SetAsString(QStringLiteral("OURSWIFT"));
        bank->FIBAN->SetAsString(QStringLiteral("ES9900001111222233334444"));
        bank->Post();
        return bank;
    }

    // New remittance with the number typed and the bank picked; then the picker opened with
    // the date limit ticked, the first two rows marked and imported.
    void StartWithTwo(TRemittancesSlsController& AScreen, const QString& ANumber) {
        TDocumentView* view = AScreen.DocumentView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        AScreen.SetBank(*Bank());
        Type(AScreen.EditID_REM_SLS, ANumber);
        QTest::mouseClick(AScreen.BtnGetEventCollection, Qt::LeftButton);
        TGetEvtColNotInRemittanceController* picker = Picker();
        QVERIFY(picker);
        TGetEvtColNotInRemittanceView* form = picker->PickerView();
        QVERIFY(form->BtnAccept->isVisibleTo(form));
        QVERIFY(!form->CheckBoxUSE_DTE_BEFORE->isChecked());
        QCOMPARE(form->Grid->rowCount(), 3);
        form->CheckBoxUSE_DTE_BEFORE->click();
        QCOMPARE(picker->Filter()->Field("USE_DTE_BEFORE").AsString(), QStringLiteral("Y"));
        QCOMPARE(form->Grid->rowCount(), 2);
        QTest::mouseClick(form->BtnSelectAll, Qt::LeftButton);
        QCOMPARE(picker->Marks(), (QList<bool>{true, true}));
        QTest::mouseClick(form->BtnAccept, Qt::LeftButton);
        QCOMPARE(view->TreeViewLines->Count(), 2);
        // What is in the remittance is not offered again.
        QCOMPARE(form->Grid->rowCount(), 0);
    }

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
        RegisterFinanceControllers();
    }

    void init() {
        FDB = std::make_unique<RemittancesDatabase>();
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        FDB->AddRemittance(8);
        FDB->AddReceivable(1, QDate::currentDate().addDays(-3).toString(Qt::ISODate));
        FDB->AddReceivable(2, today);
        FDB->AddReceivable(3, QDate::currentDate().addDays(5).toString(Qt::ISODate));
        FDB->AddReceivable(4, today, QStringLiteral("10"), 8);
    }

    void cleanup() {
        FManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FSetup.reset();
        FDB.reset();
    }

    void aRemittanceTakesItsBankAndTwoPickedReceivables() {
        TTestMessages messages;
        TRemittancesSlsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        QCOMPARE(view->TabControlDetails->count(), 2);
        QCOMPARE(view->TabControlDetails->tabText(1), QStringLiteral("Documentos"));
        StartWithTwo(screen, QStringLiteral("7"));
        QCOMPARE(screen.EditIBAN->text(), QStringLiteral("ES9900001111222233334444"));
        QCOMPARE(view->TreeViewLines->Row(0).Text(QStringLiteral("textDESCRIPCION")), QStringLiteral("1"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->RemittanceOf(1), QStringLiteral("7"));
        QCOMPARE(FDB->RemittanceOf(2), QStringLiteral("7"));
        QCOMPARE(FDB->RemittanceOf(3), QStringLiteral("null"));
        QCOMPARE(FDB->Column(
                     "SELECT CD_BANK || '|' || DS_BANK || '|' || SWIFT || '|' || IBAN || '|' || CD_DOC_STATE "
                     "|| '|' || TABULATED FROM REMITTANCES_SLS WHERE ID_REM_SLS = 7"),
                 QStringList{"B1|Our bank|OURSWIFT|ES9900001111222233334444|IN_COURSE|N"});

        // Modify: the number stays; a line's delete button takes its receivable out.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(screen.EditID_REM_SLS->isReadOnly() || !screen.EditID_REM_SLS->isEnabled());
        QTest::mouseClick(view->TreeViewLines->Row(0).BtnDeleteLine, Qt::LeftButton);
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->RemittanceOf(1), QStringLiteral("null"));
        QCOMPARE(FDB->RemittanceOf(2), QStringLiteral("7"));

        // The same number again is refused before anything is stored.
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        Type(screen.EditID_REM_SLS, QStringLiteral("7"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(view->StatusText().contains(QStringLiteral("Remesa Nº")));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM REMITTANCES_SLS"), 2);
        view->close();
    }

    void aReceivableTakenMeanwhileRefusesTheRemittance() {
        TTestMessages messages;
        TRemittancesSlsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        StartWithTwo(screen, QStringLiteral("7"));
        ExecOn(*FDB->OpenController(), "UPDATE EVENTS_COLLECTION SET ID_REM_SLS = 8 WHERE NM_EVT_COL = 2");
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(view->StatusText().contains(QStringLiteral("ES1 2")));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM REMITTANCES_SLS WHERE ID_REM_SLS = 7"), 0);
        QCOMPARE(FDB->RemittanceOf(1), QStringLiteral("null"));
        QCOMPARE(FDB->RemittanceOf(2), QStringLiteral("8"));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    void aCloneWithItsDocumentsTakesATypedNumberAndNoReceivables() {
        FDB->Exec("INSERT INTO FILES_REM_SLS (ID_REM_SLS, DS_FILE_REM_SLS, DTE_INSERT, BLOB_FILE) "
                  "VALUES (8, 'bank.txt', '2020-01-01', 'export')");
        TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        TRemittancesSlsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        QCOMPARE(screen.ShownId(), QStringLiteral("8"));
        QCOMPARE(view->TreeViewLines->Count(), 1);
        view->CheckBoxCloneDocuments->setChecked(true);
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(view->GroupBoxClone->isVisible());
        QCOMPARE(view->TreeViewLines->Count(), 0);
        QCOMPARE(screen.EditDocument()->Field("CD_DOC_STATE").AsString(), QStringLiteral("IN_COURSE"));
        Type(screen.EditID_REM_SLS, QStringLiteral("9"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT DS_FILE_REM_SLS || '|' || CAST(DTE_INSERT AS DATE) FROM FILES_REM_SLS "
                             "WHERE ID_REM_SLS = 9"),
                 QStringList{"bank.txt|" + QDate::currentDate().toString(Qt::ISODate)});
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM EVENTS_COLLECTION WHERE ID_REM_SLS = 9"), 0);
        QCOMPARE(FDB->RemittanceOf(4), QStringLiteral("8"));
        view->close();
    }

    void withoutItsInitialStateANewRemittanceIsRefused() {
        // An initial state that DOC_STATES no longer holds.
        FDB->DB().ExecuteDirect(QStringLiteral("ALTER TABLE DOC_TYPES DROP CONSTRAINT FK_INITIAL_STATE"));
        FDB->Exec(
            "INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES ('REM_SLS', 'Remesas', "
            "'GONE')");
        TTestMessages messages;
        TRemittancesSlsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->StatusText(), QStringLiteral("No existe el estado inicial de las remesas."));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM REMITTANCES_SLS"), 1);
        view->close();
    }

    void thePickerSwitchesItsMarksAndOutlivesTheScreen() {
        TTestMessages messages;
        TRemittancesSlsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        Type(screen.EditID_REM_SLS, QStringLiteral("9"));
        // Cancelling the progress window while the candidates load lists none.
        bool cancelled = false;
        QTimer::singleShot(0, this, [&] {
            const int monitor = FManager->Search(QStringLiteral("TLargeProcessMonitorController"));
            QVERIFY(monitor >= 0);
            auto& progress = static_cast<TLargeProcessMonitorController&>(FManager->Controllers(monitor));
            progress.MonitorView()->BtnCancel->click();
            cancelled = true;
        });
        QTest::mouseClick(screen.BtnGetEventCollection, Qt::LeftButton);
        TGetEvtColNotInRemittanceController* picker = Picker();
        QVERIFY(picker);
        TGetEvtColNotInRemittanceView* form = picker->PickerView();
        QVERIFY(cancelled);
        QCOMPARE(form->Grid->rowCount(), 0);
        form->CheckBoxUSE_AGENT->click();
        QCOMPARE(picker->Filter()->Field("USE_AGENT").AsString(), QStringLiteral("Y"));
        form->CheckBoxUSE_AGENT->click();
        QCOMPARE(form->Grid->rowCount(), 3);
        picker->SetMark(1, true);
        QTest::mouseClick(form->BtnSwitchSelection, Qt::LeftButton);
        QCOMPARE(picker->Marks(), (QList<bool>{true, false, true}));
        QTest::mouseClick(form->BtnDeselectAll, Qt::LeftButton);
        QCOMPARE(picker->Marks(), (QList<bool>{false, false, false}));

        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseClick(form->BtnAccept, Qt::LeftButton);
        QVERIFY(!form->BtnAccept->isVisibleTo(form));
        QCOMPARE(form->StatusText(), QStringLiteral("La ventana vinculada ya no existe."));
        form->close();
    }

    // Each order choice sorts the list, names itself and lights its mark on the card and
    // its columns on the grid; the IBAN shows shortened.
    void theOrderChoicesSortTheListAndLightTheirMark() {
        FDB->AddRemittance(5);
        FDB->AddRemittance(6);
        const char* const rows[][4] = {{"5", "B2", "2026-01-03", "ES9900001111222233334444"},
                                       {"6", "A1", "2026-01-02", "ES"},
                                       {"8", "C3", "2026-01-01", "ES9900"}};
        for (const auto& row : rows) {
            FDB->Exec("INSERT INTO BANKS_ENTERPRISE (CD_BANK, DS_BANK) VALUES (:bank, 'Bank ' || :bank)",
                      {{"bank", row[1]}});
            FDB->Exec("UPDATE REMITTANCES_SLS SET CD_BANK = :bank, DS_BANK = 'Bank ' || :bank, "
                      "DTE_REM_SLS = :date, IBAN = :iban WHERE ID_REM_SLS = :number",
                      {{"bank", row[1]},
                       {"date", QDateTime(QDate::fromString(row[2], Qt::ISODate), QTime(0, 0))},
                       {"iban", row[3]},
                       {"number", QString::fromLatin1(row[0]).toInt()}});
        }
        TTestMessages messages;
        TRemittancesSlsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        TOrderByDocsSlsPanel& order = *screen.OrderByPanel();
        TDocumentListModel& list = *screen.ListRows();
        TDocumentCard& card = *view->DragTreeView;
        QVERIFY(view->BtnOrderBy->isVisibleTo(view));
        QVERIFY(!order.RadioBtnOrderByCD_SERIES->isVisibleTo(&order));
        const auto column = [&list](const char* AHeader) {
            for (int i = 0; i < list.columnCount(); ++i)
                if (list.headerData(i, Qt::Horizontal).toString() == QString::fromUtf8(AHeader)) return i;
            return -1;
        };
        const auto listed = [&list] {
            QStringList ids;
            for (int i = 0; i < list.rowCount(); ++i)
                ids << list.IdAt(i);
            return ids;
        };
        QCOMPARE(screen.LitOrderMark(), QStringLiteral("EffectRemesa")); // by number when opened
        QCOMPARE(listed(), (QStringList{"5", "6", "8"}));
        const int iban = column("IBAN");
        QVERIFY(iban >= 0);
        const QStringList shortened{"...0011", "ES", "..."};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(list.data(list.index(i, iban)).toString(), shortened.at(i));

        const struct {
            QRadioButton* Choice;
            const char* Text;
            const char* Message;
            const char* Short;
            const char* Mark;
            QStringList Listed;
            QStringList LitTexts;
            QList<int> LitColumns;
        } cases[] = {
            {order.PartyChoice(),
             "Código de Banco",
             "Ordenado por Código de Banco",
             "Cód. Banco",
             "EffectRemesaBanco",
             {"6", "5", "8"},
             {"textCD_CLIENTE"},
             {column("Banco"), column("Nombre")}},
            {order.RadioBtnOrderByDTE_DOCUMENT,
             "Fecha del Documento",
             "Ordenado por Fecha del Documento",
             "Fecha",
             "EffectFecha",
             {"8", "6", "5"},
             {"textFECHA"},
             {column("Fecha")}},
            {order.RadioBtnOrderByCD_DOC_STATE,
             "Estado del Documento",
             "Ordenado por Estado del Documento",
             "Estado",
             "EffectState",
             {},
             {"textSTATE"},
             {column("Estado")}},
            {order.RadioBtnOrderByNM_DOCUMENT,
             "Número de Documento",
             "Ordenado por Número de Documento",
             "Número",
             "EffectRemesa",
             {"5", "6", "8"},
             {"textREMESA", "textNUM_DOC"},
             {column("Número")}},
        };
        for (const auto& chosen : cases) {
            QCOMPARE(chosen.Choice->text(), QString::fromUtf8(chosen.Text));
            QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
            chosen.Choice->click();
            QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
            QCOMPARE(view->StatusText(), QString::fromUtf8(chosen.Message));
            QCOMPARE(order.TextOrderBy->text(), QString::fromUtf8(chosen.Short));
            if (!chosen.Listed.isEmpty()) QCOMPARE(listed(), chosen.Listed);
            QCOMPARE(screen.LitOrderMark(), QLatin1String(chosen.Mark));
            for (const QString& name : TDocumentCard::TextNames)
                QCOMPARE(card.IsLit(name), chosen.LitTexts.contains(name));
            for (int i = 0; i < list.columnCount(); ++i)
                QCOMPARE(list.IsLit(i), chosen.LitColumns.contains(i));
        }
        // The order is saved by its name and applied again as the screen starts.
        const struct {
            QRadioButton* Choice;
            const char* Saved;
            const char* Mark;
            QStringList Listed;
        } saves[] = {{order.RadioBtnOrderByNM_DOCUMENT, "NM_REM_SLS", "EffectRemesa", {"5", "6", "8"}},
                     {order.PartyChoice(), "CD_BANK", "EffectRemesaBanco", {"6", "5", "8"}},
                     {order.RadioBtnOrderByDTE_DOCUMENT, "DTE_REM_SLS", "EffectFecha", {"8", "6", "5"}}};
        for (const auto& save : saves) {
            QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
            save.Choice->click();
            QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
            QCOMPARE(TLayoutHandlers::SavedOrder(screen), QString::fromLatin1(save.Saved));
        }
        for (const auto& save : saves) {
            TCustomViewLayout saved;
            saved.Width = 900;
            saved.Height = 600;
            saved.OrderBy = QString::fromLatin1(save.Saved);
            TLayoutHandlers::Apply(screen, saved);
            view->ImageRefresh->click();
            QVERIFY(save.Choice->isChecked());
            QCOMPARE(screen.LitOrderMark(), QLatin1String(save.Mark));
            QCOMPARE(listed(), save.Listed);
        }
        view->close();
    }

    // Only a bank account, and only while editing, is taken on the bank combos; dropped,
    // it sets the bank as the picker does.
    void aBankAccountDroppedOnABankComboIsTheRemittancesBank() {
        TTestMessages messages;
        TRemittancesSlsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        view->ShowEditPage();
        const QString bank = QStringLiteral("TBankEnterpriseOrm");
        QVERIFY(!DropRecord(screen.ComboBoxCD_BANK, bank, QStringLiteral("B1")));
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!DropRecord(screen.ComboBoxCD_BANK, QStringLiteral("TCustomerOrm"), QStringLiteral("C1")));
        QVERIFY(screen.EditedRemittance()->Field("CD_BANK").IsNull());
        for (QComboBox* combo : {screen.ComboBoxCD_BANK, screen.ComboBoxDS_BANK}) {
            QTest::keyClick(combo, Qt::Key_Delete);
            QVERIFY(screen.EditedRemittance()->Field("CD_BANK").IsNull());
            QVERIFY(DropRecord(combo, bank, QStringLiteral("B1")));
            QCOMPARE(screen.EditedRemittance()->Field("CD_BANK").AsString(), QStringLiteral("B1"));
            QCOMPARE(screen.EditedRemittance()->Field("DS_BANK").AsString(), QStringLiteral("Our bank"));
            QCOMPARE(screen.EditSWIFT->text(), QStringLiteral("OURSWIFT"));
            QCOMPARE(screen.EditIBAN->text(), QStringLiteral("ES9900001111222233334444"));
            QCOMPARE(screen.ComboBoxDS_BANK->currentText(), QStringLiteral("Our bank"));
        }
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(!DropRecord(screen.ComboBoxDS_BANK, bank, QStringLiteral("B1")));
        view->close();
    }

    // A tool tip of a header control folds the previous states; a button's, or the
    // history's own, does not.
    void aToolTipFoldsThePreviousStates() {
        TTestMessages messages;
        TRemittancesSlsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        view->ShowEditPage();
        QGroupBox* expander = view->ExpanderPreviousStates;
        const auto tipOn = [](QWidget* AControl) {
            QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), AControl->mapToGlobal(QPoint(1, 1)));
            QApplication::sendEvent(AControl, &tip);
        };
        for (QWidget* folding : std::initializer_list<QWidget*>{screen.EditIBAN, screen.ComboBoxCD_BANK}) {
            expander->setChecked(true);
            for (QWidget* kept : std::initializer_list<QWidget*>{screen.BtnListBanks,
                                                                 view->TreeViewPreviousStates, expander}) {
                tipOn(kept);
                QVERIFY2(expander->isChecked(), qPrintable(kept->objectName()));
            }
            tipOn(folding);
            QVERIFY2(!expander->isChecked(), qPrintable(folding->objectName()));
            QVERIFY(view->TreeViewPreviousStates->isHidden());
        }
        view->close();
    }

    // Delete takes the remittance and frees its receivables; one the database refuses
    // keeps it all and the screen, with the failure in the user's language.
    void deleteTakesTheRemittanceOrKeepsAllWhenRefused() {
        FDB->AddRemittance(5);
        FDB->AddReceivable(5, QDate::currentDate().toString(Qt::ISODate), QStringLiteral("10"), 5);
        TTestMessages messages;
        messages->Answer(TModalResult::mrYes);
        TRemittancesSlsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        view->ShowEditPage();
        QCOMPARE(screen.ShownId(), QStringLiteral("5"));
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(), QString());
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM REMITTANCES_SLS WHERE ID_REM_SLS = 5"), 0);
        QCOMPARE(FDB->RemittanceOf(5), QStringLiteral("null"));
        QCOMPARE(screen.ShownId(), QStringLiteral("8"));

        FDB->Refuse("REMITTANCES_SLS", "DELETE");
        view->ShowEditPage();
        view->ShowMessage(QString());
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(), QStringLiteral("Ha sido imposible eliminarlo."));
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(screen.ShownId(), QStringLiteral("8"));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM REMITTANCES_SLS WHERE ID_REM_SLS = 8"), 1);
        QCOMPARE(FDB->RemittanceOf(4), QStringLiteral("8"));
        view->close();
    }
};

QTEST_MAIN(RemittancesScreenTest)
#include "RemittancesScreenTest.moc"
