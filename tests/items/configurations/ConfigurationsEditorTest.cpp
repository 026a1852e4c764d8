#include "ConfigurationBOMReport.h"
#include "ConfigurationsTreeModel.h"
#include "ControllerConfigurations.h"
#include "Corvelan.BindDataSet.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.ReportEngine.h"
#include "Corvelan.ReportExport.h"
#include "Corvelan.ReportPreview.h"
#include "IntlConfigurations.h"
#include "ItemsControllers.h"
#include "ItemsDatabase.h"
#include "MastersScreens.h"
#include "ModelItems.h"
#include "ReportTestSupport.h"
#include "TestDialogs.h"
#include "TestImages.h"
#include "TestServices.h"
#include "ViewConfigurations.h"
#include "WindowFit.h"

#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// The editor with the row commands that the tests need: Modify edits the selected
// first-level row, Cancel drops the edit.
class TTestConfigurationsController : public TConfigurationsController {
public:
    using TConfigurationsController::ApplyViewLayout;
    using TConfigurationsController::TConfigurationsController;
    int Saves = 0;

protected:
    void OnClick_Modify() override { BeginEdit(); }
    void OnClick_Cancel() override { DropEdit(); }
    void OnClick_Save() override { ++Saves; }
};

} // namespace

class ConfigurationsEditorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterItemsControllers();
        TControllerClass::Register<TTestConfigurationsController>(
            QStringLiteral("TTestConfigurationsController"));
        FSystem = CreateSystemDatabase();
    }

    // TOP: BOARD, SUB(BOARD, SUB2(LEG)), HOLE (an openwork), BAD (a failing formula);
    // the board is a material used in two branches.
    void init() {
        FLocaleBefore = DisplayLocale();
        FDB = std::make_unique<ItemsDatabase>();
        Type(QStringLiteral("BRD"), QStringLiteral("03"));
        Type(QStringLiteral("OPW"), QStringLiteral("51"));
        for (const char* code : {"TOP", "SUB", "SUB2", "LEG", "BAD", "EMPTY"})
            FDB->AddItem(QLatin1String(code), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("STD")}});
        FDB->AddItem(QStringLiteral("BOARD"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("BRD")}});
        FDB->AddItem(QStringLiteral("HOLE"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("OPW")}});
        Row(QStringLiteral("TOP"), 0, QStringLiteral("BOARD"),
            {{QStringLiteral("LAYOUT"), QStringLiteral("F")},
             {QStringLiteral("ORIENTATION"), QStringLiteral("V")}});
        Row(QStringLiteral("TOP"), 1, QStringLiteral("SUB"),
            {{QStringLiteral("DS_PIECE"), QVariant()},
             {QStringLiteral("LAYOUT"), QStringLiteral("U")},
             {QStringLiteral("ORIENTATION"), QStringLiteral("V")}});
        Row(QStringLiteral("TOP"), 2, QStringLiteral("HOLE"));
        Row(QStringLiteral("TOP"), 3, QStringLiteral("BAD"),
            {{QStringLiteral("FORMULA_DIM_X"), QStringLiteral("1 +")}});
        Row(QStringLiteral("SUB"), 0, QStringLiteral("BOARD"));
        Row(QStringLiteral("SUB"), 1, QStringLiteral("SUB2"));
        Row(QStringLiteral("SUB2"), 0, QStringLiteral("LEG"));
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FManager = std::make_unique<TControllersManager>();
        FEditor = &dynamic_cast<TTestConfigurationsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TTestConfigurationsController")));
        FView = FEditor->ConfigurationsView();
    }

    void cleanup() {
        if (FView && FView->Mode() == TMode::fmEdit)
            QTest::keyClick(FView->EditFORMULA_CD_COMPONENT, Qt::Key_Escape);
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
        // A case that switches the language switches the process's number locale too.
        SetDisplayLocale(FLocaleBefore);
    }

    // Showing a configuration, the editor stays low enough to leave a screen 1000 pixels
    // high room for the title bar and a panel; the status line is inside it.
    void theEditorFitsAScreenAThousandPixelsHigh() {
        ShowTop();
        FView->show();
        const QString fault = WindowFitFault(*FView, 900);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void anItemWithoutRowsShowsAnEmptyTreeAndHeldMembersAreNotExpandedAgain() {
        QVERIFY(FEditor->ShowConfiguration(*Item(QStringLiteral("EMPTY"))));
        QCOMPARE(FEditor->TreeModel().rowCount(), 0);
        QVERIFY(!FEditor->ShowComponent());
        QCOMPARE(FView->LabelCD_ITEM->text(), QStringLiteral("EMPTY"));

        auto top = Item(QStringLiteral("TOP"));
        auto held = std::make_unique<TConfigMemberOrm>(TDisplayFormats());
        held->New();
        for (const auto& [field, value] : {std::pair{"CD_PARENT", "TOP"},
                                           {"NM_COMPONENT", "0"},
                                           {"FORMULA_CD_COMPONENT", "\"HELD\""},
                                           {"FORMULA_QTY_QUANTITY", "1"},
                                           {"CD_COMPONENT", "HELD"}})
            held->Field(QLatin1String(field)).SetAsString(QLatin1String(value));
        held->Post();
        top->Configuration().push_back(std::move(held));
        QVERIFY(FEditor->ShowConfiguration(*top));
        QCOMPARE(FEditor->TreeModel().rowCount(), 1);
        QCOMPARE(FEditor->ShowComponent()->Field(QStringLiteral("CD_COMPONENT")).AsString(),
                 QStringLiteral("HELD"));
        // The editor shows a copy: the caller's object keeps its own member.
        QVERIFY(FEditor->Item()->Configuration()[0].get() != top->Configuration()[0].get());
    }

    void firstLevelRowsCarryTheButtonsAndErrorsShowTheirOverlay() {
        ShowTop();
        const TConfigurationsTreeModel& tree = FEditor->TreeModel();
        QCOMPARE(tree.rowCount(), 4);
        QCOMPARE(tree.TotalRows(), 7);
        for (int row = 0; row < tree.rowCount(); ++row) {
            const QModelIndex index = tree.index(row, 0);
            QCOMPARE(index.data(TConfigurationsTreeModel::StyleRole).toString(),
                     QStringLiteral("ComponentStyle"));
            QWidget* buttons =
                FView->TreeViewDeploy->indexWidget(tree.index(row, TConfigurationsTreeModel::colButtons));
            QVERIFY(buttons);
            for (const char* name : {"BtnModifyLine", "BtnDetailLine", "BtnDeleteLine", "BtnCloneLine"})
                QVERIFY(buttons->findChild<QToolButton*>(QLatin1String(name)));
        }
        const QModelIndex sub = tree.index(1, 0);
        const QModelIndex sub2 = tree.index(1, 0, sub);
        const QModelIndex leg = tree.index(0, 0, sub2);
        QCOMPARE(tree.Member(leg)->Field(QStringLiteral("CD_COMPONENT")).AsString(), QStringLiteral("LEG"));
        QCOMPARE(leg.data(TConfigurationsTreeModel::StyleRole).toString(), QStringLiteral("DetailStyle"));
        QVERIFY(
            !FView->TreeViewDeploy->indexWidget(leg.siblingAtColumn(TConfigurationsTreeModel::colButtons)));
        QCOMPARE(sub.data(TConfigurationsTreeModel::TagRole).toInt(), 1);

        // A blank piece shows the component's description; an evaluation error its overlay.
        QCOMPARE(sub.data().toString(), QStringLiteral("1 - SUB - Item SUB"));
        QCOMPARE(tree.index(0, 0).data().toString(), QStringLiteral("1 - BOARD - BOARD"));
        QCOMPARE(tree.index(0, TConfigurationsTreeModel::colLayout).data().toString(),
                 QStringLiteral("V-Front"));
        const QModelIndex bad = tree.index(3, 0);
        QVERIFY(bad.data(TConfigurationsTreeModel::ErrorVisibleRole).toBool());
        QVERIFY(bad.data(TConfigurationsTreeModel::ErrorTextRole).toString().startsWith("Formula Error => "));
        QVERIFY(!sub.data(TConfigurationsTreeModel::ErrorVisibleRole).toBool());
        tree.Member(bad)->TagString.clear();
        QVERIFY(!bad.data(TConfigurationsTreeModel::ErrorVisibleRole).toBool());

        // The first row is shown; choosing another binds it to the form.
        QCOMPARE(FEditor->ShowComponent(), tree.Member(tree.index(0, 0)));
        QCOMPARE(FEditor->ShowComponent()->TagFloat, 1.0);
        FView->TreeViewDeploy->setCurrentIndex(sub);
        QCOMPARE(FEditor->ShowComponent(), tree.Member(sub));
        QCOMPARE(tree.Member(tree.index(0, 0))->TagFloat, 0.0);
        QCOMPARE(FView->EditFORMULA_CD_COMPONENT->text(), QStringLiteral("\"SUB\""));
        QVERIFY(FView->BtnModify->isVisibleTo(FView));
        FView->TreeViewDeploy->setCurrentIndex(leg);
        QVERIFY(!FView->BtnModify->isVisibleTo(FView));

        // A row button selects its row before it runs its command.
        auto* modify = FView->TreeViewDeploy->indexWidget(tree.index(2, TConfigurationsTreeModel::colButtons))
                           ->findChild<QToolButton*>(QStringLiteral("BtnModifyLine"));
        QTest::mouseClick(modify, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QCOMPARE(FEditor->EditComponent()->Field(QStringLiteral("CD_COMPONENT")).AsString(),
                 QStringLiteral("HOLE"));
        QVERIFY(!FEditor->ShowConfiguration(*Item(QStringLiteral("EMPTY"))));
        QCOMPARE(FView->StatusText(), QStringLiteral("You must first accept or cancel the current changes."));
    }

    void textsFollowTheLanguageAndTheSynonyms() {
        FDB->Add(QStringLiteral("SYNONYMS"), {{QStringLiteral("FIELD_NAME"), QStringLiteral("DIM_X")},
                                              {QStringLiteral("SYNONYM_NAME"), QStringLiteral("width")},
                                              {QStringLiteral("SYNONYM_TWO"), QStringLiteral("w")}});
        FDB->Add(QStringLiteral("SYNONYMS"), {{QStringLiteral("FIELD_NAME"), QStringLiteral("DIM_Y")},
                                              {QStringLiteral("SYNONYM_NAME"), QStringLiteral(" depth ")}});
        ShowTop();
        FEditor->MessageListener(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(FView->TabControlDeploy->tabText(0), QStringLiteral("Desploy"));
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(Label(QStringLiteral("LabelDIM_BX_%1").arg(n)), QStringLiteral("(WIDTH/W)"));
            QCOMPARE(Label(QStringLiteral("LabelDIM_BY_%1").arg(n)), QStringLiteral("(DEPTH)"));
            QCOMPARE(Label(QStringLiteral("LabelDIM_BZ_%1").arg(n)), QStringLiteral("(DIM_Z)"));
        }
        QCOMPARE(Label(QStringLiteral("LabelBCD_COMPONENT")), QStringLiteral("(CD_COMPONENT)"));

        FSetup->SetLanguage(TLanguageLocation::es_MX);
        FEditor->MessageListener(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(FView->TabControlDeploy->tabText(0), QStringLiteral("Despiece"));
        QCOMPARE(FView->windowTitle(), QString::fromUtf8("Configuración de Artículo"));
        QCOMPARE(FView->RadioButtonNone_1->text(), QStringLiteral("Ninguno"));
        QCOMPARE(Label(QStringLiteral("LabelUp_2")), QStringLiteral("Superior"));
        QCOMPARE(FView->TabControl1->tabText(0), QStringLiteral("SCRIPT INICIAL"));
        QCOMPARE(FView->BtnDrawOpenSCAD->text(), QStringLiteral("Dibujar"));
        QCOMPARE(FView->BtnExportConfig->text(), QStringLiteral("Exportar"));
        QCOMPARE(FView->ToolsFINAL.at(0)->text(), QStringLiteral("Cargar"));
        QCOMPARE(FEditor->TreeModel().index(1, TConfigurationsTreeModel::colLayout).data().toString(),
                 QStringLiteral("V-Superior"));
        QCOMPARE(FView->ListBoxVariablesINITIAL->count() > 0, true);

        FSetup->SetLanguage(TLanguageLocation::pt_BR);
        FEditor->MessageListener(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(FView->TabControlDeploy->tabText(0), QStringLiteral("Desploy"));
        QCOMPARE(FView->BtnDrawOpenSCAD->text(), QStringLiteral("Draw"));
        QCOMPARE(FEditor->TreeModel().index(1, TConfigurationsTreeModel::colLayout).data().toString(),
                 QStringLiteral("V-Up"));
        // A message 2 also rebuilds the tree: the first row is shown again.
        QCOMPARE(FEditor->ShowComponent(), FEditor->TreeModel().Member(FEditor->TreeModel().index(0, 0)));
    }

    void layoutTextsInBothLanguages_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("spanish");
        QTest::newRow("vertical up") << "U"
                                     << "V"
                                     << "V-Up"
                                     << "V-Superior";
        QTest::newRow("horizontal front") << "F"
                                          << "H"
                                          << "H-Front"
                                          << "H-Frontal";
        QTest::newRow("orientation alone") << ""
                                           << "H"
                                           << "H-"
                                           << "H-";
        QTest::newRow("unknown layout") << "N"
                                        << ""
                                        << ""
                                        << "";
        QTest::newRow("blank orientation") << "L"
                                           << " "
                                           << "Left"
                                           << "Izquierda";
    }
    void layoutTextsInBothLanguages() {
        QFETCH(QString, layout);
        QFETCH(QString, orientation);
        QFETCH(QString, english);
        QFETCH(QString, spanish);
        QCOMPARE(LayoutText(layout, orientation, TLanguageLocation::en_GB), english);
        QCOMPARE(LayoutText(layout, orientation, TLanguageLocation::es_AR), spanish);
    }

    void theHeaderTextsOfTheItem() {
        auto top = Item(QStringLiteral("TOP"));
        top->Edit();
        for (const auto& [field, value] : {std::pair{"DIM_X", "600"},
                                           {"DIM_Y", "400"},
                                           {"DIM_Z", "19"},
                                           {"CD_FAMILY", "F01"},
                                           {"CD_ITEM_TYPE", "T1"},
                                           {"CD_MEASURE_UNIT", "UD"},
                                           {"CD_COLOR", "BLA"}})
            top->Field(QLatin1String(field)).SetAsString(QLatin1String(value));
        top->Post();
        QCOMPARE(TConfigurationsController::ItemDimensionsText(*top), QStringLiteral("600 x 400 x 19"));
        QCOMPARE(TConfigurationsController::ItemPropsText(*top),
                 QStringLiteral("F = F01, T = T1, M = UD, C = BLA, "));
    }

    // Every part without parts of its own, once per kind of piece, with how many, under
    // captioned columns; the drilling is no part, the row in error makes it incomplete.
    void theBillOfMaterialsListsEveryPartWithItsQuantity() {
        ShowTop();
        QTreeWidget* tree = FView->TreeViewBOM;
        const auto captions = [tree] {
            QStringList texts;
            for (int column = 0; column < tree->columnCount(); ++column)
                texts << tree->headerItem()->text(column);
            return texts;
        };
        const QStringList expected{"Quantity", "Code", "Piece", "X", "Y", "Z", "Price", "Amount"};
        // Captioned before the first list too.
        QCOMPARE(captions(), expected);
        QCOMPARE(tree->topLevelItemCount(), 0);
        FView->BtnBOM->click();
        FView->BtnBOM->click();
        const TBillOfMaterials& bom = FEditor->BOM();
        QStringList lines;
        for (const TBOMLine& line : bom.Lines)
            lines << line.Quantity.ToString() + u' ' + line.Code;
        QCOMPARE(lines, (QStringList{"2.0000 BOARD", "1.0000 LEG", "1.0000 BAD"}));
        QCOMPARE(bom.RowsInError, 1);
        QCOMPARE(captions(), expected);
        QCOMPARE(tree->topLevelItemCount(), 4);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("2"));
        QCOMPARE(tree->topLevelItem(0)->text(1), QStringLiteral("BOARD"));
        QTreeWidgetItem* total = tree->topLevelItem(3);
        QCOMPARE(total->text(6), QStringLiteral("Total"));
        QVERIFY2(total->text(7).endsWith(QStringLiteral("(incomplete)")), qPrintable(total->text(7)));
        QCOMPARE(total->text(2), QStringLiteral("1 rows in error: the list is incomplete."));
        // Another item shown: no rows of this one stay.
        QVERIFY(FEditor->ShowConfiguration(*Item(QStringLiteral("SUB"))));
        QCOMPARE(tree->topLevelItemCount(), 0);
        QCOMPARE(captions(), expected);
    }

    // The bill of materials totals the figure the header shows as the calculated price:
    // the parts at the prices their rows were given, and what the price formulas of the
    // assembly and of the item add on a line of its own; on screen and printed alike.
    void theBillOfMaterialsTotalsTheCalculatedPrice() {
        FDB->Exec(QStringLiteral("DELETE FROM CONFIGURATIONS WHERE CD_PARENT = 'TOP' AND NM_COMPONENT = 3"));
        FDB->Exec(QStringLiteral("UPDATE CONFIGURATIONS SET FORMULA_PRICE = '6.65' WHERE CD_PARENT IN "
                                 "('TOP', 'SUB') AND NM_COMPONENT = 0"));
        FDB->Exec(QStringLiteral("UPDATE CONFIGURATIONS SET FORMULA_PRICE = '2.5' WHERE CD_PARENT = 'SUB2'"));
        FDB->Exec(
            QStringLiteral("UPDATE CONFIGURATIONS SET FORMULA_PRICE = 'SUM_PRICES' WHERE CD_PARENT = 'SUB'"
                           " AND NM_COMPONENT = 1"));
        // The sub-assembly adds 4.03 for its labour.
        FDB->Exec(QStringLiteral("UPDATE CONFIGURATIONS SET FORMULA_PRICE = 'SUM_PRICES + 4.03' WHERE "
                                 "CD_PARENT = 'TOP' AND NM_COMPONENT = 1"));
        FDB->Exec(
            QStringLiteral("UPDATE ITEMS SET FORMULA_CALC_PRICE = 'SUM_PRICES * 1.5' WHERE CD_ITEM = 'TOP'"));
        ShowTop();
        const TFixed calculated = FEditor->Item()->CALC_PRICE().AsFixed();
        // 6.65 + (6.65 + 2.5 + 4.03), by 1.5.
        QCOMPARE(calculated.ToString(), QStringLiteral("29.7450"));
        FView->BtnBOM->click();
        const TBillOfMaterials& bom = FEditor->BOM();
        QCOMPARE(bom.Total, calculated);
        QCOMPARE(bom.Parts.ToString(), QStringLiteral("15.8000"));
        QTreeWidget* tree = FView->TreeViewBOM;
        QTreeWidgetItem* total = tree->topLevelItem(tree->topLevelItemCount() - 1);
        QCOMPARE(total->text(7), FView->LabelCALC_PRICE->text());
        QTreeWidgetItem* formulas = tree->topLevelItem(tree->topLevelItemCount() - 2);
        QCOMPARE(formulas->text(2), QStringLiteral("From the price formulas"));
        QCOMPARE(TFixed::Parse(formulas->text(7)) + bom.Parts, TFixed::Parse(total->text(7)));
        std::unique_ptr<TReportEngine> report =
            BillOfMaterialsReport(bom, QStringLiteral("TOP"), QStringLiteral("Item TOP"),
                                  TLanguageLocation::en_GB, FSetup->DisplayFormats(), QDate(2024, 5, 17));
        report->Prepare();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bom.pdf"));
        ExportReport(report->PreparedPages(), TReportExportFormat::Pdf, path);
        const QString printed = ReportTest::PdfPageText(path, 1);
        for (const QString& expected : {total->text(7), formulas->text(2), formulas->text(7)})
            QVERIFY2(printed.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + printed));
    }

    // The quantities are those the formulas gave, multiples of the parents' quantities:
    // 3 SUB of 2 SUB2 of one LEG each are 6 legs, not multiplied again.
    void theBillOfMaterialsTakesTheQuantitiesTheFormulasGave() {
        FDB->Exec(QStringLiteral("UPDATE CONFIGURATIONS SET FORMULA_QTY_QUANTITY = 'QTY_QUANTITY * 3' "
                                 "WHERE CD_PARENT = 'TOP' AND NM_COMPONENT = 1"));
        FDB->Exec(QStringLiteral("UPDATE CONFIGURATIONS SET FORMULA_QTY_QUANTITY = 'QTY_QUANTITY * 2' "
                                 "WHERE CD_PARENT = 'SUB' AND NM_COMPONENT = 1"));
        FDB->Exec(QStringLiteral("UPDATE CONFIGURATIONS SET FORMULA_QTY_QUANTITY = 'QTY_QUANTITY' "
                                 "WHERE CD_PARENT IN ('SUB', 'SUB2') AND NM_COMPONENT = 0"));
        ShowTop();
        FView->BtnBOM->click();
        QStringList lines;
        for (const TBOMLine& line : FEditor->BOM().Lines)
            lines << line.Quantity.ToString() + u' ' + line.Code;
        QCOMPARE(lines, (QStringList{"4.0000 BOARD", "6.0000 LEG", "1.0000 BAD"}));
    }

    // The Report button prints the bill of materials through our own template, in the
    // user's language.
    void theReportPrintsTheBillOfMaterialsInBothLanguages() {
        ShowTop();
        QTest::keyClick(FView->TreeViewDeploy, Qt::Key_F8);
        auto* preview = FView->findChild<TReportPreview*>(QStringLiteral("BillOfMaterialsPreview"));
        QVERIFY(preview);
        QCOMPARE(preview->PageCount(), 1);
        preview->close();
        QTemporaryDir folder;
        const struct {
            TLanguageLocation Language;
            QStringList Texts;
        } cases[] = {
            {TLanguageLocation::en_GB,
             {"Bill of materials", "TOP - Item TOP", "Quantity", "Piece", "Amount", "BOARD", "LEG", "Total",
              "1 rows in error"}},
            {TLanguageLocation::es_ES,
             {"Lista de materiales", "TOP - Item TOP", "Cantidad", "Pieza", "Importe", "BOARD", "LEG",
              "Total", "1 filas con errores"}},
        };
        for (const auto& row : cases) {
            std::unique_ptr<TReportEngine> report =
                BillOfMaterialsReport(FEditor->BOM(), QStringLiteral("TOP"), QStringLiteral("Item TOP"),
                                      row.Language, TDisplayFormats(), QDate(2024, 5, 17));
            report->Prepare();
            const QString path = folder.filePath(QStringLiteral("bom.pdf"));
            ExportReport(report->PreparedPages(), TReportExportFormat::Pdf, path);
            const QString text = ReportTest::PdfPageText(path, 1);
            for (const QString& expected : row.Texts)
                QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + text));
            QVERIFY(text.contains(QStringLiteral("17/05/2024")));
        }
        TIntlConfigurations::ChangeLanguage(TLanguageLocation::en_GB);
    }

    // The deploy tree's own header names its columns, so heads and values line up and
    // scroll together; the row buttons stand right after the text; export is always enabled.
    void theTreeHeadsLineUpAndExportIsAlwaysEnabled() {
        ShowTop();
        QVERIFY(!FView->TreeViewDeploy->isHeaderHidden());
        const TConfigurationsTreeModel& tree = FEditor->TreeModel();
        QCOMPARE(tree.headerData(TConfigurationsTreeModel::colText, Qt::Horizontal).toString(),
                 QStringLiteral("Quantity - Code + Description"));
        QCOMPARE(tree.headerData(TConfigurationsTreeModel::colDimX, Qt::Horizontal).toString(),
                 QStringLiteral("DIMENSIONS\nX"));
        QCOMPARE(tree.headerData(TConfigurationsTreeModel::colStation, Qt::Horizontal).toString(),
                 QStringLiteral("Stn"));
        const QHeaderView* header = FView->TreeViewDeploy->header();
        QVERIFY(header->sectionPosition(TConfigurationsTreeModel::colButtons) <
                header->sectionPosition(TConfigurationsTreeModel::colLayout));
        // Export shows the item's values again, in view and in edit mode.
        QVERIFY(FView->BtnExportConfig->isEnabled());
        FView->LabelDS_ITEM->clear();
        QTest::mouseClick(FView->BtnExportConfig, Qt::LeftButton);
        QCOMPARE(FView->LabelDS_ITEM->text(), QStringLiteral("Item TOP"));
        QTest::keyClick(FView->TreeViewDeploy, Qt::Key_F3);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QVERIFY(FView->BtnExportConfig->isEnabled());
        QTest::keyClick(FView->EditFORMULA_CD_COMPONENT, Qt::Key_Escape);
        // The script help lists name the types as scripts know them.
        const QListWidget* initial = FView->ListBoxVariablesINITIAL;
        QStringList types;
        for (int row = 0; row < initial->count(); ++row)
            types << initial->item(row)->data(Qt::UserRole + 1).toString();
        QVERIFY(!types.contains(QStringLiteral("FMTBCD")));
        QCOMPARE(initial->item(0)->data(Qt::UserRole + 1).toString(), QStringLiteral("Currency"));
        QCOMPARE(initial->item(initial->count() / 2)->data(Qt::UserRole + 1).toString(),
                 QStringLiteral("Extended"));
    }

    void theDimensionControlsFollowTheLayoutAndTheKind() {
        ShowTop();
        // BOARD: front, vertical grain.
        QCOMPARE(FView->EditFORMULA_DIM_Y_1->pos(), TDimensionsPanel::SlotX.Position);
        QCOMPARE(FView->EditFORMULA_DIM_Z_1->pos(), TDimensionsPanel::SlotY.Position);
        QCOMPARE(FView->EditFORMULA_DIM_Z_1->property("rotation").toInt(), TDimensionsPanel::SlotY.Angle);
        QCOMPARE(FView->EditFORMULA_DIM_X_1->pos(), TDimensionsPanel::SlotZ.Position);
        QCOMPARE(FView->Control<QLabel>(QStringLiteral("LabelFORMULA_DIM_Y_2"))->pos(),
                 TDimensionsPanel::SlotX.Position);
        QVERIFY(!FView->Control<QLabel>(QStringLiteral("LabelLeft_2"))->isVisibleTo(FView->TabItemDrawing2));
        QVERIFY(FView->Control<QLabel>(QStringLiteral("LabelFront_2"))->isVisibleTo(FView->TabItemDrawing2));
        QVERIFY(FView->LayoutRadios.value(QStringLiteral("F"))->isChecked());
        QVERIFY(FView->RadioButtonVertical_1->isChecked());
        // HOLE has no layout: the controls stay; as an openwork it has no grain and no Y.
        Select(2);
        QCOMPARE(FView->EditFORMULA_DIM_X_1->pos(), TDimensionsPanel::SlotZ.Position);
        QVERIFY(FView->RadioButtonNone_1->isChecked());
        QVERIFY(!FView->RadioButtonHorizontal_1->isChecked() && !FView->RadioButtonVertical_1->isChecked());
        QVERIFY(FView->RadioButtonVertical_1->isHidden());
        QVERIFY(FView->EditFORMULA_DIM_Y_1->isHidden());
        QVERIFY(FView->Control<QWidget>(QStringLiteral("LabelFORMULA_DIM_Y_3"))->isHidden());
        QVERIFY(!FView->EditFORMULA_DIM_X_1->isHidden());
        QVERIFY(!FView->EditFORMULA_DIM_Z_1->isHidden());
        QVERIFY(!FView->LayoutRadios.value(QStringLiteral("L"))->isHidden());
        // A board shows them all again.
        Select(0);
        QVERIFY(!FView->RadioButtonVertical_1->isHidden());
        QVERIFY(!FView->EditFORMULA_DIM_Y_1->isHidden());

        // Choosing None while editing empties layout and orientation together.
        QTest::keyClick(FView->TreeViewDeploy, Qt::Key_F3);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QTest::mouseClick(FView->RadioButtonNone_1, Qt::LeftButton, {},
                          QPoint(6, FView->RadioButtonNone_1->height() / 2));
        QVERIFY(FEditor->EditComponent()->Field(QStringLiteral("LAYOUT")).IsNull());
        QVERIFY(FEditor->EditComponent()->Field(QStringLiteral("ORIENTATION")).IsNull());
        QCOMPARE(FEditor->TreeModel().index(0, TConfigurationsTreeModel::colLayout).data().toString(),
                 QString());
        // Up with the grain horizontal puts X, Y, Z in their own slots.
        QTest::mouseClick(FView->LayoutRadios.value(QStringLiteral("U")), Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(FView->RadioButtonHorizontal_1, Qt::LeftButton, {}, QPoint(6, 6));
        QCOMPARE(FEditor->EditComponent()->Field(QStringLiteral("LAYOUT")).AsString(), QStringLiteral("U"));
        QCOMPARE(FView->EditFORMULA_DIM_X_1->pos(), TDimensionsPanel::SlotX.Position);
        QCOMPARE(FView->EditFORMULA_DIM_Y_1->pos(), TDimensionsPanel::SlotY.Position);
        QCOMPARE(FEditor->TreeModel().index(0, TConfigurationsTreeModel::colLayout).data().toString(),
                 QStringLiteral("H-Up"));
    }

    void theLayoutWizardWritesTheDimensionNames() {
        FDB->Add(QStringLiteral("SYNONYMS"), {{QStringLiteral("FIELD_NAME"), QStringLiteral("DIM_Y")},
                                              {QStringLiteral("SYNONYM_NAME"), QStringLiteral("depth")}});
        ShowTop();
        FView->ImageWizardLayout->setEnabled(true);
        FEditor->OnClick_ImageWizardLayout();
        QCOMPARE(FView->StatusText(), QStringLiteral("Must be in Edit mode"));
        QTest::keyClick(FView->TreeViewDeploy, Qt::Key_F3);
        QTest::mouseClick(FView->LayoutRadios.value(QStringLiteral("L")), Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(FView->RadioButtonHorizontal_1, Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(FView->ImageWizardLayout, Qt::LeftButton);
        const TConfigMemberOrm& edited = *FEditor->EditComponent();
        QCOMPARE(edited.Field(QStringLiteral("FORMULA_DIM_X")).AsString(), QStringLiteral("DEPTH"));
        QCOMPARE(edited.Field(QStringLiteral("FORMULA_DIM_Y")).AsString(), QStringLiteral("DIM_Z"));
        QCOMPARE(edited.Field(QStringLiteral("FORMULA_DIM_Z")).AsString(), QStringLiteral("19"));
        QCOMPARE(FView->EditFORMULA_DIM_X_1->text(), QStringLiteral("DEPTH"));
        QCOMPARE(Label(QStringLiteral("LabelFORMULA_DIM_Z_3")), QStringLiteral("19"));

        // The layout help opens the page of the checked layout and grain.
        TTestXPlatform desktop;
        QTest::mouseClick(FView->ImageHelpLayout, Qt::LeftButton);
        QTest::mouseClick(FView->RadioButtonNone_1, Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(FView->ImageHelpLayout, Qt::LeftButton);
        QCOMPARE(desktop->Opened.size(), 2);
        QVERIFY2(desktop->Opened[0].endsWith(QLatin1String("help_en/layoutlfh.html")),
                 qPrintable(desktop->Opened[0]));
        QVERIFY2(desktop->Opened[1].endsWith(QLatin1String("help_en/layouts.html")),
                 qPrintable(desktop->Opened[1]));
    }

    // The evaluated copy takes the member's place everywhere before the member goes.
    void enterEvaluatesACopyThatReplacesTheRowsMember() {
        ShowTop();
        Select(1);
        TConfigMemberOrm* before = FEditor->ShowComponent();
        QTest::keyClick(FView->TreeViewDeploy, Qt::Key_F3);
        Retype(FView->EditFORMULA_QTY_QUANTITY, QStringLiteral("2 * 3"));
        QTest::keyClick(FView->EditFORMULA_QTY_QUANTITY, Qt::Key_Return);
        const QModelIndex row = FEditor->TreeModel().index(1, 0);
        TConfigMemberOrm* shown = FEditor->ShowComponent();
        QVERIFY(shown != before);
        QCOMPARE(FEditor->TreeModel().Member(row), shown);
        QCOMPARE(FEditor->Item()->Configuration()[1].get(), shown);
        QCOMPARE(FEditor->TreeModel().rowCount(row), 2);
        QCOMPARE(FEditor->TreeModel().Member(FEditor->TreeModel().index(1, 0, row)),
                 shown->Configuration()[1].get());
        QCOMPARE(row.data().toString(), QStringLiteral("6 - SUB - Item SUB"));
        QCOMPARE(FView->focusWidget(), FView->EditFORMULA_QTY_QUANTITY);
        QCOMPARE(FView->Mode(), TMode::fmEdit);

        // A failing formula shows its error on the row; the edit goes on.
        Retype(FView->EditFORMULA_QTY_QUANTITY, QStringLiteral("2 *"));
        QTest::keyClick(FView->EditFORMULA_QTY_QUANTITY, Qt::Key_Return);
        QVERIFY(FEditor->TreeModel()
                    .index(1, 0)
                    .data(TConfigurationsTreeModel::ErrorTextRole)
                    .toString()
                    .startsWith("Formula Error => "));
        // Double click on the formulas area while editing saves.
        QTest::mouseDClick(FView->EditFORMULA_CD_COMPONENT, Qt::LeftButton);
        QCOMPARE(FEditor->Saves, 1);
        QTest::keyClick(FView->EditFORMULA_QTY_QUANTITY, Qt::Key_F9);
        QCOMPARE(FEditor->Saves, 2);
        QTest::keyClick(FView->EditFORMULA_QTY_QUANTITY, Qt::Key_Escape);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(FView->EditFORMULA_QTY_QUANTITY->text(), QStringLiteral("2 *"));
    }

    void aDoubleClickOnASubRowStartsNoEdit() {
        ShowTop();
        const QModelIndex sub = FEditor->TreeModel().index(1, 0);
        FView->TreeViewDeploy->setCurrentIndex(FEditor->TreeModel().index(0, 0, sub));
        QTest::mouseDClick(FView->EditFORMULA_CD_COMPONENT, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmView);
        Select(1);
        QTest::mouseDClick(FView->EditFORMULA_CD_COMPONENT, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QCOMPARE(FView->focusWidget(), FView->EditFORMULA_CD_COMPONENT);
    }

    void aRejectedItemFormulaStoresNothing() {
        TTestDialogs dialogs;
        TTestMessages messages;
        ShowTop();
        dialogs->AnswerText(QStringLiteral("NO_SUCH_NAME * 2"));
        QTest::mouseDClick(FView->EditFORMULA_CALC_PRICE, Qt::LeftButton);
        QCOMPARE(dialogs->Asked, QStringList{"Formula PRICE"});
        QCOMPARE(messages->Asked().size(), size_t(1));
        QVERIFY(!messages->Asked()[0].Text.isEmpty());
        QCOMPARE(FEditor->Item()->Field(QStringLiteral("FORMULA_CALC_PRICE")).AsString(), QString());
        QCOMPARE(StoredFormula(), QString());

        dialogs->AnswerText(QStringLiteral("2 * 3"));
        QTest::mouseDClick(FView->EditFORMULA_CALC_PRICE, Qt::LeftButton);
        QCOMPARE(StoredFormula(), QStringLiteral("2 * 3"));
        QCOMPARE(FView->EditFORMULA_CALC_PRICE->text(), QStringLiteral("2 * 3"));
        QCOMPARE(FEditor->Item()->CALC_PRICE().AsFloat(), 6.0);
        QCOMPARE(FView->LabelCALC_PRICE->text().toDouble(), 6.0);
        // Cancelled: nothing changes.
        QTest::mouseDClick(FView->EditFORMULA_CALC_PRICE, Qt::LeftButton);
        QCOMPARE(StoredFormula(), QStringLiteral("2 * 3"));

        FView->BtnApplyPRICE->click();
        QCOMPARE(FDB->Value(QStringLiteral("SELECT PRICE FROM PRICE_LIST WHERE CD_ITEM = 'TOP'")).toDouble(),
                 6.0);
        QCOMPARE(FEditor->Item()->Field(QStringLiteral("PRICE")).AsFloat(), 6.0);
    }

    void onlyTheItemScreenWithAutoDrawingRereadsTheItem() {
        ShowTop();
        FDB->Exec(QStringLiteral("UPDATE ITEMS SET DS_ITEM = 'Renamed' WHERE CD_ITEM = 'TOP'"));
        FEditor->MessageListener(static_cast<int>(TAppModule::amFamilies),
                                 TControllersManager::MsgRowChanged);
        FEditor->MessageListener(static_cast<int>(TAppModule::amItems), TControllersManager::MsgRowChanged);
        QCOMPARE(FView->LabelDS_ITEM->text(), QStringLiteral("Item TOP"));
        FView->SwitchAutoDrawing->setChecked(true);
        FEditor->MessageListener(static_cast<int>(TAppModule::amFamilies),
                                 TControllersManager::MsgRowChanged);
        QCOMPARE(FView->LabelDS_ITEM->text(), QStringLiteral("Item TOP"));
        FEditor->MessageListener(static_cast<int>(TAppModule::amItems), TControllersManager::MsgRowChanged);
        QCOMPARE(FView->LabelDS_ITEM->text(), QStringLiteral("Renamed"));
        QCOMPARE(FEditor->TreeModel().rowCount(), 4);
    }

    void theScriptHelpListsAndTheScriptTools() {
        const auto names = [](QListWidget* AList) {
            QStringList list;
            for (int row = 0; row < AList->count(); ++row)
                list << AList->item(row)->data(Qt::UserRole).toString();
            return list;
        };
        const QStringList initial = names(FView->ListBoxVariablesINITIAL);
        const QStringList final = names(FView->ListBoxVariablesFINAL);
        QCOMPARE(initial.first(), QStringLiteral("QTY_QUANTITY"));
        QVERIFY(initial.contains(QStringLiteral("CD_COMPONENT")));
        QVERIFY(!initial.contains(QStringLiteral("FORMULA_QTY_QUANTITY")));
        const int half = int(initial.size()) / 2;
        QCOMPARE(initial.at(half), QStringLiteral("PARENT_QTY_QUANTITY"));
        QCOMPARE(FView->ListBoxVariablesINITIAL->item(0)->data(Qt::UserRole + 2).toString(),
                 QStringLiteral("(Upgradable)"));
        QCOMPARE(FView->ListBoxVariablesINITIAL->item(half)->data(Qt::UserRole + 2).toString(),
                 QStringLiteral("(Read Only)"));
        for (const QString& name : initial)
            QVERIFY(!name.startsWith(QLatin1String("function")) &&
                    !name.startsWith(QLatin1String("procedure")));
        QCOMPARE(final.first(), QStringLiteral("function GetDS_COLOR(CD_COLOR :string):string;"));
        QCOMPARE(final.at(1), QStringLiteral("procedure ShowMessage(Value :string);"));
        QCOMPARE(final.at(13), QStringLiteral("function GetEXPLANATION(Index :Integer):String;"));
        QCOMPARE(final.mid(14), initial);

        // The tools act on their own tab's memo through the clipboard; undo takes back the paste.
        ShowTop();
        QTest::keyClick(FView->TreeViewDeploy, Qt::Key_F3);
        const auto tool = [this](const char* AName) {
            return FView->ToolsINITIAL.at(TConfigurationsView::ScriptTools.indexOf(QLatin1String(AName)));
        };
        FView->MemoScriptINITIAL->setPlainText(QStringLiteral("DIM_X := 1;"));
        FView->MemoScriptINITIAL->selectAll();
        tool("BtnCut")->click();
        QCOMPARE(FView->MemoScriptINITIAL->toPlainText(), QString());
        tool("BtnPaste")->click();
        tool("BtnPaste")->click();
        QCOMPARE(FView->MemoScriptINITIAL->toPlainText(), QStringLiteral("DIM_X := 1;DIM_X := 1;"));
        tool("BtnUndo")->click();
        QCOMPARE(FView->MemoScriptINITIAL->toPlainText(), QStringLiteral("DIM_X := 1;"));
        QTest::keyClick(FView->MemoScriptINITIAL, Qt::Key_Escape);

        // Saving a script writes the memo as text.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("script.pas"));
        TTestDialogs dialogs;
        dialogs->AnswerFile(path);
        FView->MemoScriptFINAL->setPlainText(QStringLiteral("begin\n  DIM_X := 3;\nend;"));
        FView->ToolsFINAL.at(TConfigurationsView::ScriptTools.indexOf(QStringLiteral("BtnSaveToFile")))
            ->setEnabled(true);
        FView->ToolsFINAL.at(TConfigurationsView::ScriptTools.indexOf(QStringLiteral("BtnSaveToFile")))
            ->click();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("begin\n  DIM_X := 3;\nend;"));
    }

    void theViewLayoutWithOpacity() {
        TCustomViewLayout empty;
        empty.Opacity = 80;
        FEditor->ApplyViewLayout(empty);
        QCOMPARE(FEditor->Opacity(), 0);
        TCustomViewLayout saved;
        saved.Width = 1240;
        saved.Height = 600;
        saved.Opacity = 35;
        saved.AutoDraw = true;
        FEditor->ApplyViewLayout(saved);
        QCOMPARE(FView->LabelAlpha->text(), QStringLiteral("35%"));
        QVERIFY(FView->SwitchAutoDrawing->isChecked());
        QCOMPARE(FView->height(), 600);
        // A size larger than the screen (kept from another screen, or from a window that
        // could not shrink) is fitted to this one.
        saved.Height = 2400;
        FEditor->ApplyViewLayout(saved);
        QVERIFY(FView->height() > 600);
        QVERIFY(FView->frameGeometry().height() <= FView->screen()->availableGeometry().height());
    }

    // An item without rows after one with rows: nothing of the member shown before stays
    // in the form (its price and cost, its layout and grain, its picture).
    void theMemberFormKeepsNothingOfTheItemShownBefore() {
        FDB->Exec(QStringLiteral("UPDATE CONFIGURATIONS SET FORMULA_PRICE = '6.65', FORMULA_COST = '4.03' "
                                 "WHERE CD_PARENT = 'TOP' AND NM_COMPONENT = 0"));
        FDB->Exec(QStringLiteral("UPDATE ITEMS SET IMG_DRAW_1 = :p WHERE CD_ITEM = 'BOARD'"),
                  {{QStringLiteral("p"), PictureBytes(40, 30, "PNG")}});
        ShowTop();
        QCOMPARE(FView->LabelPRICE->text(), QStringLiteral("6.65"));
        QCOMPARE(FView->LabelCOST->text(), QStringLiteral("4.03"));
        QVERIFY(FView->LayoutRadios.value(QStringLiteral("F"))->isChecked());
        QVERIFY(FView->RadioButtonVertical_1->isChecked());
        QVERIFY(!FView->ImageIMG_DRAW_1->pixmap().isNull());
        QVERIFY(FEditor->ShowConfiguration(*Item(QStringLiteral("EMPTY"))));
        QVERIFY(!FEditor->ShowComponent());
        for (QLabel* label : {FView->LabelPRICE, FView->LabelCOST, FView->LabelDS_COMPONENT})
            QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName() + u' ' + label->text()));
        for (QRadioButton* choice : FView->LayoutRadios)
            QVERIFY2(!choice->isChecked(), qPrintable(choice->objectName()));
        QVERIFY(!FView->RadioButtonHorizontal_1->isChecked() && !FView->RadioButtonVertical_1->isChecked());
        QVERIFY(!FView->Control<QLabel>(QStringLiteral("LabelFront_2"))->isVisibleTo(FView->TabItemDrawing2));
        QCOMPARE(Label(QStringLiteral("LabelFORMULA_DIM_X_2")), QString());
        QVERIFY(FView->ImageIMG_DRAW_1->pixmap().isNull());
        QVERIFY(FView->EditFORMULA_CD_COMPONENT->text().isEmpty());
    }

    // Whatever row is selected, a large picture included, the window keeps within a
    // 1280 by 800 screen: the picture is scaled into its box and the form scrolls.
    void theWindowFitsTheScreenWhateverIsSelected() {
        FDB->Exec(QStringLiteral("UPDATE ITEMS SET IMG_DRAW_1 = :p WHERE CD_ITEM = 'BOARD'"),
                  {{QStringLiteral("p"), PictureBytes(1200, 1000, "PNG")}});
        ShowTop();
        FView->show();
        FView->ExpanderDraw->click();
        for (int row = 0; row < FEditor->TreeModel().rowCount(); ++row) {
            Select(row);
            QVERIFY(FView->ImageIMG_DRAW_1->width() <= TConfigurationsView::PictureSize.width());
            const QString fault = WindowFitFault(*FView, 770);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("row %1: ").arg(row) + fault));
        }
        Select(0);
        const QPixmap shown = FView->ImageIMG_DRAW_1->pixmap();
        QVERIFY(!shown.isNull());
        QVERIFY(shown.width() <= TConfigurationsView::PictureSize.width());
        QVERIFY(shown.height() <= TConfigurationsView::PictureSize.height());
        // The window shrinks to what a lower screen leaves.
        FView->resize(1270, 640);
        QCOMPARE(FView->height(), 640);
    }

    // Each dimension box has its own captions right above it, wherever the layout puts
    // it, and the board it measures is drawn beside the three.
    void eachDimensionBoxStandsUnderItsOwnCaption() {
        ShowTop();
        FView->show();
        const auto check = [this](const char* AWhen) {
            for (int n = 1; n <= 3; ++n)
                for (const QString& axis : {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}) {
                    QWidget* box =
                        n == 1 ? FView->Control<QWidget>(QStringLiteral("EditFORMULA_DIM_%1_1").arg(axis))
                               : FView->Control<QWidget>(
                                     QStringLiteral("LabelFORMULA_DIM_%1_%2").arg(axis).arg(n));
                    auto* caption =
                        FView->Control<QWidget>(QStringLiteral("CaptionDIM_%1_%2").arg(axis).arg(n));
                    QVERIFY(caption);
                    QCOMPARE(caption->parentWidget(), box->parentWidget());
                    QVERIFY(caption->isAncestorOf(
                        FView->Control<QLabel>(QStringLiteral("LabelDIM_A%1_%2").arg(axis).arg(n))));
                    const QString where = QStringLiteral("%1 %2 %3").arg(QLatin1String(AWhen), axis).arg(n);
                    QVERIFY2(caption->x() == box->x(), qPrintable(where));
                    QVERIFY2(caption->geometry().bottom() < box->y() &&
                                 caption->geometry().bottom() >= box->y() - 8,
                             qPrintable(where));
                    QVERIFY2(caption->isHidden() == box->isHidden(), qPrintable(where));
                }
        };
        check("front, vertical");
        Select(2);
        check("openwork");
        QVERIFY(FView->EditFORMULA_DIM_Y_1->isHidden());
        Select(0);
        check("front again");
        // The board: its measured edges are drawn in the highlight colour.
        TDimensionsPanel* panel = FView->DimensionsPanels[0];
        const QImage drawn = panel->grab().toImage();
        const QRect board = TDimensionsPanel::Picture;
        QCOMPARE(drawn.pixelColor(board.left() + 40, board.bottom() - 5),
                 panel->palette().color(QPalette::Highlight));
    }

    // On a screen 1600 pixels wide the deploy tree shows its columns up to the dimensions
    // without scrolling sideways.
    void theDeployTreeShowsItsDimensionsOnAWideScreen() {
        FView->resize(1600, 760);
        FView->show();
        ShowTop();
        QTreeView* tree = FView->TreeViewDeploy;
        const QHeaderView* header = tree->header();
        const int dimZ = TConfigurationsTreeModel::colDimZ;
        QVERIFY2(header->sectionViewportPosition(dimZ) + header->sectionSize(dimZ) <=
                     tree->viewport()->width(),
                 qPrintable(QStringLiteral("%1 + %2 > %3")
                                .arg(header->sectionViewportPosition(dimZ))
                                .arg(header->sectionSize(dimZ))
                                .arg(tree->viewport()->width())));
        // The formulas keep the room their form asks.
        QWidget* formulas = FView->Control<QWidget>(QStringLiteral("LayoutFormulas"));
        QVERIFY2(
            formulas->width() >= formulas->sizeHint().width(),
            qPrintable(QStringLiteral("%1 < %2").arg(formulas->width()).arg(formulas->sizeHint().width())));
        // At the size it opens with, the tree takes nothing from them.
        FView->resize(1270, 760);
        ShowTop();
        QVERIFY(FView->TreeViewDeploy->width() < 480);
    }

    void aControllerThatNeverRanExpandsAndEvaluatesTheItemItself() {
        TConfigurationsController headless(*FSetup);
        auto top = Item(QStringLiteral("TOP"));
        top->Edit();
        top->Field(QStringLiteral("FORMULA_CALC_PRICE")).SetAsString(QStringLiteral("7"));
        top->Post();
        QCOMPARE(headless.LoadConfiguration(*top), QString());
        QCOMPARE(top->Configuration().size(), size_t(4));
        QCOMPARE(top->CALC_PRICE().AsFloat(), 7.0);
        QVERIFY(!headless.ConfigurationsView());
    }

private:
    void Type(const QString& ACode, const QString& AKind) {
        FDB->Add(QStringLiteral("ITEM_TYPES"), {{QStringLiteral("CD_ITEM_TYPE"), ACode},
                                                {QStringLiteral("DS_ITEM_TYPE"), ACode},
                                                {QStringLiteral("CSG_OBJECT"), AKind}});
    }
    void Row(const QString& AParent, int ANumber, const QString& AComponent,
             const QVariantMap& AValues = {}) {
        QVariantMap row{{QStringLiteral("CD_PARENT"), AParent},
                        {QStringLiteral("NM_COMPONENT"), ANumber},
                        {QStringLiteral("FORMULA_CD_COMPONENT"), u'"' + AComponent + u'"'},
                        {QStringLiteral("FORMULA_QTY_QUANTITY"), QStringLiteral("1")},
                        {QStringLiteral("DS_PIECE"), AComponent}};
        row.insert(AValues);
        FDB->Add(QStringLiteral("CONFIGURATIONS"), row);
    }
    std::unique_ptr<TItemOrm> Item(const QString& ACode) {
        return TItemsModel(FDB->DB(), TDisplayFormats(), true).GetCurrent(ACode);
    }
    void ShowTop() { QVERIFY(FEditor->ShowConfiguration(*Item(QStringLiteral("TOP")))); }
    void Select(int ARow) { FView->TreeViewDeploy->setCurrentIndex(FEditor->TreeModel().index(ARow, 0)); }
    QString Label(const QString& AName) const { return FView->Control<QLabel>(AName)->text(); }
    QString StoredFormula() {
        return FDB->Value(QStringLiteral("SELECT FORMULA_CALC_PRICE FROM ITEMS WHERE CD_ITEM = 'TOP'"));
    }

    static void Retype(QLineEdit* AEdit, const QString& AText) {
        AEdit->setFocus();
        QTest::keyClick(AEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(AEdit, AText);
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<ItemsDatabase> FDB;
    QLocale FLocaleBefore;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    TTestConfigurationsController* FEditor = nullptr;
    TConfigurationsView* FView = nullptr;
};

QTEST_MAIN(ConfigurationsEditorTest)
#include "ConfigurationsEditorTest.moc"
