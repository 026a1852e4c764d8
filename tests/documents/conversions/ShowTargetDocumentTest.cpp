// The target-document window on an enterprise copy; the document screens it opens are
// stubs registered under their class names.
#include "ControllerShowTargetDocument.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.ElidedLabel.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "DocumentsDatabase.h"
#include "IdDocument.h"
#include "TestServices.h"
#include "ViewShowTargetDocument.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct TLocated {
    QString KeyFields;
    QVariant KeyValues;
};

// A document screen that only records where it was asked to go.
class TStubDocumentController : public TCustomController {
public:
    using TCustomController::TCustomController;
    void BringToFront() override {}
    void Locate(const QString& KeyFields, const QVariant& KeyValues, TLocateOptions) override {
        Located.push_back({KeyFields, KeyValues});
    }
    std::vector<TLocated> Located;
};

std::unique_ptr<TIdDocument> Conversion(const QString& AParty, TAppModule ATarget, const QString& AId) {
    auto document = std::make_unique<TIdDocument>();
    document->DS_DOCUMENT = AParty;
    document->TYPE_ORIGIN = QStringLiteral("Presupuesto (vta)");
    document->TEXT_ORIGIN = TIdDocument::DocumentText(QStringLiteral("A"), 42);
    document->TYPE_TARGET = QStringLiteral("Pedido (vta)");
    document->TEXT_TARGET = TIdDocument::DocumentText(QStringLiteral("O1"), 7);
    document->MODULE_TARGET = ATarget;
    document->ID_DOC_TARGET = AId;
    return document;
}

QString Element(QTreeWidget* ATree, int ARow, const QString& AName) {
    QWidget* row = ATree->itemWidget(ATree->topLevelItem(ARow), 0);
    return row->findChild<QLabel*>(AName)->text();
}

} // namespace

class ShowTargetDocumentTest : public QObject {
    Q_OBJECT

private:
    // As every caller gets it: without forcing a new instance.
    TShowTargetDocumentController* Window() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TShowTargetDocumentController")), *FSetup, false);
        return static_cast<TShowTargetDocumentController*>(&FManager->Controllers(index));
    }
    std::vector<TStubDocumentController*> Stubs() const {
        std::vector<TStubDocumentController*> stubs;
        for (int i = 0; i < FManager->Count(); ++i)
            if (auto* stub = dynamic_cast<TStubDocumentController*>(&FManager->Controllers(i)))
                stubs.push_back(stub);
        return stubs;
    }
    static void ClickShow(TShowTargetDocumentController* AWindow, int ARow,
                          Qt::KeyboardModifiers AModifiers = {}) {
        QTreeWidget* tree = AWindow->TargetView()->TreeViewShow;
        auto* button =
            tree->itemWidget(tree->topLevelItem(ARow), 0)->findChild<QPushButton*>("BtnShowDocument");
        QTest::mouseClick(button, Qt::LeftButton, AModifiers);
    }

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
        TControllerClass::Register<TStubDocumentController>(QStringLiteral("TOrdersSlsController"));
        FDb = std::make_unique<DocumentsDatabase>();
    }

    void init() {
        FSetup = FDb->NewSetup();
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
    }

    void cleanupTestCase() { FDb.reset(); }

    void conversionsAccumulateOldestFirstInOneWindow() {
        Window()->SetDocument(
            Conversion(QStringLiteral("(C1)  Carpintería Sur"), TAppModule::amOrdersSls, "O-1"));
        TShowTargetDocumentController* window = Window();
        window->SetDocument(
            Conversion(QStringLiteral("(C2)  Muebles Norte"), TAppModule::amOrdersSls, "O-2"));
        QCOMPARE(FManager->Count(), 1);
        QCOMPARE(window->View()->windowTitle(), QStringLiteral("Documento de destino."));
        QTreeWidget* tree = window->TargetView()->TreeViewShow;
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("(C1)  Carpintería Sur"));
        QCOMPARE(tree->topLevelItem(1)->sizeHint(0).height(), 52);
        QCOMPARE(Element(tree, 1, "text_ORIGIN"), QStringLiteral("Presupuesto (vta) de "));
        QCOMPARE(Element(tree, 1, "textDS_DOCUMENT"), QStringLiteral("(C2)  Muebles Norte"));
        QCOMPARE(Element(tree, 1, "textB_TEXT_ORIGIN"), QStringLiteral("A/0000042"));
        QCOMPARE(Element(tree, 1, "textC_TYPE_TARGET"), QStringLiteral("Convertido en Pedido (vta)"));
        QCOMPARE(Element(tree, 1, "textD_TEXT_TARGET"), QStringLiteral("O1/0000007"));
    }

    void theShowButtonLocatesTheDocumentAndShiftOpensASecondScreen() {
        TShowTargetDocumentController* window = Window();
        window->SetDocument(Conversion(QStringLiteral("(C1)  Sur"), TAppModule::amOrdersSls, "O-1"));
        window->SetDocument(Conversion(QStringLiteral("(C2)  Norte"), TAppModule::amOrdersSls, "O-2"));
        ClickShow(window, 1);
        QCOMPARE(Stubs().size(), size_t(1));
        QCOMPARE(Stubs()[0]->Located.size(), size_t(1));
        QCOMPARE(Stubs()[0]->Located[0].KeyFields, QStringLiteral("ID_ORD_SLS"));
        QCOMPARE(Stubs()[0]->Located[0].KeyValues.toString(), QStringLiteral("O-2"));
        ClickShow(window, 0);
        QCOMPARE(Stubs().size(), size_t(1));
        QCOMPARE(Stubs()[0]->Located.back().KeyValues.toString(), QStringLiteral("O-1"));
        ClickShow(window, 0, Qt::ShiftModifier);
        QCOMPARE(Stubs().size(), size_t(2));
        QCOMPARE(Stubs()[1]->Located.back().KeyValues.toString(), QStringLiteral("O-1"));
    }

    void aKindWithoutScreenOpensNothing() {
        TTestMessages messages;
        TShowTargetDocumentController* window = Window();
        window->SetDocument(Conversion(QStringLiteral("(C1)  Sur"), TAppModule::amCustomers, "X"));
        ClickShow(window, 0);
        QCOMPARE(FManager->Count(), 1);
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(messages->Asked()[0].Text, QStringLiteral("¿Dónde vasssss? colega!"));
    }

    // Return closes the window as its button Aceptar does; a long party name is cut short of
    // the source's number and whole in its tooltip; the tooltips follow the user's language.
    void returnClosesItALongNameStaysOffTheNumberAndTipsFollowTheLanguage() {
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        TShowTargetDocumentController* window = Window();
        const QString party = QStringLiteral(
            "(C1)  Carpintería y Ebanistería Hermanos Fernández de la Torre, Sociedad Limitada");
        window->SetDocument(Conversion(party, TAppModule::amOrdersSls, "O-1"));
        TShowTargetDocumentView* view = window->TargetView();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTreeWidget* tree = view->TreeViewShow;
        QWidget* row = tree->itemWidget(tree->topLevelItem(0), 0);
        auto* name = row->findChild<TElidedLabel*>(QStringLiteral("textDS_DOCUMENT"));
        auto* number = row->findChild<QLabel*>(QStringLiteral("textB_TEXT_ORIGIN"));
        QVERIFY(name && number);
        QTRY_VERIFY(name->geometry().right() < number->geometry().left());
        QVERIFY(name->IsElided());
        QVERIFY(name->ShownText().endsWith(QChar(0x2026)));
        QCOMPARE(number->text(), QStringLiteral("A/0000042"));
        QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), name->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(name, &hover);
        QCOMPARE(QToolTip::text(), party);
        QToolTip::hideText();

        auto* show = row->findChild<QPushButton*>(QStringLiteral("BtnShowDocument"));
        QCOMPARE(show->toolTip(), QStringLiteral("Abrir el documento (Mayús: en una ventana nueva)"));
        QCOMPARE(view->ImageHelp->toolTip(), QStringLiteral("Ayuda (F1)"));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(show->toolTip(), QStringLiteral("Open the document (Shift: in a new window)"));
        QCOMPARE(view->ImageHelp->toolTip(), QStringLiteral("Help (F1)"));
        // Its own texts stay Spanish.
        QCOMPARE(view->BtnAccept->text(), QStringLiteral("Aceptar"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Documento de destino."));

        QPointer<TShowTargetDocumentController> closed(window);
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Return);
        FlushDeletes();
        QVERIFY(!closed);
        QCOMPARE(FManager->Count(), 0);
    }

    void closingFreesTheListAndTheNextConversionStartsEmpty() {
        TShowTargetDocumentController* window = Window();
        window->SetDocument(Conversion(QStringLiteral("(C1)  Sur"), TAppModule::amOrdersSls, "O-1"));
        window->SetDocument(Conversion(QStringLiteral("(C2)  Norte"), TAppModule::amOrdersSls, "O-2"));
        QPointer<TShowTargetDocumentController> closed(window);
        QTest::mouseClick(window->TargetView()->BtnAccept, Qt::LeftButton);
        FlushDeletes();
        QVERIFY(!closed);
        QCOMPARE(FManager->Count(), 0);
        window = Window();
        window->SetDocument(Conversion(QStringLiteral("(C3)  Este"), TAppModule::amOrdersSls, "O-3"));
        QCOMPARE(window->DocumentCount(), 1);
        QCOMPARE(window->TargetView()->TreeViewShow->topLevelItemCount(), 1);
    }

private:
    std::unique_ptr<DocumentsDatabase> FDb;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(ShowTargetDocumentTest)
#include "ShowTargetDocumentTest.moc"
