// The sales delivery-note screen on an embedded database: the edit cycle with its lines
// and the delete question, an invoiced note, the series of a modified note, the filter
// restored from the saved layout and driven through its panel, drops, the price schema,
// the attached files and the counted states.
#include "ControllerDeliveryNSls.h"
#include "ControllerLinDlnSls.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomConverters.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "EnterpriseTables.h"
#include "MastersScreens.h"
#include "NumbersByHand.h"
#include "PartyScreens.h"
#include "QuoteScreenTestBase.h"
#include "RecordDrops.h"
#include "SalesDocumentTestData.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewDocumentLines.h"
#include "ViewFilterDocsSls.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const TDisplayFormats Formats;

void SetValue(TCustomOrm& ARecord, const char* AField, const QString& AValue) {
    ARecord.Field(QLatin1String(AField)).SetAsString(AValue);
}

QString Value(const TCustomOrm& ARecord, const char* AField) {
    return ARecord.Field(QLatin1String(AField)).AsString();
}

bool Editable(QWidget* AEdit) {
    auto* edit = qobject_cast<QLineEdit*>(AEdit);
    return AEdit->isEnabled() && !(edit && edit->isReadOnly());
}

// The queued delete question answered.
void AnswerPending() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

using TLayoutChange = std::function<void(TCustomViewLayout&)>;

} // namespace

Q_DECLARE_METATYPE(TLayoutChange)

class DeliveryNotesScreenTest : public QuoteScreenTestBase {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareScreens(); }

    void init() {
        OpenDatabase();
        FDB->Exec("INSERT INTO DOC_STATES (CD_DOC_STATE, DS_DOC_STATE) VALUES ('SERVIDO', 'Served')");
        FDB->Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES ('DLN_SLS', "
                  "'Delivery notes', 'IN_COURSE')");
        for (const auto& [state, step] : QList<QPair<QString, int>>{{"IN_COURSE", 1}, {"SERVIDO", 2}})
            FDB->Exec("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES ('DLN_SLS', :s, :n)",
                      {{"s", state}, {"n", step}});
        for (const char* series : {"D1", "D2"})
            FDB->Exec("INSERT INTO SERIES (CD_SERIES, DS_SERIES, DOCUMENT, ACTIVE, PRIORITY, IS_MANUAL) "
                      "VALUES (:s, :s, 'DLN_SLS', 'Y', 1, 'N')",
                      {{"s", QLatin1String(series)}});
        InsertRow(FDB->DB(), QStringLiteral("CUSTOMERS"),
                  {{QStringLiteral("CD_CUSTOMER"), QStringLiteral("C7")},
                   {QStringLiteral("DS_CUSTOMER"), QStringLiteral("Seventh customer")}});
        FDB->DB().ExecuteDirect(QStringLiteral("CREATE GENERATOR SQ_TEST_FILES_DLN_SLS"));
        FDB->DB().ExecuteDirect(QStringLiteral(
            "CREATE TRIGGER TR_TEST_FILES_DLN_SLS FOR FILES_DLN_SLS ACTIVE BEFORE INSERT POSITION 0 AS BEGIN "
            "IF (NEW.ID_FILE_DLN_SLS IS NULL) THEN NEW.ID_FILE_DLN_SLS = GEN_ID(SQ_TEST_FILES_DLN_SLS, 1); "
            "END"));
    }

    void cleanup() {
        ForgetParameters();
        CloseScreens();
    }

    // New, customer typed, two lines with typed unit prices under a points schema, Accept;
    // a quantity changed; a delete cancelled, then confirmed.
    void newModifyAndDeleteANote() {
        TTestMessages messages;
        TDeliveryNSlsController& notes = Open(TLanguageLocation::es_ES);
        TDocumentView* view = notes.DocumentView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Albaranes (Gestión)"));
        QCOMPARE(view->objectName(), QStringLiteral("DeliveryNSlsView"));
        QVERIFY(!notes.EditDTE_EXPECTED);
        QVERIFY(!view->findChild<QLineEdit*>(QStringLiteral("EditDTE_EXPECTED")));
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        TypeCustomer(notes, QStringLiteral("c1"));
        QCOMPARE(Value(*notes.EditDocument(), "DS_CUSTOMER"), QStringLiteral("First customer"));
        notes.SetPriceSchema(QStringLiteral("S2"));
        QCOMPARE(Value(*notes.EditDocument(), "PRICE_TYPE"), QStringLiteral("P"));
        // Under a points schema the line window opens the unit price, no points.
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        QVERIFY(notes.LineWindow() && notes.LineWindow()->IsOpen());
        TDocumentLinesView* form = notes.LineWindow()->View();
        QVERIFY(Editable(form->EditPRI_UNIT));
        QVERIFY(form->EditPRI_POINTS->isHidden() && form->EditPRI_WITH_TAX->isHidden());
        notes.LineWindow()->CloseIt();
        AddLine(notes, QStringLiteral("I1"), QStringLiteral("2"), QStringLiteral("10"));
        AddLine(notes, QStringLiteral("I2"), QStringLiteral("1"), QStringLiteral("5"));
        QTest::keyClick(notes.EditHIS_DOCUMENT, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM DELIVERYN_SLS"), 1);
        QCOMPARE(
            FDB->Column("SELECT CAST(PRI_UNIT AS NUMERIC(15,2)) || ' ' || CAST(IMP_NET AS NUMERIC(15,2)) "
                        "FROM LIN_DLN_SLS ORDER BY LN_DLN_SLS"),
            (QStringList{QStringLiteral("10.00 20.00"), QStringLiteral("5.00 5.00")}));
        QCOMPARE(notes.ListRows()->rowCount(), 1);
        const QString id = notes.ShownId();

        // A quantity changed: the stored totals follow.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        notes.LinesEditing()->ModifyLine(0);
        SetValue(*notes.LinesEditing()->Current(), "QTY_QUANTITY", QStringLiteral("5"));
        notes.LinesEditing()->FieldChanged();
        QVERIFY(notes.LinesEditing()->Accept());
        notes.LinesChanged();
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        // 5 × 10 + 5, less the customer's 10 % and 5 % over it.
        QCOMPARE(FDB->Column("SELECT CAST(IMP_NET AS NUMERIC(15,2)) FROM DELIVERYN_SLS").value(0),
                 QStringLiteral("47.03"));

        FDB->Exec("INSERT INTO FILES_DLN_SLS (ID_DLN_SLS, DS_FILE_DLN_SLS, DTE_INSERT) VALUES (:id, 'a.pdf', "
                  "'2024-01-01')",
                  {{"id", id}});
        FDB->Exec("INSERT INTO DLN_SLS_STATES (ID_DLN_SLS, DTT_CHANGE, CD_DOC_STATE, CD_USER) VALUES (:id, "
                  "'2024-01-01 10:00', 'IN_COURSE', 'ADMIN')",
                  {{"id", id}});
        const auto count = [this, &id](const char* ATable) {
            return FDB->Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_DLN_SLS = :id").arg(ATable),
                              {{"id", id}});
        };
        const char* tables[] = {"DELIVERYN_SLS", "LIN_DLN_SLS", "FILES_DLN_SLS", "DLN_SLS_STATES"};

        // The question waits for its answer: Cancel keeps everything.
        view->ShowEditPage();
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QVERIFY(messages->Asked().empty());
        messages->Answer(TModalResult::mrCancel);
        AnswerPending();
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("¿Realmente desea elimnar el elemento seleccionado?"));
        for (const char* table : tables)
            QVERIFY2(count(table) > 0, table);

        // OK: the note with its lines, files and states; the last one gone, the search page.
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        messages->Answer(TModalResult::mrOk);
        AnswerPending();
        for (const char* table : tables)
            QVERIFY2(count(table) == 0, table);
        QCOMPARE(notes.ListRows()->rowCount(), 0);
        QVERIFY(view->IsSearchPageShown());
        view->close();
    }

    // A delete while other notes remain stays on the edit page; a question answered after
    // the screen closed does nothing.
    void deletesKeepThePageAndLateAnswersDoNothing() {
        TTestMessages messages;
        AddNote(QStringLiteral("N-1"), 1);
        AddNote(QStringLiteral("N-2"), 2);
        TDeliveryNSlsController& notes = Open(TLanguageLocation::en_GB);
        TDocumentView* view = notes.DocumentView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        messages->Answer(TModalResult::mrOk);
        AnswerPending();
        QCOMPARE(notes.ListRows()->rowCount(), 1);
        QVERIFY(!view->IsSearchPageShown());

        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        view->close();
        FManager.reset();
        messages->Answer(TModalResult::mrOk);
        AnswerPending();
        FlushDeletes();
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM DELIVERYN_SLS"), 1);
    }

    // A note an invoice line names: Modify keeps series, number and customer; Delete names
    // the invoice lines. Modify and Delete are refused by the workflow's rights first.
    void anInvoicedNote() {
        TTestMessages messages;
        AddNote(QStringLiteral("N-1"), 1);
        FDB->Exec("INSERT INTO LIN_INV_SLS (ID_INV_SLS, LN_INV_SLS, ID_DLN_SLS, LN_DLN_SLS, APPLY_SURCHARGE) "
                  "VALUES ('F1', 1, 'N-1', 1, 'N')");
        TDeliveryNSlsController& notes = Open(TLanguageLocation::en_GB);
        TDocumentView* view = notes.DocumentView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        AnswerPending();
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Value with reference in the table LIN_INV_SLS. Can't be deleted"));
        QVERIFY(messages->Asked().empty());
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!Editable(notes.EditCD_CUSTOMER_H));
        QVERIFY(!Editable(notes.EditNM_DLN_SLS));
        QVERIFY(!Editable(notes.BtnSelectSeries));
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);

        FDB->Exec("UPDATE DELIVERYN_SLS SET CD_DOC_STATE = 'SERVIDO'");
        FDB->Exec("INSERT INTO WF_CONSTRAINTS (CD_DOC_TYPE, CD_DOC_STATE, CD_USER, ALLOW_EDIT, ALLOW_CLONE, "
                  "ALLOW_DELETE) VALUES ('DLN_SLS', 'SERVIDO', 'ADMIN', 'N', 'N', 'N')");
        QTest::mouseClick(view->ImageRefreshRow, Qt::LeftButton);
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(!view->StatusText().isEmpty());
        view->close();
    }

    // After a New, a stored note that no invoice names keeps the series button: another
    // series chosen numbers it with that series' first free number.
    void aModifiedNoteTakesAnotherSeries() {
        AddNote(QStringLiteral("N-7"), 1, QStringLiteral("D2"));
        TDeliveryNSlsController& notes = Open(TLanguageLocation::en_GB);
        TDocumentView* view = notes.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(notes, QStringLiteral("C1"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM DELIVERYN_SLS"), 2);
        const QString id = notes.ShownId();
        QVERIFY(id != QStringLiteral("N-7"));
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(Editable(notes.BtnSelectSeries));
        notes.ChooseSeries(QStringLiteral("D2"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDB->Column("SELECT CD_SERIES || '/' || NM_DLN_SLS FROM DELIVERYN_SLS WHERE ID_DLN_SLS = :id",
                        {{"id", id}}),
            QStringList{QStringLiteral("D2/2")});
        view->close();
    }

    void theSavedFilterComesBackWhenPresent_data() {
        QTest::addColumn<TLayoutChange>("saved");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("customer and state") << TLayoutChange([](TCustomViewLayout& ALayout) {
            ALayout.FilterCD_CUSTOMER = QStringLiteral("C7");
            ALayout.FilterCD_DOC_STATE = QStringLiteral("SERVIDO");
        }) << "C7"
                                            << "SERVIDO" << QStringList{"N-3"};
        QTest::newRow("blanks, zero and the zero date") << TLayoutChange([](TCustomViewLayout& ALayout) {
            ALayout.FilterCD_CUSTOMER = QStringLiteral("   ");
            ALayout.FilterNM_DOC_SINCE = 0;
            ALayout.FilterDTE_SINCE = ZeroDateTime();
            ALayout.FilterCD_DOC_STATE = QStringLiteral("SERVIDO");
        }) << ""
                                                        << "SERVIDO" << QStringList{"N-2", "N-3"};
        QTest::newRow("a number since")
            << TLayoutChange([](TCustomViewLayout& ALayout) { ALayout.FilterNM_DOC_SINCE = 2; }) << ""
            << "" << QStringList{"N-2", "N-3"};
    }

    void theSavedFilterComesBackWhenPresent() {
        QFETCH(TLayoutChange, saved);
        QFETCH(QString, customer);
        QFETCH(QString, state);
        QFETCH(QStringList, listed);
        AddNote(QStringLiteral("N-1"), 1);
        AddNote(QStringLiteral("N-2"), 2);
        AddNote(QStringLiteral("N-3"), 3);
        FDB->Exec("UPDATE DELIVERYN_SLS SET CD_DOC_STATE = 'SERVIDO' WHERE ID_DLN_SLS <> 'N-1'");
        FDB->Exec("UPDATE DELIVERYN_SLS SET CD_CUSTOMER = 'C7' WHERE ID_DLN_SLS = 'N-3'");
        {
            const auto setup =
                SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
            TModuleMng layouts(*setup);
            layouts.SetAppModule(TAppModule::amDeliveryNSls);
            layouts.SetAppGroup(TAppGroup::agInvoicing);
            layouts.SetOnSaveViewLayout([&saved](TCustomViewLayout& ALayout) {
                ALayout.Width = 900;
                ALayout.Height = 700;
                saved(ALayout);
            });
            layouts.SaveCurrentViewLayout();
        }
        TDeliveryNSlsController& notes = Open(TLanguageLocation::en_GB);
        TFilterDocsSlsPanel* filter = notes.FilterPanel();
        QCOMPARE(Value(filter->Criteria(), "CD_CUSTOMER"), customer);
        QCOMPARE(Value(filter->Criteria(), "CD_DOC_STATE"), state);
        QVERIFY(filter->Criteria().Field(QStringLiteral("DTE_SINCE")).IsNull());
        QCOMPARE(filter->CodeCombo(QStringLiteral("CUSTOMER"))->currentText(), customer);
        QCOMPARE(Ids(notes), listed);
        notes.DocumentView()->close();
    }

    // A customer picked for the filter narrows the list at once and shows the panel again
    // with both customer lists on it; the series picker is the notes' series screen.
    void aPickedCustomerFiltersAtOnce() {
        AddNote(QStringLiteral("N-1"), 1);
        AddNote(QStringLiteral("N-2"), 2);
        FDB->Exec("UPDATE DELIVERYN_SLS SET CD_CUSTOMER = 'C7' WHERE ID_DLN_SLS = 'N-2'");
        TDeliveryNSlsController& notes = Open(TLanguageLocation::en_GB);
        TDocumentView* view = notes.DocumentView();
        TFilterDocsSlsPanel* filter = notes.FilterPanel();
        QCOMPARE(filter->PickerClass(QStringLiteral("SERIES")), QStringLiteral("TSeriesDlnSlsController"));
        QCOMPARE(filter->PickerClass(QStringLiteral("CUSTOMER")), QStringLiteral("TCustomersController"));
        QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
        filter->TakePicked(QStringLiteral("CUSTOMER"), QStringLiteral("C7"));
        QVERIFY(filter->isVisible());
        QCOMPARE(filter->CodeCombo(QStringLiteral("CUSTOMER"))->currentText(), QStringLiteral("C7"));
        QCOMPARE(filter->DescriptionCombo(QStringLiteral("CUSTOMER"))->currentText(),
                 QStringLiteral("Seventh customer"));
        QCOMPARE(Ids(notes), QStringList{"N-2"});
        QTest::mouseClick(filter->BtnRollupFilter, Qt::LeftButton);
        QTest::mouseClick(view->BtnClearFilter, Qt::LeftButton);
        QCOMPARE(Ids(notes), (QStringList{"N-1", "N-2"}));
        view->close();
    }

    // The criteria saved on closing come back on the next opening.
    void theFilterIsSavedWithTheLayout() {
        AddNote(QStringLiteral("N-1"), 1);
        AddNote(QStringLiteral("N-2"), 2);
        FDB->Exec("UPDATE DELIVERYN_SLS SET CD_CUSTOMER = 'C7' WHERE ID_DLN_SLS = 'N-2'");
        TDeliveryNSlsController& notes = Open(TLanguageLocation::en_GB);
        QComboBox* customers = notes.FilterPanel()->CodeCombo(QStringLiteral("CUSTOMER"));
        customers->setCurrentIndex(customers->findText(QStringLiteral("C7")));
        notes.FilterPanel()->Apply();
        QCOMPARE(Ids(notes), QStringList{"N-2"});
        notes.DocumentView()->close();
        FManager.reset();
        FlushDeletes();
        TDeliveryNSlsController& again = Open(TLanguageLocation::en_GB);
        QCOMPARE(Value(again.FilterPanel()->Criteria(), "CD_CUSTOMER"), QStringLiteral("C7"));
        QCOMPARE(Ids(again), QStringList{"N-2"});
        again.DocumentView()->close();
    }

    // Clearing one criterion waits for the panel to close; clearing all searches at once.
    // The input boxes refuse what is not a date or a whole number.
    void thePanelsClearButtonsAndInputBoxes() {
        AddNote(QStringLiteral("N-1"), 1);
        AddNote(QStringLiteral("N-2"), 2);
        FDB->Exec("UPDATE DELIVERYN_SLS SET CD_CUSTOMER = 'C7', CD_DOC_STATE = 'SERVIDO' "
                  "WHERE ID_DLN_SLS = 'N-2'");
        TDeliveryNSlsController& notes = Open(TLanguageLocation::es_ES);
        TDocumentView* view = notes.DocumentView();
        TFilterDocsSlsPanel* filter = notes.FilterPanel();
        QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
        QComboBox* customers = filter->CodeCombo(QStringLiteral("CUSTOMER"));
        customers->setCurrentIndex(customers->findText(QStringLiteral("C7")));
        QCOMPARE(filter->DescriptionCombo(QStringLiteral("CUSTOMER"))->currentText(),
                 QStringLiteral("Seventh customer"));
        QTest::mouseClick(filter->BtnRollupFilter, Qt::LeftButton);
        QCOMPARE(Ids(notes), QStringList{"N-2"});

        QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
        QTest::mouseClick(filter->findChild<QToolButton*>(QStringLiteral("BtnClearFilterCustomers")),
                          Qt::LeftButton);
        QCOMPARE(Ids(notes), QStringList{"N-2"});
        QTest::mouseClick(filter->BtnRollupFilter, Qt::LeftButton);
        QCOMPARE(Ids(notes), (QStringList{"N-1", "N-2"}));

        customers->setCurrentIndex(customers->findText(QStringLiteral("C7")));
        filter->Apply();
        QCOMPARE(Ids(notes), QStringList{"N-2"});
        QTest::mouseClick(view->BtnClearFilter, Qt::LeftButton);
        QCOMPARE(Ids(notes), (QStringList{"N-1", "N-2"}));

        QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
        const TTestDialogs dialogs;
        dialogs->AnswerText(QStringLiteral("01/03/2026"));
        QTest::mouseClick(filter->EditFilterDTE_SINCE, Qt::LeftButton);
        dialogs->AnswerText(QStringLiteral("30/02/2026"));
        QTest::mouseClick(filter->EditFilterDTE_SINCE, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("No se introdujo una fecha válida"));
        QCOMPARE(filter->EditFilterDTE_SINCE->text(), QStringLiteral("01/03/2026"));
        dialogs->AnswerText(QStringLiteral("2"));
        QTest::mouseClick(filter->EditFilterNM_DOC_SINCE, Qt::LeftButton);
        dialogs->AnswerText(QStringLiteral("12a"));
        QTest::mouseClick(filter->EditFilterNM_DOC_SINCE, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("«12a» no es un número válido."));
        QCOMPARE(filter->EditFilterNM_DOC_SINCE->text(), QStringLiteral("2"));
        QTest::mouseClick(filter->BtnRollupFilter, Qt::LeftButton);
        QCOMPARE(Ids(notes), QStringList{"N-2"});
        view->close();
    }

    // The filter's state list: every step of the note's workflow with its count.
    void theStateListCountsTheNotes() {
        AddNote(QStringLiteral("N-1"), 1);
        AddNote(QStringLiteral("N-2"), 2);
        FDB->Exec("UPDATE DELIVERYN_SLS SET CD_DOC_STATE = 'SERVIDO' WHERE ID_DLN_SLS = 'N-2'");
        TDeliveryNSlsController& notes = Open(TLanguageLocation::en_GB);
        QComboBox* states = notes.FilterPanel()->ComboBoxFilterDS_DOC_STATE;
        QStringList shown;
        for (int i = 0; i < states->count(); ++i)
            if (!states->itemText(i).isEmpty()) shown << states->itemText(i);
        QCOMPARE(shown, (QStringList{"In course   -1-", "Served   -1-"}));
        // A note stored meanwhile is counted when the panel opens again, the chosen state kept.
        states->setCurrentIndex(states->findData(QStringLiteral("SERVIDO")));
        AddNote(QStringLiteral("N-3"), 3);
        QTest::mouseClick(notes.DocumentView()->BtnFilter, Qt::LeftButton);
        QVERIFY(notes.FilterPanel()->isVisible());
        QCOMPARE(states->itemText(0), QStringLiteral("In course   -2-"));
        QCOMPARE(states->currentData().toString(), QStringLiteral("SERVIDO"));
        // The summary names the state by its description alone.
        QTest::mouseClick(notes.FilterPanel()->BtnRollupFilter, Qt::LeftButton);
        QCOMPARE(notes.FilterPanel()->TextFilter->text(), QStringLiteral(" | Estado = Served | "));
        QCOMPARE(Ids(notes), QStringList{"N-2"});
        notes.DocumentView()->close();
    }

    // The summary names the series "Serial/Nº" or "Serie/Nº" by the user's language, the
    // other pieces stay Spanish; the card lights the series and number while the list is
    // ordered by series (as it is when opened) and the field each other order names.
    void theSeriesInTheSummaryAndTheCardsMarks_data() {
        QTest::addColumn<TLanguageLocation>("language");
        QTest::addColumn<QString>("summary");
        QTest::newRow("English") << TLanguageLocation::en_GB
                                 << QString::fromUtf8(" | Serial/Nº = D1 | Cliente = C7 | ");
        QTest::newRow("Spanish") << TLanguageLocation::es_ES
                                 << QString::fromUtf8(" | Serie/Nº = D1 | Cliente = C7 | ");
    }

    void theSeriesInTheSummaryAndTheCardsMarks() {
        QFETCH(TLanguageLocation, language);
        QFETCH(QString, summary);
        AddNote(QStringLiteral("N-1"), 1);
        AddNote(QStringLiteral("N-2"), 2);
        FDB->Exec("UPDATE DELIVERYN_SLS SET CD_CUSTOMER = 'C7' WHERE ID_DLN_SLS = 'N-2'");
        TDeliveryNSlsController& notes = Open(language);
        TDocumentView* view = notes.DocumentView();
        TFilterDocsSlsPanel* filter = notes.FilterPanel();
        QTest::mouseClick(view->BtnFilter, Qt::LeftButton);
        filter->TakePicked(QStringLiteral("SERIES"), QStringLiteral("D1"));
        filter->TakePicked(QStringLiteral("CUSTOMER"), QStringLiteral("C7"));
        QTest::mouseClick(filter->BtnRollupFilter, Qt::LeftButton);
        QCOMPARE(filter->TextFilter->text(), summary);
        QCOMPARE(Ids(notes), QStringList{"N-2"});

        TDocumentCard& card = *view->DragTreeView;
        QCOMPARE(notes.LitOrderMark(), QStringLiteral("EffectNumDoc"));
        QVERIFY(card.IsLit(QStringLiteral("textSERIE")) && card.IsLit(QStringLiteral("textNUM_DOC")));
        TOrderByDocsSlsPanel& order = *notes.OrderByPanel();
        const struct {
            QRadioButton* Choice;
            const char* Mark;
            const char* Text;
        } cases[] = {{order.PartyChoice(), "EffectPersona", "textCD_CLIENTE"},
                     {order.RadioBtnOrderByCD_DOC_STATE, "EffectState", "textSTATE"},
                     {order.RadioBtnOrderByDTE_DOCUMENT, "EffectFecha", "textFECHA"},
                     {order.RadioBtnOrderByNM_DOCUMENT, "", ""},
                     {order.RadioBtnOrderByCD_SERIES, "EffectNumDoc", "textNUM_DOC"}};
        for (const auto& chosen : cases) {
            QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
            chosen.Choice->click();
            QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
            QCOMPARE(notes.LitOrderMark(), QLatin1String(chosen.Mark));
            for (const QString& name : TDocumentCard::TextNames)
                QCOMPARE(card.IsLit(name), name == QLatin1String(chosen.Text) ||
                                               (name == QLatin1String("textSERIE") &&
                                                QLatin1String(chosen.Mark) == QLatin1String("EffectNumDoc")));
        }
        view->close();
    }

    // A line typed by keys as a user does: item, Enter, quantity, Tab, unit price, Enter;
    // the typed price reaches the stored line under a plain and a points schema.
    void typedUnitPrice_data() {
        QTest::addColumn<QString>("schema");
        QTest::newRow("plain") << QStringLiteral("S1");
        QTest::newRow("points") << QStringLiteral("S2");
    }
    void typedUnitPrice() {
        QFETCH(QString, schema);
        TTestMessages messages;
        TDeliveryNSlsController& notes = Open(TLanguageLocation::en_GB);
        TDocumentView* view = notes.DocumentView();
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        TypeCustomer(notes, QStringLiteral("C1"));
        notes.SetPriceSchema(schema);
        const auto typeLine = [&](const QString& AItem, const QString& AQuantity, const QString& APrice) {
            QVERIFY(notes.LineWindow() && notes.LineWindow()->IsOpen());
            TDocumentLinesView* form = notes.LineWindow()->View();
            QVERIFY(
                QTest::qWaitFor([form] { return QGuiApplication::focusWindow() == form->windowHandle(); }));
            QCOMPARE(QApplication::focusWidget(), form->EditCD_ITEM);
            QTest::keyClicks(form->EditCD_ITEM, AItem);
            QTest::keyClick(form->EditCD_ITEM, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), form->EditQTY_QUANTITY);
            QTest::keyClicks(form->EditQTY_QUANTITY, AQuantity);
            QTest::keyClick(form->EditQTY_QUANTITY, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form->EditPRI_UNIT);
            QTest::keyClicks(form->EditPRI_UNIT, APrice);
            QTest::keyClick(form->EditPRI_UNIT, Qt::Key_Return);
            QVERIFY(!notes.LineWindow()->IsOpen());
        };
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        typeLine(QStringLiteral("I1"), QStringLiteral("2"), QStringLiteral("10"));
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        typeLine(QStringLiteral("I2"), QStringLiteral("3"), QStringLiteral("4.5"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(
            FDB->Column("SELECT CAST(PRI_UNIT AS NUMERIC(15,2)) || ' ' || CAST(IMP_NET AS NUMERIC(15,2)) "
                        "FROM LIN_DLN_SLS ORDER BY LN_DLN_SLS"),
            (QStringList{QStringLiteral("10.00 20.00"), QStringLiteral("4.50 13.50")}));

        // A stored line opened from the tree, its price typed over and the line accepted
        // with the mouse; the new line that follows is left with Escape.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        view->TreeViewLines->setFocus();
        QTest::keyClick(view->TreeViewLines, Qt::Key_Return);
        QVERIFY(notes.LineWindow() && notes.LineWindow()->IsOpen());
        TDocumentLinesView* form = notes.LineWindow()->View();
        QVERIFY(QTest::qWaitFor([form] { return QGuiApplication::focusWindow() == form->windowHandle(); }));
        QCOMPARE(QApplication::focusWidget(), form->EditQTY_QUANTITY);
        QTest::keyClick(form->EditQTY_QUANTITY, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->EditPRI_UNIT);
        QTest::keyClicks(form->EditPRI_UNIT, QStringLiteral("12"));
        QTest::mouseClick(form->BtnAcceptLine, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!notes.LineWindow()->IsOpen());
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column("SELECT CAST(PRI_UNIT AS NUMERIC(15,2)) FROM LIN_DLN_SLS ORDER BY LN_DLN_SLS"),
                 (QStringList{QStringLiteral("12.00"), QStringLiteral("4.50")}));
        view->close();
    }

    // Records dropped while editing: a payment form taken on its own lists only; an item
    // on the lines opens a line with it. A schema chosen shows its price type at once.
    void dropsAndTheSchema() {
        AddNote(QStringLiteral("N-1"), 1);
        TDeliveryNSlsController& notes = Open(TLanguageLocation::en_GB);
        TDocumentView* view = notes.DocumentView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        view->TabControlDetails->setCurrentWidget(view->TabGeneral);
        auto* zone = view->findChild<TComboPair*>(QStringLiteral("PairZone"));
        auto* payment = view->findChild<TComboPair*>(QStringLiteral("PairPaymentForm"));
        QVERIFY(zone && payment);
        QVERIFY(!DropRecord(zone, QStringLiteral("TPaymentFormOrm"), QStringLiteral("P2")));
        QCOMPARE(Value(*notes.EditDocument(), "CD_PAYMENT_FORM"), QString());
        QVERIFY(DropRecord(payment, QStringLiteral("TPaymentFormOrm"), QStringLiteral("P2")));
        QCOMPARE(Value(*notes.EditDocument(), "CD_PAYMENT_FORM"), QStringLiteral("P2"));

        notes.SetPriceSchema(QStringLiteral("S2"));
        auto* priceType = view->findChild<QLineEdit*>(QStringLiteral("EditPRICE_TYPE"));
        QVERIFY(priceType);
        QCOMPARE(priceType->text(), QStringLiteral("P"));

        view->TabControlDetails->setCurrentWidget(view->TabLines);
        QVERIFY(
            DropRecord(view->TreeViewLines->viewport(), QStringLiteral("TItemOrm"), QStringLiteral("I2")));
        QVERIFY(notes.LineWindow() && notes.LineWindow()->IsOpen());
        TDocumentLinesView* form = notes.LineWindow()->View();
        QCOMPARE(form->windowTitle(), QStringLiteral("Lineas de Albaranes de Venta"));
        QCOMPARE(form->EditCD_ITEM->text(), QStringLiteral("I2"));
        // Under a points schema the unit price is typed, no points.
        QVERIFY(Editable(form->EditPRI_UNIT));
        QVERIFY(form->EditPRI_POINTS->isHidden() && form->EditPRI_WITH_TAX->isHidden());
        notes.LineWindow()->CloseIt();
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    // The files tab of a note: a file attached during Modify stays after Cancel; two of
    // three dropped files match the filter. The card carries the note's style.
    void theAttachedFilesAndTheCard() {
        AddNote(QStringLiteral("N-1"), 1);
        const TTestDialogs dialogs;
        TTestMessages messages;
        TDeliveryNSlsController& notes = Open(TLanguageLocation::en_GB);
        TDocumentView* view = notes.DocumentView();
        QCOMPARE(view->DragTreeView->objectName(), QStringLiteral("AlbVtaStyle"));
        TAttachmentsPanel* panel = view->ListBoxFILES;
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        dialogs->AnswerFile(WriteFile(FFiles.path(), QStringLiteral("offer.pdf"), "first"));
        QTest::mouseClick(panel->BtnImport, Qt::LeftButton);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM FILES_DLN_SLS WHERE ID_DLN_SLS = 'N-1'"), 1);
        emit panel->DropArea->FilesDropped({WriteFile(FFiles.path(), QStringLiteral("PLAN.PDF"), "p"),
                                            WriteFile(FFiles.path(), QStringLiteral("run.sh"), "r"),
                                            WriteFile(FFiles.path(), QStringLiteral("notes.doc"), "n")});
        QCOMPARE(messages->Asked().back().Text, QStringLiteral("2 files imported of 3 processed"));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM FILES_DLN_SLS"), 3);
        view->close();
    }

private:
    TDeliveryNSlsController& Open(TLanguageLocation ALanguage) {
        FSetup = SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), ALanguage);
        UseDocumentFilter(*FSetup, QStringLiteral("Word|*.doc|PDF|*.pdf"));
        FManager = std::make_unique<TControllersManager>();
        return static_cast<TDeliveryNSlsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TDeliveryNSlsController")));
    }

    static QStringList Ids(TDeliveryNSlsController& ANotes) {
        ANotes.ListRows()->FetchAll();
        QStringList ids;
        for (int row = 0; row < ANotes.ListRows()->rowCount(); ++row)
            ids << ANotes.ListRows()->IdAt(row);
        ids.sort();
        return ids;
    }

    // A stored note of customer C1 in that series and number, in course, with one line of item I1.
    void AddNote(const QString& AId, int ANumber, const QString& ASeries = QStringLiteral("D1")) {
        auto setup =
            SetupOf(*FSystem, FDB->NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TDlnSlsModel model(*setup->DBController(), Formats, true);
        TSeriesController series(*setup);
        TDeliveryNSlsOrm note(Formats);
        FillTestSalesHeader(note, DlnSlsKind(), AId, ASeries);
        note.Edit();
        note.Field(QStringLiteral("NM_DLN_SLS")).SetAsInteger(ANumber);
        note.Post();
        TCustomOrm& line =
            AddTestSalesLine(note, QStringLiteral("Table"), QStringLiteral("1"), QStringLiteral("10"));
        line.Edit();
        SetValue(line, "CD_ITEM", QStringLiteral("I1"));
        line.Post();
        CalculateTestDocument(note, DlnSlsKind());
        WithNumbersByHand(model.DBController(), note.Field(QStringLiteral("CD_SERIES")).AsString(),
                          [&] { model.SaveDocument(series, note, TNumbering::nmKeep, true); });
    }

    QTemporaryDir FFiles;
};

QTEST_MAIN(DeliveryNotesScreenTest)
#include "DeliveryNotesScreenTest.moc"
