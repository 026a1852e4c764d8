// The editor's hold on the 3D viewer through the controllers manager, a drawing handed to
// the recording viewer that way, and the first drawing picture of the selected row's item.
#include "ConfigEditBracket.h"
#include "ConfigurationDrawing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "ItemsDatabase.h"
#include "ModelItems.h"
#include "ORMParamsMnf.h"
#include "OpenSCADViewerLink.h"
#include "RecordingOpenSCADViewer.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QtTest>

namespace {

QString S(const char* text) {
    return QString::fromUtf8(text);
}

QByteArray Png(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class ConfigurationViewerLinkTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first, before any viewer is registered in this program.
    void withoutARegisteredViewerNothingCanBeDrawn() {
        QVERIFY(!TOpenSCADViewerLink::Available());
        TOpenSCADViewerLink link;
        QVERIFY(!link.Viewer());
        TSetup setup;
        TControllersManager manager;
        QVERIFY_THROWS_EXCEPTION(Exception, link.Open(manager, setup));
        QCOMPARE(manager.Count(), 0);
        // The commands that need a viewer do nothing.
        QCOMPARE(link.StepOpacity(true, false), std::nullopt);
        QVERIFY(!link.ToggleExpandParts());
        QVERIFY(!link.ToggleShowAllDetails());
    }

    void theViewerIsOpenedOnceAndForgottenWhenItCloses() {
        TRecordingOpenSCADViewer::Register();
        QVERIFY(TOpenSCADViewerLink::Available());
        TSetup setup;
        TControllersManager manager;
        TOpenSCADViewerLink link;
        TOpenSCADViewer& first = link.Open(manager, setup);
        QCOMPARE(link.Viewer(), &first);
        QCOMPARE(&link.Open(manager, setup), &first);
        QCOMPARE(manager.Count(), 1);
        TOpenSCADViewer& forced = link.Open(manager, setup, true);
        QVERIFY(&forced != &first);
        QCOMPARE(manager.Count(), 2);

        manager.FreeController(dynamic_cast<TCustomController*>(&forced));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!link.Viewer());
        QCOMPARE(&link.Open(manager, setup), &first);
    }

    void aDrawingThroughTheManagerReachesTheViewerWithTheTabsDrawing() {
        TRecordingOpenSCADViewer::Register();
        ItemsDatabase database;
        database.AddItem(S("TABLE"), {{S("CD_COLOR"), S("WHT")}});
        database.AddItem(S("LEG"), {{S("CD_COLOR"), S("BLK")}});
        TConfigurationsModel model(database.DB(), TDisplayFormats(), true);
        TConfigurationDeploy deploy(model);
        const auto item = TItemsModel(database.DB(), TDisplayFormats(), true).GetCurrent(S("TABLE"));
        TConfigMemberOrm::TMembers members;
        members.push_back(std::make_unique<TConfigMemberOrm>(TDisplayFormats()));
        model.SetDefaultValues(*members.back());
        members.back()->Edit();
        members.back()->Field(S("CD_COMPONENT")).SetAsString(S("LEG"));
        members.back()->Field(S("FORMULA_CD_COLOR")).Clear();
        PostAllowingMissingValues(*members.back());
        TParamsMnfOrm parameters{TDisplayFormats()};
        parameters.New();
        parameters.Field(S("SHOW_SELECTED_ONE")).SetAsString(S("N"));
        PostAllowingMissingValues(parameters);

        TSetup setup;
        TControllersManager manager;
        TOpenSCADViewerLink link;
        const auto draw = [&](int tab) {
            QVERIFY(link.Draw(manager, setup, deploy,
                              TDrawRequest{*item, members, parameters, tab, true, false}));
        };
        draw(2);
        auto* viewer = dynamic_cast<TRecordingOpenSCADViewer*>(link.Viewer());
        QVERIFY(viewer);
        QCOMPARE(viewer->Calls, (QStringList{"SetForceNewOpenSCAD N", "OptionsConfigTop", "ShowDraw"}));
        viewer->Calls.clear();
        draw(2);
        QCOMPARE(viewer->Calls.first(), S("SetWhichDrawing 3"));
        QCOMPARE(viewer->Draws(), 2);
        QCOMPARE(manager.Count(), 1);
        const TComponentOrm& leg = *viewer->Drawn()->Composition().at(0);
        QCOMPARE(leg.Field(S("CD_COLOR")).AsString(), S("BLK"));
    }

    void theDrawingPanelsCommandsReachTheViewer() {
        TRecordingOpenSCADViewer::Register();
        TSetup setup;
        TControllersManager manager;
        TOpenSCADViewerLink link;
        // View-all and reset view open the viewer themselves.
        link.SendWindowSize(manager, setup);
        link.SendResetView(manager, setup);
        auto* viewer = dynamic_cast<TRecordingOpenSCADViewer*>(link.Viewer());
        QVERIFY(viewer);
        QCOMPARE(viewer->Calls, (QStringList{"SendWindowSizeCommand", "BringToFront"}));
        QTRY_COMPARE(viewer->Calls.size(), 3);
        QCOMPARE(viewer->Calls.last(), S("SendResetViewCommand"));

        viewer->SetOpacity(37);
        QCOMPARE(link.StepOpacity(false, false), std::optional<int>(30));
        QCOMPARE(link.StepOpacity(true, true), std::optional<int>(31));
        QCOMPARE(viewer->Opacity(), 31);
        QVERIFY(link.ToggleExpandParts());
        QVERIFY(viewer->ExpandParts());
        QVERIFY(link.ToggleShowAllDetails());
        QVERIFY(link.ToggleShowAllDetails());
        QVERIFY(!viewer->ShowAllDetails());
    }

    void theFirstDrawingPictureFollowsTheItem() {
        ItemsDatabase database;
        for (const char* code : {"PICTURE", "NONE", "CORRUPT"})
            database.AddItem(S(code));
        database.Exec(S("UPDATE ITEMS SET IMG_DRAW_1 = :img WHERE CD_ITEM = 'PICTURE'"),
                      {{S("img"), Png(6, 4)}});
        database.Exec(S("UPDATE ITEMS SET IMG_DRAW_1 = :img WHERE CD_ITEM = 'CORRUPT'"),
                      {{S("img"), QByteArray("\x89PNG not really", 15)}});
        TConfigurationsModel model(database.DB(), TDisplayFormats(), true);
        QLabel image;
        QVERIFY(ShowImgDraw1(model, S("PICTURE"), image));
        QCOMPARE(image.pixmap().size(), QSize(6, 4));
        for (const char* code : {"NONE", "CORRUPT", "NOITEM"}) {
            QVERIFY(ShowImgDraw1(model, S("PICTURE"), image));
            QVERIFY2(!ShowImgDraw1(model, S(code), image), code);
            QVERIFY2(image.pixmap().isNull(), code);
        }
    }
};

} // namespace

QTEST_MAIN(ConfigurationViewerLinkTest)
#include "ConfigurationViewerLinkTest.moc"
