// The profiles screen on a copy of the system database; the real database program
// writes the templates the screen asks for.
#include "ControllerProfilesScreen.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Query.h"
#include "Corvelan.Setup.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "TestTemplates.h"
#include "ViewProfiles.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

const QString Program = QStringLiteral(SHUTTLE_PROGRAM);

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int TreeSize(const QTreeWidget& ATree) {
    int count = 0;
    for (QTreeWidgetItemIterator item(const_cast<QTreeWidget*>(&ATree)); *item; ++item)
        ++count;
    return count;
}

void TypeInto(QLineEdit* AEdit, const QString& AText) {
    AEdit->clear();
    QTest::keyClicks(AEdit, AText);
}

QRect InWindow(const QWidget* AControl) {
    return {AControl->mapTo(AControl->window(), QPoint(0, 0)), AControl->size()};
}

// Seen before: on an earlier row, or further left on the same row.
bool SeenBefore(const QWidget* AFirst, const QWidget* ASecond) {
    const QRect first = InWindow(AFirst);
    const QRect second = InWindow(ASecond);
    const bool sameRow = first.top() <= second.bottom() && second.top() <= first.bottom();
    return sameRow ? first.left() < second.left() : first.top() < second.top();
}

} // namespace

class ProfilesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterAdminControllers();
        FSystem = std::make_unique<SystemCopy>();
        FSystem->DB().ExecuteDirect(
            QStringLiteral("INSERT INTO ENTERPRISES (CD_ENTERPRISE, APPLICATION, DS_ENTERPRISE, "
                           "CLOSED, BLOCKED) VALUES ('ENT_01', 'INVOICING', 'Test', 'N', 'N')"));
    }

    void cleanupTestCase() { FSystem.reset(); }

    void init() {
        FSetup = std::make_unique<TSetup>();
        FSetup->SetApplication(QStringLiteral("ADMINISTRATION"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FSetup->SetProgramFile(QDir(QFileInfo(Program).absolutePath()).filePath(QStringLiteral("Corvelan")));
        FSetup->SetDataDBShuttle(QFileInfo(Program).fileName());
        FSetup->SetDataFolder(FSystem->Folder());
        // The request file goes beside the data folder: never into the shared temporary folder.
        QVERIFY(QFileInfo(FSetup->GetShuttleFileName()).absolutePath() != QDir::tempPath());
        FSetup->SetMainDBController(FSystem->OpenController());
        auto user = std::make_unique<TUserOrm>(TDisplayFormats());
        user->New();
        user->FCD_USER->SetAsString(QStringLiteral("MASTER"));
        FSetup->SetUserLogged(std::move(user));
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
    }

    void opensWithTheProfilesAndTheFirstProfilesOptions() {
        TProfilesView* view = Open();
        QCOMPARE(view->windowTitle(), QStringLiteral("Use Profiles"));
        QCOMPARE(view->GridMain->model()->rowCount(),
                 static_cast<int>(Count("SELECT COUNT(*) FROM PROFILES")));
        QVERIFY(view->GridMain->model()->rowCount() > 0);
        const QString first = view->GridMain->model()->index(0, 0).data().toString();
        QCOMPARE(view->EditCD_PROFILE->text(), first);
        QCOMPARE(TreeSize(*view->TreeViewOptions), static_cast<int>(OptionCount(first)));
        QVERIFY(!view->EditCD_PROFILE->isEnabled());
        QVERIFY(!view->TreeViewOptions->isEnabled());
    }

    void adminTemplateIsWrittenByTheDatabaseProgramAndReloaded() {
        TProfilesView* view = Open();
        StartNew(view, QStringLiteral("CLERK"), QStringLiteral("Clerks"));
        QTest::mouseClick(view->BtnAdminProfileOptions, Qt::LeftButton);
        QVERIFY(OptionCount(QStringLiteral("CLERK")) > 0);
        QCOMPARE(TreeSize(*view->TreeViewOptions), static_cast<int>(OptionCount(QStringLiteral("CLERK"))));
        QCOMPARE(Controller().EditItem()->FPROFILE_TYPE->AsString(), QStringLiteral("ADMIN"));

        // A second template replaces the first: one copy of the options.
        QTest::mouseClick(view->BtnUserProfileOptions, Qt::LeftButton);
        QCOMPARE(TreeSize(*view->TreeViewOptions), static_cast<int>(OptionCount(QStringLiteral("CLERK"))));
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(Text("SELECT PROFILE_TYPE FROM PROFILES WHERE CD_PROFILE = 'CLERK'"),
                 QStringLiteral("USER"));
        QCOMPARE(view->EditCD_PROFILE->text(), QStringLiteral("CLERK"));
        QVERIFY(OptionCount(QStringLiteral("CLERK")) > 0);
    }

    void acceptIsRefusedUntilTheFormIsComplete_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("message");
        QTest::newRow("no code") << ""
                                 << "Somebody"
                                 << "Mandatory field.";
        QTest::newRow("no description") << "NOBODY"
                                        << ""
                                        << "Mandatory field.";
        QTest::newRow("no template") << "NOBODY"
                                     << "Somebody"
                                     << "Options still not assigned!";
    }

    void acceptIsRefusedUntilTheFormIsComplete() {
        QFETCH(QString, code);
        QFETCH(QString, description);
        QFETCH(QString, message);
        TProfilesView* view = Open();
        StartNew(view, code, description);
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(view->StatusText(), message);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(Count("SELECT COUNT(*) FROM PROFILES WHERE CD_PROFILE = 'NOBODY'"), 0);
    }

    void codeOfAnotherProfileIsRefusedBeforeTheTemplateRuns() {
        TProfilesView* view = Open();
        const QString existing = view->GridMain->model()->index(0, 0).data().toString();
        const qint64 options = OptionCount(existing);
        StartNew(view, existing, QStringLiteral("Twin"));
        QTest::mouseClick(view->BtnObserverProfileOptions, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QCOMPARE(OptionCount(existing), options);
    }

    void cancelAfterATemplateLeavesTheStoredOptionsAsTheyWere() {
        TProfilesView* view = Open();
        const QString shown = view->EditCD_PROFILE->text();
        const QStringList before = Options(shown);
        QTest::mouseClick(view->BtnModify, Qt::LeftButton);
        QTest::mouseClick(view->BtnObserverProfileOptions, Qt::LeftButton);
        QVERIFY(Options(shown) != before);
        QTest::mouseClick(view->BtnCancel, Qt::LeftButton);
        QCOMPARE(Options(shown), before);

        StartNew(view, QStringLiteral("GHOST"), QStringLiteral("Never accepted"));
        QTest::mouseClick(view->BtnAdminProfileOptions, Qt::LeftButton);
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(OptionCount(QStringLiteral("GHOST")), 0);
    }

    void modifyKeepsTheCodeOfAProfileWithOptions() {
        TProfilesView* view = Open();
        QTest::keyClick(view->GridMain, Qt::Key_Home);
        view->ShowEditPage();
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!view->EditCD_PROFILE->isEnabled());
        QVERIFY(view->EditDS_PROFILE->isEnabled());
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
    }

    void cloneStoresTheOptionsUnderTheNewCode() {
        TProfilesView* view = Open();
        const QString source = view->EditCD_PROFILE->text();
        const QString firstOption = FirstOptionOf(source);
        view->ShowEditPage();
        QTest::mouseClick(view->ImageClone, Qt::LeftButton);
        QVERIFY(view->EditCD_PROFILE->text().isEmpty());
        TypeInto(view->EditCD_PROFILE, QStringLiteral("COPY"));
        // A right the user changes goes with the copy; the source keeps its own.
        QTreeWidgetItem* first = view->TreeViewOptions->topLevelItem(0);
        const bool enabled = first->checkState(TProfilesView::ColEnabled) == Qt::Checked;
        first->setCheckState(TProfilesView::ColEnabled, enabled ? Qt::Unchecked : Qt::Checked);
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(OptionCount(QStringLiteral("COPY")), OptionCount(source));
        QCOMPARE(EnabledFlag(QStringLiteral("COPY"), firstOption),
                 enabled ? QStringLiteral("N") : QStringLiteral("Y"));
        QCOMPARE(EnabledFlag(source, firstOption), enabled ? QStringLiteral("Y") : QStringLiteral("N"));
    }

    void assignedProfileIsNotDeletable() {
        TTestMessages messages;
        TProfilesView* view = Open();
        const QString code = view->EditCD_PROFILE->text();
        FSystem->DB().ExecuteDirect(
            QStringLiteral("INSERT INTO USER_ENTERPRISES_PROFILES (APPLICATION, CD_USER, "
                           "CD_ENTERPRISE, CD_PROFILE) VALUES ('INVOICING', 'USER', 'ENT_01', '") +
            code + QStringLiteral("')"));
        view->ShowEditPage();
        QTest::keyClick(view, Qt::Key_F2);
        QCOMPARE(messages->Asked().size(), std::size_t(1));
        QCOMPARE(messages->Asked()[0].Text,
                 QStringLiteral("The code %1 exists in the table USER_ENTERPRISES_PROFILES. Not deletable.")
                     .arg(code));
        QCOMPARE(Count("SELECT COUNT(*) FROM PROFILES WHERE CD_PROFILE = '" + code + "'"), 1);
        FSystem->DB().ExecuteDirect(QStringLiteral("DELETE FROM USER_ENTERPRISES_PROFILES"));
    }

    void deleteAsksAndRemovesTheProfileWithItsOptions() {
        TTestMessages messages;
        TProfilesView* view = Open();
        StartNew(view, QStringLiteral("TEMP"), QStringLiteral("Temporary"));
        QTest::mouseClick(view->BtnObserverProfileOptions, Qt::LeftButton);
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(view->EditCD_PROFILE->text(), QStringLiteral("TEMP"));

        messages->Answer(TModalResult::mrCancel);
        QTest::mouseClick(view->BtnDelete, Qt::LeftButton);
        QCOMPARE(Count("SELECT COUNT(*) FROM PROFILES WHERE CD_PROFILE = 'TEMP'"), 1);
        messages->Answer(TModalResult::mrOk);
        QTest::mouseClick(view->BtnDelete, Qt::LeftButton);
        QCOMPARE(messages->Asked().back().Text,
                 QStringLiteral("Really you want to delete the selected element?"));
        QCOMPARE(Count("SELECT COUNT(*) FROM PROFILES WHERE CD_PROFILE = 'TEMP'"), 0);
        QCOMPARE(OptionCount(QStringLiteral("TEMP")), 0);
    }

    void newProfileOutsideTheSearchIsNoted() {
        TProfilesView* view = Open();
        TypeInto(view->EditSearch, QStringLiteral("zzz"));
        QTRY_COMPARE(view->GridMain->model()->rowCount(), 0);
        StartNew(view, QStringLiteral("OUTSIDE"), QStringLiteral("Out of the search"));
        QTest::mouseClick(view->BtnUserProfileOptions, Qt::LeftButton);
        QTest::mouseClick(view->BtnAccept, Qt::LeftButton);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("Note that the new element may not be part of the current search"));
    }

    void languageChangeRetextsTheScreen() {
        TProfilesView* view = Open();
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Perfiles de Usuario"));
        QCOMPARE(view->BtnAccept->text(), QStringLiteral("Acceptar"));
        QCOMPARE(view->BtnAdminProfileOptions->text(), QStringLiteral("Opciones de\"Admin\""));
        QCOMPARE(view->BtnUserProfileOptions->text(), QStringLiteral("Opciones de \"User\""));
    }

    // Re-labelling leaves the user where he was: the chosen profile, the page and
    // what he is typing.
    void languageChangeKeepsThePlaceAndTheEdit() {
        TProfilesView* view = Open();
        const int rows = view->GridMain->model()->rowCount();
        QVERIFY(rows > 1);
        const QString last = view->GridMain->model()->index(rows - 1, 0).data().toString();
        QTest::mouseClick(view->BtnLast, Qt::LeftButton);
        QCOMPARE(view->EditCD_PROFILE->text(), last);
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->GridMain->currentIndex().row(), rows - 1);
        QCOMPARE(view->EditCD_PROFILE->text(), last);

        view->ShowEditPage();
        QTest::mouseClick(view->BtnModify, Qt::LeftButton);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        TypeInto(view->EditDS_PROFILE, QStringLiteral("Typed before the switch"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->BtnAccept->text(), QStringLiteral("Accept"));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(!view->IsSearchPageShown());
        QCOMPARE(view->EditCD_PROFILE->text(), last);
        QCOMPARE(view->EditDS_PROFILE->text(), QStringLiteral("Typed before the switch"));
        QCOMPARE(view->GridMain->currentIndex().row(), rows - 1);
    }

    // Tab goes round every page as it is seen, and only to controls that show.
    void tabWalksEachPageAsItIsSeen() {
        TProfilesView* view = Open();
        QVERIFY(QTest::qWaitForWindowActive(view));
        const auto walk = [view](QWidget* AStart) {
            AStart->setFocus();
            QList<QWidget*> cycle{AStart};
            for (int presses = 0; presses < 60; ++presses) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* focused = QApplication::focusWidget();
                if (focused == AStart) break;
                cycle << focused;
            }
            QVERIFY2(QApplication::focusWidget() == AStart, qPrintable([&cycle] {
                         QStringList names;
                         for (QWidget* control : cycle)
                             names << control->objectName() + u':' +
                                          QString::fromLatin1(control->metaObject()->className());
                         return names.join(u' ');
                     }()));
            for (QWidget* control : cycle) {
                QVERIFY2(control->isVisible() && control->isEnabled(), qPrintable(control->objectName()));
                QVERIFY2(view->rect().contains(InWindow(control)), qPrintable(control->objectName()));
            }
            // One turn: from the first control seen to the last, with a single jump back.
            int jumpsBack = 0;
            for (qsizetype i = 0; i < cycle.size(); ++i)
                if (!SeenBefore(cycle[i], cycle[(i + 1) % cycle.size()])) ++jumpsBack;
            QVERIFY2(jumpsBack == 1, qPrintable(QStringLiteral("%1 jumps back").arg(jumpsBack)));
        };
        walk(view->EditSearch);
        view->ShowEditPage();
        walk(view->BtnGoSearch);
        QTest::mouseClick(view->BtnNew, Qt::LeftButton);
        walk(view->EditCD_PROFILE);
    }

    void aPickerWhoseCallerHasGoneSaysSoInTheProfilesOwnWords() {
        TTestMessages messages;
        auto caller = std::make_unique<QObject>();
        QStringList chosen;
        const TConfirmSearchEvent hook(caller.get(), [&](TCustomController&, TCustomOrm* ARecord) {
            chosen << ARecord->Field(QStringLiteral("CD_PROFILE")).AsString();
        });
        FManager->Instantiate(TControllerClass::Named(QStringLiteral("TProfilesController")), hook, *FSetup,
                              false);
        TProfilesView* view = Controller().ProfilesView();
        QVERIFY(!view->BtnConfirm->isHidden());
        QTest::mouseClick(view->BtnConfirm, Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        QVERIFY(messages->Asked().empty());

        caller.reset();
        QTest::mouseClick(view->BtnConfirm, Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(messages->Asked()[0].Text, QStringLiteral("The linked window no longer exists"));
    }

private:
    TProfilesView* Open() {
        FManager->Instantiate(TControllerClass::Named(QStringLiteral("TProfilesController")), *FSetup, false);
        return Controller().ProfilesView();
    }

    TProfilesScreenController& Controller() const {
        return static_cast<TProfilesScreenController&>(FManager->Controllers(0));
    }

    void StartNew(TProfilesView* AView, const QString& ACode, const QString& ADescription) {
        AView->ShowEditPage();
        QTest::mouseClick(AView->BtnNew, Qt::LeftButton);
        TypeInto(AView->EditCD_PROFILE, ACode);
        TypeInto(AView->EditDS_PROFILE, ADescription);
    }

    qint64 Count(const QString& ASql) const {
        auto query = FSystem->DB().GetQuery({ASql});
        query->Open();
        return query->Value(0).toLongLong();
    }
    qint64 Count(const char* ASql) const { return Count(QString::fromLatin1(ASql)); }

    QString Text(const char* ASql) const {
        auto query = FSystem->DB().GetQuery({QString::fromLatin1(ASql)});
        query->Open();
        return query->Eof() ? QString() : query->Value(0).toString().trimmed();
    }

    QString FirstOptionOf(const QString& ACode) const {
        return Options(ACode, QStringLiteral("CD_PARENT = 'B13599C21516' AND DISPOSITION = 1"))
            .value(0)
            .section(u';', 1, 1);
    }

    QString EnabledFlag(const QString& ACode, const QString& AOption) const {
        return Options(ACode, QStringLiteral("CD_OPTION = '") + AOption + u'\'').value(0).section(u';', 3, 3);
    }

    qint64 OptionCount(const QString& ACode) const {
        return Count(QStringLiteral("SELECT COUNT(*) FROM OPTIONS WHERE CD_PROFILE = '") + ACode + u'\'');
    }

    // Every option of the profile with its rights, in a stable order.
    QStringList Options(const QString& ACode, const QString& ACondition = QStringLiteral("1 = 1")) const {
        auto query = FSystem->DB().GetQuery(
            {QStringLiteral("SELECT CD_PARENT, CD_OPTION, DISPOSITION, IS_ENABLED, "
                            "IS_VISIBLE FROM OPTIONS WHERE CD_PROFILE = :prmCD_PROFILE AND ") +
             ACondition + QStringLiteral(" ORDER BY CD_PARENT, CD_OPTION")});
        query->SetParam(QStringLiteral("prmCD_PROFILE"), ACode);
        QStringList rows;
        for (query->Open(); !query->Eof(); query->Next())
            rows << QStringList{query->Value(0).toString(), query->Value(1).toString(),
                                query->Value(2).toString(), query->Value(3).toString(),
                                query->Value(4).toString()}
                        .join(u';');
        return rows;
    }

    std::unique_ptr<SystemCopy> FSystem;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(ProfilesScreenTest)
#include "ProfilesScreenTest.moc"
