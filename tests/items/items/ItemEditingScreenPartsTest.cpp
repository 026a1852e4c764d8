// The parts the item screen plugs in, driven as a user does: the properties tree with
// its three editors and checks, and the drawing commands with their dialogs and a test
// drawing service registered by class name.

#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomController.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "DrawingControllerDouble.h"
#include "IntlItems.h"
#include "ItemDrawingCommands.h"
#include "ItemDrawingPanel.h"
#include "ItemEditingSupport.h"
#include "ModelItemProperties.h"
#include "RetypeText.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewItemProperties.h"

#include "Corvelan.OwnMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

// The configuration editor as the registry makes it: keeps what it was shown.
class TTestConfigurationEditor : public TCustomController, public TItemConfigurationEditor {
public:
    explicit TTestConfigurationEditor(TSetup& ASetup) : TCustomController(ASetup) {}
    void BringToFront() override {}
    bool ShowConfiguration(TItemOrm& AItem) override {
        Shown << AItem.Field(QStringLiteral("CD_ITEM")).AsString();
        return !Busy;
    }
    void DeleteConfiguration() override {
        if (FHook) FHook();
    }
    void SetOnDeletedConfiguration(std::function<void()> AHook) override { FHook = std::move(AHook); }

    static inline QStringList Shown;
    static inline bool Busy = false;

private:
    std::function<void()> FHook;
};

class ItemEditingScreenPartsTest : public QObject {
    Q_OBJECT

private:
    template <class TEditor> static TEditor* Editor(TItemPropertiesTree& ATree, const QString& AType) {
        for (int row = 0; row < ATree.topLevelItemCount(); ++row)
            if (ATree.topLevelItem(row)->text(0) == AType) {
                auto* editor = ATree.Style(row)->findChild<TEditor*>();
                return editor && editor->isVisible() ? editor : nullptr;
            }
        return nullptr;
    }

private slots:
    void initTestCase() {
        TIntlItems::ChangeLanguage(TLanguageLocation::en_GB);
        TIntlCommon texts(TLanguageLocation::en_GB);
        SetDisplayLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    }
    void cleanupTestCase() { SetDisplayLocale(QLocale::c()); }

    void anotherItemsPropertiesTakeTheRowsShownBefore() {
        ItemsDatabase database;
        AddPropertyType(database, QStringLiteral("GLASS"), QStringLiteral("B"));
        AddPropertyType(database, QStringLiteral("WIDTH"), QStringLiteral("N"));
        AddPropertyType(database, QStringLiteral("WOOD"), QStringLiteral("V"),
                        {{QStringLiteral("VALUE_RANGE"), QStringLiteral("OAK, PINE, ASH")}});
        const std::tuple<const char*, const char*, const char*> values[] = {{"TAB01", "GLASS", "Y"},
                                                                            {"TAB01", "WIDTH", "20"},
                                                                            {"TAB02", "GLASS", ""},
                                                                            {"CHA01", "WIDTH", "7"},
                                                                            {"CHA01", "WOOD", "OAK"}};
        for (const char* item : {"TAB01", "TAB02", "CHA01"})
            database.AddItem(QLatin1String(item));
        for (const auto& [item, type, value] : values)
            database.AddPropertyValue(QLatin1String(item), QLatin1String(type), QLatin1String(value));
        TItemsModel model(database.DB(), TDisplayFormats(), true);
        std::map<QString, TItemProperties> items;
        for (const char* item : {"TAB01", "TAB02", "CHA01"})
            items[QLatin1String(item)].Load(model, QLatin1String(item));
        TItemPropertiesTree tree;
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        const auto editors = [&tree] {
            QStringList names;
            for (int row = 0; row < tree.topLevelItemCount(); ++row)
                for (QWidget* editor : tree.Style(row)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    names << tree.topLevelItem(row)->text(0) + u'=' + editor->objectName();
            return names;
        };

        tree.Show(items[QStringLiteral("TAB01")]);
        QVERIFY(Editor<QCheckBox>(tree, QStringLiteral("GLASS"))->isChecked());
        // The check box of the row shows the next item's empty value.
        tree.Show(items[QStringLiteral("TAB02")]);
        QCOMPARE(tree.topLevelItemCount(), 1);
        QVERIFY(!Editor<QCheckBox>(tree, QStringLiteral("GLASS"))->isChecked());
        // Rows whose property is of another kind get that kind's editor, one per row.
        tree.Show(items[QStringLiteral("CHA01")]);
        QCOMPARE(editors(), (QStringList{"WIDTH=EditPROPERTY_VALUE", "WOOD=ComboBoxPROPERTY_VALUE"}));
        QCOMPARE(tree.topLevelItem(1)->text(1), QStringLiteral("Type WOOD"));
        QCOMPARE(Editor<QLineEdit>(tree, QStringLiteral("WIDTH"))->text(), QStringLiteral("7"));
        QComboBox* wood = Editor<QComboBox>(tree, QStringLiteral("WOOD"));
        QCOMPARE(wood->count(), 3);
        QCOMPARE(wood->currentText(), QStringLiteral("OAK"));
        // What is typed goes to the shown item's records only.
        tree.SetEditing(true);
        RetypeText(Editor<QLineEdit>(tree, QStringLiteral("WIDTH")), QStringLiteral("9"));
        TItemProperties& chair = items[QStringLiteral("CHA01")];
        QCOMPARE(chair.At(chair.IndexOf(QStringLiteral("WIDTH"))).FPROPERTY_VALUE->AsString(),
                 QStringLiteral("9"));
        TItemProperties& table = items[QStringLiteral("TAB01")];
        QCOMPARE(table.At(table.IndexOf(QStringLiteral("WIDTH"))).FPROPERTY_VALUE->AsString(),
                 QStringLiteral("20"));
        tree.Show(table);
        QCOMPARE(editors(), (QStringList{"GLASS=CheckBoxPROPERTY_VALUE", "WIDTH=EditPROPERTY_VALUE"}));
        QVERIFY(Editor<QCheckBox>(tree, QStringLiteral("GLASS"))->isEnabled());
        QCOMPARE(Editor<QLineEdit>(tree, QStringLiteral("WIDTH"))->text(), QStringLiteral("20"));
        QVERIFY(!tree.currentItem());
    }

    void propertiesAreTypedCheckedRemovedAndAddedBack() {
        ItemsDatabase database;
        database.AddItem(QStringLiteral("TAB01"));
        AddPropertyType(database, QStringLiteral("WIDTH"), QStringLiteral("N"),
                        {{QStringLiteral("VALUE_MIN"), 10}});
        AddPropertyType(database, QStringLiteral("COUNT"), QStringLiteral("I"));
        AddPropertyType(database, QStringLiteral("FINISH"), QStringLiteral("V"),
                        {{QStringLiteral("ALLOW_NULL"), "N"}});
        AddPropertyType(database, QStringLiteral("GLASS"), QStringLiteral("B"));
        AddPropertyType(database, QStringLiteral("WOOD"), QStringLiteral("V"),
                        {{QStringLiteral("VALUE_RANGE"), QStringLiteral("OAK, PINE, ASH")}});
        const std::pair<const char*, const char*> values[] = {
            {"WIDTH", "20"}, {"COUNT", "3"}, {"FINISH", "matt"}, {"GLASS", "N"}, {"WOOD", "PINE"}};
        for (const auto& [type, value] : values)
            database.AddPropertyValue(QStringLiteral("TAB01"), QLatin1String(type), QLatin1String(value));
        TItemsModel model(database.DB(), TDisplayFormats(), true);
        TItemProperties properties;
        properties.Load(model, QStringLiteral("TAB01"));
        TItemPropertiesTree tree;
        tree.SetItemCode(QStringLiteral("TAB01"));
        QStringList messages;
        connect(&tree, &TItemPropertiesTree::MessageShown, &tree,
                [&](const QString& text) { messages << text; });
        tree.Show(properties);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QCOMPARE(tree.headerItem()->text(2), QStringLiteral("Value"));
        QCOMPARE(tree.topLevelItemCount(), 5);
        QVERIFY(Editor<QCheckBox>(tree, QStringLiteral("GLASS")));
        QVERIFY(!Editor<QCheckBox>(tree, QStringLiteral("GLASS"))->isChecked());
        QCOMPARE(Editor<QComboBox>(tree, QStringLiteral("WOOD"))->currentText(), QStringLiteral("PINE"));
        QCOMPARE(Editor<QLineEdit>(tree, QStringLiteral("WIDTH"))->text(), QStringLiteral("20"));
        QVERIFY(!Editor<QLineEdit>(tree, QStringLiteral("WOOD")));

        // In view mode nothing can be typed; the list still scrolls.
        QVERIFY(tree.isEnabled());
        QVERIFY(!Editor<QCheckBox>(tree, QStringLiteral("GLASS"))->isEnabled());
        QVERIFY(Editor<QLineEdit>(tree, QStringLiteral("WIDTH"))->isReadOnly());

        tree.SetEditing(true);
        const int width = properties.IndexOf(QStringLiteral("WIDTH"));
        // Below the minimum: taken as typed (Accept refuses it); the message waits until the
        // editor is left.
        RetypeText(Editor<QLineEdit>(tree, QStringLiteral("WIDTH")), QStringLiteral("5"));
        QCOMPARE(properties.At(width).FPROPERTY_VALUE->AsString(), QStringLiteral("5"));
        QCOMPARE(tree.LastMessage(), QString());
        QTest::keyClick(Editor<QLineEdit>(tree, QStringLiteral("WIDTH")), Qt::Key_Return);
        QCOMPARE(tree.LastMessage(), QStringLiteral("Value less than min"));
        QCOMPARE(properties.FirstRefusal()->Message, QStringLiteral("WIDTH: Value less than min (10)"));
        QCOMPARE(Editor<QLineEdit>(tree, QStringLiteral("WIDTH"))->text(), QStringLiteral("5"));
        QCOMPARE(properties.At(width).LineState, rsModified);

        const int count = properties.IndexOf(QStringLiteral("COUNT"));
        RetypeText(Editor<QLineEdit>(tree, QStringLiteral("COUNT")), QStringLiteral("abc"));
        QTest::keyClick(Editor<QLineEdit>(tree, QStringLiteral("COUNT")), Qt::Key_Return);
        QCOMPARE(tree.LastMessage(), QStringLiteral("Not valid property value"));
        QCOMPARE(properties.At(count).FPROPERTY_VALUE->AsString(), QStringLiteral("3"));
        QCOMPARE(properties.At(count).LineState, rsUnchanged);

        RetypeText(Editor<QLineEdit>(tree, QStringLiteral("FINISH")), QString());
        QTest::keyClick(Editor<QLineEdit>(tree, QStringLiteral("FINISH")), Qt::Key_Return);
        QCOMPARE(tree.LastMessage(), QStringLiteral("Empty value not allowed for this property."));
        QCOMPARE(properties.At(properties.IndexOf(QStringLiteral("FINISH"))).FPROPERTY_VALUE->AsString(),
                 QStringLiteral("matt"));

        QCheckBox* glass = Editor<QCheckBox>(tree, QStringLiteral("GLASS"));
        glass->setFocus();
        QTest::keyClick(glass, Qt::Key_Space);
        QCOMPARE(properties.At(properties.IndexOf(QStringLiteral("GLASS"))).FPROPERTY_VALUE->AsString(),
                 QStringLiteral("Y"));
        QComboBox* wood = Editor<QComboBox>(tree, QStringLiteral("WOOD"));
        wood->setFocus();
        QTest::keyClick(wood, Qt::Key_Down);
        QCOMPARE(properties.At(properties.IndexOf(QStringLiteral("WOOD"))).FPROPERTY_VALUE->AsString(),
                 QStringLiteral("ASH"));

        // Adding a type the item has is refused; removed, it comes back with its value.
        tree.AddPropertyType(StoredPropertyType(database, QStringLiteral("COUNT")).get());
        QCOMPARE(tree.LastMessage(), QStringLiteral("This property exists previously"));
        QCOMPARE(tree.topLevelItemCount(), 5);
        tree.setCurrentItem(nullptr);
        tree.RemoveSelected();
        QCOMPARE(tree.LastMessage(), QStringLiteral("Select a property first."));
        tree.setCurrentItem(tree.topLevelItem(tree.RowOfRecord(count)));
        tree.RemoveSelected();
        QCOMPARE(tree.topLevelItemCount(), 4);
        QCOMPARE(properties.At(count).LineState, rsDeleted);
        tree.AddPropertyType(StoredPropertyType(database, QStringLiteral("COUNT")).get());
        QCOMPARE(tree.topLevelItemCount(), 5);
        QCOMPARE(Editor<QLineEdit>(tree, QStringLiteral("COUNT"))->text(), QStringLiteral("3"));
        QCOMPARE(properties.At(count).LineState, rsModified);

        tree.Synchronize(database.DB(), TDisplayFormats(), QString());
        QCOMPARE(tree.LastMessage(), QStringLiteral("A family must be assigned"));
        QVERIFY(messages.contains(QStringLiteral("Value less than min")));

        properties.Write(model);
        QCOMPARE(database
                     .Column(QStringLiteral("SELECT CD_PROPERTY_TYPE || '=' || PROPERTY_VALUE FROM "
                                            "ITEM_PROPERTIES ORDER BY CD_PROPERTY_TYPE"))
                     .join(u' '),
                 QStringLiteral("COUNT=3 FINISH=matt GLASS=Y WIDTH=5 WOOD=ASH"));

        // Once editing ends, the editors only show.
        tree.SetEditing(false);
        QVERIFY(Editor<QLineEdit>(tree, QStringLiteral("WIDTH"))->isReadOnly());
    }

    void drawingCommandsUseTheRegisteredServiceAndTheDialogs() {
        ItemsDatabase database;
        database.Add(QStringLiteral("ITEM_TYPES"),
                     {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("SPD")},
                      {QStringLiteral("DS_ITEM_TYPE"), QStringLiteral("Specific")},
                      {QStringLiteral("COLOR_REQUIRED"), QStringLiteral("N")},
                      {QStringLiteral("COLOR_IN_CODE"), QStringLiteral("N")},
                      {QStringLiteral("CSG_OBJECT"), QStringLiteral("04")}});
        database.AddItem(QStringLiteral("TAB01"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("SPD")},
                                                   {QStringLiteral("IMG_DRAW_1"), QByteArray("OLD")}});
        TItemsModel model(database.DB(), TDisplayFormats(), true);
        TSetup setup;
        QWidget form;
        TItemDrawingCommands commands(model, setup, &form);
        auto item = model.GetCurrent(QStringLiteral("TAB01"));
        item->Edit();
        const QString script = QStringLiteral("module ModTAB01(){cube(10);} ModTAB01();");

        // Without a drawing service the commands are off and render nothing.
        QVERIFY(!TItemDrawingCommands::ServiceAvailable());
        TItemDrawingPanel off;
        off.ShowItem(item.get());
        off.SetEditing(true);
        QVERIFY(!off.BtnProduceImage->isEnabled());
        QVERIFY(off.BtnCleanDrawingSD->isEnabled());
        QCOMPARE(commands.ProduceImage(*item, script), QString());
        QCOMPARE(item->Field(QStringLiteral("IMG_DRAW_1")).AsBytes(), QByteArray("OLD"));

        TControllerClass::Register<TTestDrawingController>(TItemDrawing::DrawingServiceClass);
        QVERIFY(TItemDrawingCommands::ServiceAvailable());
        TTestDrawingController::NextFailure = QStringLiteral("Render timed out");
        QCOMPARE(commands.ProduceImageForSave(*item, script), QStringLiteral("Render timed out"));
        QCOMPARE(item->Field(QStringLiteral("IMG_DRAW_1")).AsBytes(), QByteArray("OLD"));
        TTestDrawingController::NextFailure.clear();
        QCOMPARE(commands.ProduceImage(*item, script), QString());
        QCOMPARE(item->Field(QStringLiteral("IMG_DRAW_1")).AsBytes(), TDrawingServiceDouble::Picture);

        QTemporaryDir folder;
        const QString stl = QDir(folder.path()).filePath(QStringLiteral("cube.STL"));
        QFile file(stl);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(BinarySTLCube());
        file.close();
        TTestDialogs dialogs;
        dialogs->AnswerFile(stl);
        QCOMPARE(commands.LoadSTL(*item, QString()), QStringLiteral("A file imported."));
        QCOMPARE(dialogs->Asked, QStringList{QStringLiteral("Import of STL File")});
        QVERIFY(dialogs->Filters.value(0).contains(QStringLiteral("*.stl")));
        QVERIFY(dialogs->Filters.value(0).contains(QStringLiteral("*.STL")));
        QCOMPARE(item->Field(QStringLiteral("SCRIPT_STL")).AsString().count(QStringLiteral("endfacet")), 12);

        // A cancelled dialog changes nothing; a script can't come over a model.
        QCOMPARE(commands.LoadSTL(*item, QString()), QString());
        QString editor = script;
        QCOMPARE(commands.ImportScript(*item, editor), TIntlItems::TextNotAllowedIfHaveSTLGraphic);
        QCOMPARE(editor, script);

        database.AddItem(QStringLiteral("PLAIN"));
        auto plain = model.GetCurrent(QStringLiteral("PLAIN"));
        dialogs->AnswerText(QStringLiteral("ZZZ"));
        QCOMPARE(commands.CopyConfigurationFrom(*plain),
                 QStringLiteral("The Origin Item doesn't exists => ZZZ"));
        dialogs->AnswerText(std::nullopt);
        QCOMPARE(commands.CopyConfigurationFrom(*plain),
                 QStringLiteral("The Origin Item doesn't exists => "));

        // The configuration editor: refused kinds first, then shown, then asked to delete.
        TControllersManager manager;
        QVERIFY(!TItemDrawingCommands::ConfigurationEditorAvailable());
        commands.ShowConfiguration(manager, *plain);
        QCOMPARE(manager.Count(), 0);
        TControllerClass::Register<TTestConfigurationEditor>(TItemDrawing::ConfigurationEditorClass);
        QCOMPARE(commands.CreateConfiguration(manager, *item), TIntlItems::TextItemTypeMustBeNone);
        QVERIFY(TTestConfigurationEditor::Shown.isEmpty());
        QCOMPARE(commands.CreateConfiguration(manager, *plain), QString());
        QCOMPARE(TTestConfigurationEditor::Shown, QStringList{QStringLiteral("PLAIN")});
        QCOMPARE(manager.Count(), 1);
        plain->Edit();
        plain->Field(QStringLiteral("HAS_CONFIGURATION")).SetAsString(QStringLiteral("Y"));
        plain->Post();
        TTestConfigurationEditor::Busy = true;
        commands.DeleteConfiguration(manager, *plain);
        QCOMPARE(plain->Field(QStringLiteral("HAS_CONFIGURATION")).AsString(), QStringLiteral("Y"));
        TTestConfigurationEditor::Busy = false;
        commands.DeleteConfiguration(manager, *plain);
        QCOMPARE(plain->Field(QStringLiteral("HAS_CONFIGURATION")).AsString(), QStringLiteral("N"));
        QCOMPARE(manager.Count(), 1);

        TTestMessages messages;
        commands.SaveDrawing();
        commands.EditDrawing();
        QCOMPARE(messages->Asked().size(), std::size_t(2));
        // No internal name reaches the user.
        QCOMPARE(messages->Asked()[0].Text, TIntlItems::TextSaveDrawingNotAvailable);
        QCOMPARE(messages->Asked()[1].Text, TIntlItems::TextEditDrawingNotAvailable);
    }

    // Runs after the services were registered above.
    void drawingPanelShowsTheButtonsOfTheItemAndRunsThem() {
        ItemsDatabase database;
        database.AddItem(QStringLiteral("CFG"));
        database.AddConfigurationRow(QStringLiteral("CFG"), 1);
        database.AddItem(QStringLiteral("PLAIN"),
                         {{QStringLiteral("IMG_DRAW_1"), QByteArray("photo")},
                          {QStringLiteral("SCRIPT_DRAWING"), QStringLiteral("cube(1);")}});
        TItemsModel model(database.DB(), TDisplayFormats(), true);
        TSetup setup;
        TControllersManager manager;
        TItemDrawingPanel panel;
        TItemDrawingCommands commands(model, setup, &panel);
        auto configured = model.GetCurrent(QStringLiteral("CFG"));
        auto plain = model.GetCurrent(QStringLiteral("PLAIN"));
        TItemOrm* shown = configured.get();
        QStringList messages;
        QString script = QStringLiteral("cube(1);");
        int refreshed = 0;
        panel.Bind(commands, {[&] { return shown; },
                              [&] { return plain.get(); },
                              [&](const QString& AText) { messages << AText; },
                              [&] { ++refreshed; },
                              {},
                              [&] { return script; },
                              [&](const QString& AText) { script = AText; },
                              [] { return QStringLiteral("Images (*.png)"); },
                              &manager});
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        panel.ShowItem(configured.get());
        for (QWidget* button : QList<QWidget*>{panel.BtnShowConfiguration, panel.BtnDeleteConfiguration,
                                               panel.BtnDrawOpenSCAD, panel.BtnGetItemImage[1]})
            QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
        for (QWidget* hidden : QList<QWidget*>{panel.BtnCreateConfiguration, panel.BtnCopyConfigFrom,
                                               panel.BtnLoadSTL, panel.SpecificDrawBar})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));

        QTest::mouseClick(panel.BtnGetItemImage[1], Qt::LeftButton);
        QCOMPARE(database.Value(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE CD_ITEM = 'CFG' AND "
                                               "IMG_DRAW_2 IS NOT NULL")),
                 QStringLiteral("1"));
        QCOMPARE(configured->Field(QStringLiteral("IMG_DRAW_2")).AsBytes(), TDrawingServiceDouble::Picture);
        QCOMPARE(refreshed, 1);
        QTest::mouseClick(panel.BtnClearItemImage[1], Qt::LeftButton);
        QVERIFY(configured->Field(QStringLiteral("IMG_DRAW_2")).IsNull());

        panel.ShowItem(plain.get());
        QVERIFY(panel.BtnCreateConfiguration->isVisible());
        QVERIFY(panel.SpecificDrawBar->isVisible());
        QVERIFY(!panel.BtnShowConfiguration->isVisible());
        QVERIFY(!panel.BtnCleanDrawingSD->isEnabled());
        panel.SetEditing(true);
        QVERIFY(!panel.BtnCopyConfigFrom->isEnabled());
        plain->Edit();
        QTest::mouseClick(panel.BtnCleanDrawingSD, Qt::LeftButton);
        QVERIFY(plain->Field(QStringLiteral("IMG_DRAW_1")).IsNull());
        QVERIFY(plain->Field(QStringLiteral("SCRIPT_DRAWING")).IsNull());
        QVERIFY(script.isEmpty());

        // Saving and editing the drawing are not there yet: disabled, the reason in the tooltip.
        TTestMessages boxes;
        QTest::mouseClick(panel.BtnSaveDrawing, Qt::LeftButton);
        QVERIFY(boxes->Asked().empty());
        for (QPushButton* later : {panel.BtnSaveDrawing, panel.BtnEditDrawing}) {
            QVERIFY(!later->isEnabled());
            QVERIFY(!later->toolTip().isEmpty());
        }
        QVERIFY(messages.isEmpty());
    }
};

} // namespace

QTEST_MAIN(ItemEditingScreenPartsTest)
#include "ItemEditingScreenPartsTest.moc"
