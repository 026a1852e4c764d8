#include "ControllerPropertyGroups.h"
#include "ControllerPropertyTypes.h"
#include "ControllerReporting.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.Setup.h"
#include "ItemsControllers.h"
#include "MastersScreens.h"
#include "MenuItems.h"
#include "PropertiesDatabase.h"
#include "TestServices.h"
#include "ViewPropertyGroups.h"
#include "ViewPropertyTypes.h"

#include <QCheckBox>
#include <QGraphicsEffect>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

void Retype(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    QTest::keyClick(AEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(AEdit, AText);
}

// Clicks the caption of a row as the user does, on the list.
void ClickCaption(TMasterDataController& AController, int ARow, const QString& AButton) {
    QTableView* grid = AController.MasterView()->GridMain;
    auto* button = AController.RowWidget(ARow).findChild<QPushButton*>(AButton);
    QVERIFY(button);
    const QRect rowRect = grid->visualRect(grid->model()->index(ARow, 0));
    const QPoint center = button->mapTo(&AController.RowWidget(ARow), button->rect().center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowRect.topLeft() + center);
}

// Clicks the round mark of a radio button.
void ClickRadio(QRadioButton* ARadio) {
    QTest::mouseClick(ARadio, Qt::LeftButton, {}, QPoint(6, ARadio->height() / 2));
}

// Collects the failures routed to the application-wide handler.
class TCollectedFailures {
public:
    TCollectedFailures() {
        TExceptionGuard::SetHandler([this](const TFailureReport& report) { Messages << report.Message; });
    }
    ~TCollectedFailures() { TExceptionGuard::SetHandler(nullptr); }
    QStringList Messages;
};

QString RowText(TMasterRowWidget& ARow, const QString& AName) {
    auto* label = ARow.findChild<QLabel*>(AName);
    return label ? label->text() : QStringLiteral("<none>");
}

} // namespace

class PropertiesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterItemsControllers();
        FSystem = CreateSystemDatabase();
    }

    void init() {
        FDB = std::make_unique<PropertiesDatabase>();
        FDB->Insert(QStringLiteral("USERS"), {{QStringLiteral("CD_USER"), QStringLiteral("ADMIN")}});
        FSetup = AdminSetup(*FSystem, FDB->NewController());
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    // The main menu's two entries name registered screens, opened by class as the menu does.
    void theMenuEntriesOpenBothScreens() {
        QStringList opened;
        for (const TMenuItemDef& item : WorkingMenuItems()) {
            const QString name = QString::fromLatin1(item.Name);
            if (name != u"MenuItemPropertyTypes" && name != u"MenuItemPropertyGroups") continue;
            const QString screen = QString::fromLatin1(item.Controller);
            QVERIFY(TControllerClass::IsRegistered(screen));
            auto& controller = static_cast<TMasterDataController&>(OpenScreen(*FManager, *FSetup, screen));
            opened << controller.MasterView()->windowTitle();
            controller.MasterView()->close();
        }
        QCOMPARE(opened, (QStringList{"Types of properties", "Property Groups"}));
    }

    // Property types

    void newStartsAsANumericTypeAndTheRadiosSetWhatMayChange() {
        TPropertyTypesController& types = OpenTypes();
        TPropertyTypesView* view = types.PropertyTypesView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Types of properties"));
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(view->RadioNumeric->isChecked());
        QVERIFY(view->CheckALLOW_NULL->isChecked());
        QVERIFY(view->CheckWITH_SIGN->isChecked());
        QCOMPARE(view->EditMAX_LENGTH->text(), QStringLiteral("18"));
        QVERIFY(view->EditMAX_LENGTH->isReadOnly());
        QVERIFY(!view->CheckWITH_SIGN->isEnabled());
        QVERIFY(!view->EditDECIMAL_POSITIONS->isReadOnly());
        QCOMPARE(view->EditCD_PROPERTY_TYPE->maxLength(), 20);
        QCOMPARE(view->EditVALUE_RANGE->maxLength(), 100);

        ClickRadio(view->RadioString);
        QVERIFY(view->RadioString->isChecked());
        QVERIFY(!view->EditMAX_LENGTH->isReadOnly());
        QVERIFY(view->EditDECIMAL_POSITIONS->isReadOnly());
        QVERIFY(view->EditVALUE_MIN->isReadOnly());
        QVERIFY(view->CheckALLOW_NULL->isEnabled());
        ClickRadio(view->RadioBoolean);
        QVERIFY(!view->CheckALLOW_NULL->isEnabled());
        QVERIFY(view->EditVALUE_RANGE->isReadOnly());
        QVERIFY(!view->EditDEFAULT_VALUE->isReadOnly());
        ClickRadio(view->RadioString);

        QTest::keyClicks(view->EditCD_PROPERTY_TYPE, QStringLiteral("FINISH"));
        QTest::keyClicks(view->EditDS_PROPERTY_TYPE, QStringLiteral("Finish of the front"));
        Retype(view->EditMAX_LENGTH, QStringLiteral("30"));
        QTest::keyClick(view->EditMAX_LENGTH, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT DATA_TYPE || WITH_SIGN || ALLOW_NULL || MAX_LENGTH FROM "
                                            "PROPERTY_TYPES")),
                 QStringList{"VNY30"});
        QCOMPARE(RowText(types.RowWidget(0), QStringLiteral("textDATA_TYPE")), QStringLiteral("String"));
        QCOMPARE(RowText(types.RowWidget(0), QStringLiteral("textDS_PROPERTY_TYPE")),
                 QStringLiteral("Finish of the front"));
        view->close();
    }

    void refusalsKeepTheEditOpen() {
        FDB->AddType(QStringLiteral("WIDTH"), QStringLiteral("N"));
        TPropertyTypesController& types = OpenTypes();
        TPropertyTypesView* view = types.PropertyTypesView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        ClickRadio(view->RadioInteger);
        QTest::keyClicks(view->EditCD_PROPERTY_TYPE, QStringLiteral("DOORS"));
        QTest::keyClicks(view->EditDS_PROPERTY_TYPE, QStringLiteral("Doors"));
        QTest::keyClicks(view->EditVALUE_RANGE, QStringLiteral("1,,3"));
        QTest::keyClick(view->EditVALUE_RANGE, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral(" is not a valid Integer value"));
        QCOMPARE(view->Mode(), TMode::fmEdit);

        Retype(view->EditVALUE_RANGE, QStringLiteral("1,2,3"));
        Retype(view->EditCD_PROPERTY_TYPE, QStringLiteral("WIDTH"));
        QTest::keyClick(view->EditVALUE_RANGE, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM PROPERTY_TYPES")), 1);
        QTest::keyClick(view->EditVALUE_RANGE, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY(view->RadioNumeric->isChecked());
        view->close();
    }

    void modifyKeepsWhatItemsUse() {
        FDB->AddType(QStringLiteral("used"), QStringLiteral("I"));
        FDB->AddType(QStringLiteral("member"), QStringLiteral("V"));
        FDB->AddGroup(QStringLiteral("G"));
        FDB->AddMember(QStringLiteral("G"), 1, QStringLiteral("member"));
        FDB->AddFamily(QStringLiteral("F"), QStringLiteral("G"));
        FDB->AddItem(QStringLiteral("I1"), QStringLiteral("F"));
        FDB->AddValue(QStringLiteral("I1"), QStringLiteral("used"), QStringLiteral("4"));
        TPropertyTypesController& types = OpenTypes();
        TPropertyTypesView* view = types.PropertyTypesView();
        view->ShowEditPage();

        // A group member keeps its code too, and is not deleted.
        QVERIFY(types.LocateCode(QStringLiteral("member")));
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(view->EditCD_PROPERTY_TYPE->isReadOnly());
        QTest::keyClick(view->EditDS_PROPERTY_TYPE, Qt::Key_Escape);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code member exists in the table PROPERTIES. Not deletable."));

        QVERIFY(types.LocateCode(QStringLiteral("used")));
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(view->EditCD_PROPERTY_TYPE->isReadOnly());
        for (QRadioButton* radio :
             {view->RadioNumeric, view->RadioInteger, view->RadioString, view->RadioBoolean})
            QVERIFY(!radio->isEnabled());
        QCOMPARE(view->focusWidget(), view->EditDS_PROPERTY_TYPE);
        QTest::keyClick(view->EditDS_PROPERTY_TYPE, Qt::Key_Escape);

        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code used exists in the table ITEM_PROPERTIES. Not deletable."));
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM PROPERTY_TYPES")), 2);
        view->close();
    }

    void changingOnlyTheCaseOfACodeSkipsTheDuplicateCheck() {
        FDB->AddType(QStringLiteral("depth"), QStringLiteral("N"));
        TPropertyTypesController& types = OpenTypes();
        TPropertyTypesView* view = types.PropertyTypesView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        Retype(view->EditCD_PROPERTY_TYPE, QStringLiteral("DEPTH"));
        QTest::keyClick(view->EditCD_PROPERTY_TYPE, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT CD_PROPERTY_TYPE FROM PROPERTY_TYPES")),
                 QStringList{"DEPTH"});
        view->close();
    }

    void theDataTypeCaptionOrdersByTheLetter() {
        const QList<QPair<QString, QString>> rows{{"A", "V"}, {"B", "B"}, {"C", "N"}, {"D", "I"}};
        for (const auto& [code, letter] : rows)
            FDB->AddType(code, letter);
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        TPropertyTypesController& types = OpenTypes();
        ClickCaption(types, 0, QStringLiteral("BtnOrderByDataType"));
        QTRY_COMPARE(types.PropertyTypesView()->StatusText(), QStringLiteral("Ordenado por Tipo de Dato"));
        QStringList shown;
        for (int row = 0; row < types.ListCount(); ++row)
            shown << RowText(types.RowWidget(row), QStringLiteral("textDATA_TYPE"));
        QCOMPARE(shown, (QStringList{"Booleano", "Entero", "Numérico", "Cadena"}));
        QVERIFY(
            types.RowWidget(0).findChild<QGraphicsEffect*>(QStringLiteral("EffectDataType"))->isEnabled());
        types.PropertyTypesView()->close();
    }

    void deletingTheLastRowLeavesTheSearchPageEmpty() {
        FDB->AddType(QStringLiteral("ONLY"));
        TPropertyTypesController& types = OpenTypes();
        TPropertyTypesView* view = types.PropertyTypesView();
        view->ShowEditPage();
        const TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(types.ListCount(), 0);
        QCOMPARE(view->Pages->currentWidget(), view->SearchPage);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM PROPERTY_TYPES")), 0);
        view->close();
    }

    void theTypesPickerHandsBackTheRecord() {
        FDB->AddType(QStringLiteral("P1"));
        FDB->AddType(QStringLiteral("P2"), QStringLiteral("B"));
        auto caller = std::make_unique<QObject>();
        QStringList chosen;
        const TConfirmSearchEvent hook(caller.get(), [&chosen](TCustomController&, TCustomOrm* ARecord) {
            auto* type = dynamic_cast<TPropertyTypeOrm*>(ARecord);
            chosen << (type ? type->FCD_PROPERTY_TYPE->AsString() + type->FDATA_TYPE->AsString() : QString());
        });
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TPropertyTypesController")), hook,
            QStringLiteral("CD_PROPERTY_TYPE"), QStringLiteral("P2"), {}, *FSetup, false);
        auto& types = static_cast<TPropertyTypesController&>(FManager->Controllers(index));
        TMasterDataView* view = types.MasterView();
        QTest::keyClick(view->GridMain, Qt::Key_Return);
        QCOMPARE(chosen, QStringList{"P2B"});
        caller.reset();
        QTest::mouseClick(view->BtnConfirm, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("The linked window no longer exists."));
        QVERIFY(view->BtnConfirm->isHidden());
        view->close();
    }

    void bothScreensTakeTheNewLanguage() {
        FDB->AddType(QStringLiteral("T1"), QStringLiteral("I"));
        FDB->AddGroup(QStringLiteral("G1"));
        TPropertyTypesView* types = OpenTypes().PropertyTypesView();
        TPropertyGroupsController& groups = OpenGroups();
        TPropertyGroupsView* view = groups.PropertyGroupsView();
        QCOMPARE(view->BtnSynchronize->text(), QStringLiteral("Synchronize Items"));
        FSetup->SetLanguage(TLanguageLocation::es_MX);
        FManager->BroadcastMessage(0, 2);
        QCOMPARE(types->windowTitle(), QStringLiteral("Tipos de Propiedad"));
        QCOMPARE(types->GroupDataType->title(), QStringLiteral("Tipo de Dato"));
        QCOMPARE(types->RadioNumeric->text(), QStringLiteral("Numérico"));
        QCOMPARE(types->CheckWITH_SIGN->text(), QStringLiteral("Con Signo"));
        QCOMPARE(OpenTypes().RowWidget(0).findChild<QLabel*>(QStringLiteral("textDATA_TYPE"))->text(),
                 QStringLiteral("Entero"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Grupos de Propiedades"));
        QCOMPARE(view->LabelCode->text(), QStringLiteral("Código"));
        QCOMPARE(view->BtnSynchronize->text(), QStringLiteral("Sincronizar Artículos"));
        QCOMPARE(view->LabelProperties->text(), QStringLiteral("Properties"));
        QCOMPARE(view->LabelHeaderDescription->text(), QStringLiteral("Description"));
        QCOMPARE(groups.ListCount(), 1);
        types->close();
        view->close();
    }

    // Property groups

    void theMemberListFollowsTheShownGroup() {
        AddTwoGroups();
        TPropertyGroupsController& groups = OpenGroups();
        TPropertyGroupsView* view = groups.PropertyGroupsView();
        QCOMPARE(groups.ShowItem()->Field(QStringLiteral("CD_PROPERTY_GROUP")).AsString(),
                 QStringLiteral("G1"));
        QCOMPARE(groups.MemberCount(), 2);
        QCOMPARE(RowText(groups.MemberRowWidget(1), QStringLiteral("textCD_PROPERTY_TYPE")),
                 QStringLiteral("B"));
        QCOMPARE(RowText(groups.MemberRowWidget(1), QStringLiteral("textDS_PROPERTY_TYPE")),
                 QStringLiteral("TYPE B"));
        view->ShowEditPage();
        QTest::mouseClick(view->BtnNext, Qt::LeftButton);
        QCOMPARE(groups.MemberCount(), 1);
        QCOMPARE(groups.Member(0).FCD_PROPERTY_TYPE->AsString(), QStringLiteral("C"));

        ClickCaption(groups, 0, QStringLiteral("BtnOrderByDescription"));
        QTRY_COMPARE(view->StatusText(), QStringLiteral("Order by Description"));
        QCOMPARE(groups.ShowItem()->Field(QStringLiteral("CD_PROPERTY_GROUP")).AsString(),
                 QStringLiteral("G2"));
        QCOMPARE(groups.MemberCount(), 1);
        for (int row = 0; row < groups.ListCount(); ++row) {
            QVERIFY(groups.RowWidget(row)
                        .findChild<QGraphicsEffect*>(QStringLiteral("EffectDescription"))
                        ->isEnabled());
            QVERIFY(!groups.RowWidget(row)
                         .findChild<QGraphicsEffect*>(QStringLiteral("EffectCode"))
                         ->isEnabled());
        }
        view->close();
    }

    void membersComeFromTheTypesPicker() {
        AddTwoGroups();
        TPropertyGroupsController& groups = OpenGroups();
        TPropertyGroupsView* view = groups.PropertyGroupsView();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnInclude, Qt::LeftButton);
        const int pickerIndex = FManager->Search(QStringLiteral("TPropertyTypesController"));
        QVERIFY(pickerIndex >= 0);
        auto& picker = static_cast<TPropertyTypesController&>(FManager->Controllers(pickerIndex));
        QVERIFY(!picker.MasterView()->BtnConfirm->isHidden());

        QVERIFY(picker.LocateCode(QStringLiteral("C")));
        QTest::mouseClick(picker.MasterView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(groups.MemberCount(), 3);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT NM_PROPERTY || CD_PROPERTY_TYPE FROM PROPERTIES WHERE "
                                            "CD_PROPERTY_GROUP = 'G1' ORDER BY NM_PROPERTY")),
                 (QStringList{"1A", "2B", "3C"}));

        QTest::mouseClick(picker.MasterView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Only Allowed one type per group"));
        QCOMPARE(groups.MemberCount(), 3);

        // While the group is edited a choice does nothing.
        view->ShowMessage(QString());
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(picker.LocateCode(QStringLiteral("A")));
        QTest::mouseClick(picker.MasterView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QString());
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM PROPERTIES WHERE CD_PROPERTY_GROUP = 'G1'")),
                 3);
        QTest::keyClick(view->EditDS_PROPERTY_GROUP, Qt::Key_Escape);

        view->close();
        FlushDeletes();
        QTest::mouseClick(picker.MasterView()->BtnConfirm, Qt::LeftButton);
        QCOMPARE(picker.MasterView()->StatusText(), QStringLiteral("The linked window no longer exists."));
        picker.MasterView()->close();
    }

    void excludingNeedsASelectionAndNoConfirmation() {
        AddTwoGroups();
        FDB->AddFamily(QStringLiteral("F"), QStringLiteral("G1"));
        FDB->AddItem(QStringLiteral("I1"), QStringLiteral("F"));
        FDB->AddValue(QStringLiteral("I1"), QStringLiteral("A"), QStringLiteral("v"));
        TPropertyGroupsController& groups = OpenGroups();
        TPropertyGroupsView* view = groups.PropertyGroupsView();
        view->ShowEditPage();
        QTest::mouseClick(view->BtnExclude, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Select a Property"));
        QCOMPARE(groups.MemberCount(), 2);

        view->TreeProperties->setCurrentIndex(view->TreeProperties->model()->index(0, 0));
        QTest::mouseClick(view->BtnExclude, Qt::LeftButton);
        QCOMPARE(groups.MemberCount(), 1);
        QCOMPARE(groups.Member(0).FCD_PROPERTY_TYPE->AsString(), QStringLiteral("B"));
        QCOMPARE(FDB->Values(), QStringList{"I1:A=v"});

        QTest::mouseClick(view->BtnSynchronize, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Still not implemented"));
        QCOMPARE(FDB->Values(), QStringList{"I1:A=v"});
        view->close();
    }

    void newEmptiesTheMembersAndCloneKeepsThemUntilAccept() {
        AddTwoGroups();
        TPropertyGroupsController& groups = OpenGroups();
        TPropertyGroupsView* view = groups.PropertyGroupsView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnNew, Qt::Key_F4);
        QCOMPARE(groups.MemberCount(), 0);
        QTest::keyClick(view->EditCD_PROPERTY_GROUP, Qt::Key_Escape);
        QCOMPARE(groups.MemberCount(), 2);

        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->EditCD_PROPERTY_GROUP->text(), QString());
        QCOMPARE(groups.MemberCount(), 2);
        QTest::keyClicks(view->EditCD_PROPERTY_GROUP, QStringLiteral("G3"));
        QTest::keyClick(view->EditCD_PROPERTY_GROUP, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(groups.ShowItem()->Field(QStringLiteral("CD_PROPERTY_GROUP")).AsString(),
                 QStringLiteral("G3"));
        QCOMPARE(groups.MemberCount(), 0);
        QCOMPARE(FDB->Column(QStringLiteral("SELECT DS_PROPERTY_GROUP FROM PROPERTY_GROUPS WHERE "
                                            "CD_PROPERTY_GROUP = 'G3'")),
                 QStringList{"First"});
        view->close();
    }

    void aGroupInUseIsKept() {
        AddTwoGroups();
        FDB->AddGroup(QStringLiteral("G3"), QStringLiteral("Third"));
        FDB->AddFamily(QStringLiteral("F"), QStringLiteral("G3"));
        TPropertyGroupsController& groups = OpenGroups();
        TPropertyGroupsView* view = groups.PropertyGroupsView();
        view->ShowEditPage();
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code G1 exists in the table PROPERTIES. Not deletable."));
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(view->EditCD_PROPERTY_GROUP->isReadOnly());
        QTest::keyClick(view->EditDS_PROPERTY_GROUP, Qt::Key_Escape);

        // No members, but a family names it: it keeps its code and is not deleted either.
        QVERIFY(groups.LocateCode(QStringLiteral("G3")));
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QVERIFY(view->EditCD_PROPERTY_GROUP->isReadOnly());
        QTest::keyClick(view->EditDS_PROPERTY_GROUP, Qt::Key_Escape);
        const TTestMessages messages;
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code G3 exists in the table FAMILIES. Not deletable."));
        QVERIFY(messages->Asked().empty());
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM PROPERTY_GROUPS")), 3);
        view->close();
    }

    void theGroupsPickerHandsBackTheGroup() {
        AddTwoGroups();
        auto caller = std::make_unique<QObject>();
        QStringList chosen;
        const TConfirmSearchEvent hook(caller.get(), [&chosen](TCustomController&, TCustomOrm* ARecord) {
            auto* group = dynamic_cast<TPropertyGroupOrm*>(ARecord);
            chosen << (group ? group->FCD_PROPERTY_GROUP->AsString() : QString());
        });
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TPropertyGroupsController")), hook,
            QStringLiteral("CD_PROPERTY_GROUP"), QStringLiteral("G2"), {}, *FSetup, false);
        auto& groups = static_cast<TPropertyGroupsController&>(FManager->Controllers(index));
        QCOMPARE(groups.MemberCount(), 1);
        QTest::keyClick(groups.MasterView()->GridMain, Qt::Key_Return);
        QCOMPARE(chosen, QStringList{"G2"});
        caller.reset();
        QTest::keyClick(groups.MasterView()->GridMain, Qt::Key_Return);
        QCOMPARE(groups.MasterView()->StatusText(), QStringLiteral("The linked window no longer exists."));
        groups.MasterView()->close();
    }

    void theGroupsReportsOfferGroupsAndMembers() {
        AddTwoGroups();
        TPropertyGroupsController& groups = OpenGroups();
        TPropertyGroupsView* view = groups.PropertyGroupsView();
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_PROPERTY_GROUP, Qt::Key_F8);
        QVERIFY(groups.ReportList());
        QStringList rows;
        for (const auto& link : groups.Model().ReportDataSets()) {
            int count = 0;
            for (link->DataSet->Open(); !link->DataSet->Eof(); link->DataSet->Next())
                ++count;
            rows << QString::number(count);
        }
        QCOMPARE(rows, (QStringList{"2", "2"})); // both groups, and the shown group's two members
        groups.ReportList()->CloseViewList();
        FlushDeletes();
        QTRY_VERIFY(view->Pages->isEnabled());
        view->close();
    }

private:
    void AddTwoGroups() {
        for (const char* type : {"A", "B", "C", "D"})
            FDB->AddType(QString::fromLatin1(type));
        FDB->AddGroup(QStringLiteral("G1"), QStringLiteral("First"));
        FDB->AddGroup(QStringLiteral("G2"), QStringLiteral("Another"));
        FDB->AddMember(QStringLiteral("G1"), 1, QStringLiteral("A"));
        FDB->AddMember(QStringLiteral("G1"), 2, QStringLiteral("B"));
        FDB->AddMember(QStringLiteral("G2"), 1, QStringLiteral("C"));
    }

    TPropertyTypesController& OpenTypes() {
        return static_cast<TPropertyTypesController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TPropertyTypesController")));
    }
    TPropertyGroupsController& OpenGroups() {
        return static_cast<TPropertyGroupsController&>(
            OpenScreen(*FManager, *FSetup, QStringLiteral("TPropertyGroupsController")));
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<PropertiesDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(PropertiesScreenTest)
#include "PropertiesScreenTest.moc"
