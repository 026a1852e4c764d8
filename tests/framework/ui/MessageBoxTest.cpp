#include "Corvelan.Exceptions.h"
#include "Corvelan.MessagesLanguage.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.ViewOwnMessages.h"
#include "TestDatabase.h"
#include "TestServices.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(TBtnMessage)
Q_DECLARE_METATYPE(TMsgButtons)
Q_DECLARE_METATYPE(TLanguageLocation)

namespace {

// Presses a key where the user's keyboard would send it: the focused button, else the box.
void PressOn(TOwnMessagesView& box, Qt::Key key) {
    QTest::keyClick(box.focusWidget() ? box.focusWidget() : static_cast<QWidget*>(&box), key);
}

QPushButton* ButtonNamed(const TOwnMessagesView& box, const QString& name) {
    return box.findChild<QPushButton*>(name);
}

// Keeps where each box stood and answers OK.
class TPositionProbe : public TMessagePresenter {
public:
    QRect Placed;
    int Present(TOwnMessagesView& Box) override {
        Placed = Box.geometry();
        return TModalResult::mrOk;
    }
};

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        // The captions of a Spanish program, unless a test says otherwise.
        SetMessagesLanguage(TLanguageLocation::es_ES);
    }

    // Captions of every kind and every button in the program's language: Spanish for
    // every Spanish language code, English for any other.
    void theCaptionsFollowTheProgramsLanguage_data() {
        QTest::addColumn<TLanguageLocation>("language");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QStringList>("buttons");
        const QStringList spanishKinds{"¡ A T E N C I Ó N !", "¡ E R R O R !", "I N F O R M A C I Ó N",
                                       "Solicitud de Confirmación", "Mensaje"};
        const QStringList spanishButtons{"&Si",         "&No",         "&Aceptar",   "A&bortar",
                                         "&Reintentar", "&Ignorar",    "&Todos",     "&Cancelar",
                                         "A&yuda",      "No a t&odos", "Sí a to&dos"};
        const QStringList englishKinds{"A T T E N T I O N !", "E R R O R !", "I N F O R M A T I O N",
                                       "Confirmation Request", "Message"};
        const QStringList englishButtons{"&Yes", "&No",     "&OK",   "A&bort",     "&Retry",     "&Ignore",
                                         "A&ll", "&Cancel", "&Help", "N&o to All", "Yes to &All"};
        QTest::newRow("es_ES") << TLanguageLocation::es_ES << spanishKinds << spanishButtons;
        QTest::newRow("es_AR") << TLanguageLocation::es_AR << spanishKinds << spanishButtons;
        QTest::newRow("en_GB") << TLanguageLocation::en_GB << englishKinds << englishButtons;
        QTest::newRow("pt_BR") << TLanguageLocation::pt_BR << englishKinds << englishButtons;
    }

    void theCaptionsFollowTheProgramsLanguage() {
        QFETCH(TLanguageLocation, language);
        QFETCH(QStringList, kinds);
        QFETCH(QStringList, buttons);
        SetMessagesLanguage(language);
        const auto spanishAgain = qScopeGuard([] { SetMessagesLanguage(TLanguageLocation::es_ES); });
        TMsgButtons every;
        for (int button = 0; button < buttons.size(); ++button)
            every.Include(static_cast<TBtnMessage>(button));
        for (int kind = 0; kind < kinds.size(); ++kind) {
            const auto box = TMessage::CreateMsgBox(QStringLiteral("Text"), static_cast<TMessageType>(kind),
                                                    every, TDefaultBtn::dbFirst);
            QCOMPARE(box->windowTitle(), kinds.at(kind));
            QStringList shown;
            for (const QPushButton* button : box->Buttons())
                shown << button->text();
            QCOMPARE(shown, buttons);
        }
    }

    void informationAnswersOneToEnterAndEsc_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("Esc") << Qt::Key_Escape;
    }

    void informationAnswersOneToEnterAndEsc() {
        QFETCH(Qt::Key, key);
        TTestMessages messages;
        messages->SetUser([key](TOwnMessagesView& box) { PressOn(box, key); });

        QCOMPARE(TMessage::Information(QStringLiteral("Saved.")), TModalResult::mrOk);

        const TAnsweringMessages::TAsked& asked = messages->Asked().at(0);
        QCOMPARE(asked.Caption, QStringLiteral("I N F O R M A C I Ó N"));
        QCOMPARE(asked.Text, QStringLiteral("Saved."));
        QCOMPARE(asked.Buttons, QStringList{QStringLiteral("btnOK")});
        QCOMPARE(asked.Focused, QStringLiteral("btnOK"));
        const auto box = TMessage::CreateMsgBox(QStringLiteral("Saved."), TMessageType::mtInformation,
                                                {TBtnMessage::mbOK}, TDefaultBtn::dbFirst);
        QCOMPARE(box->Buttons().size(), size_t(1));
        QCOMPARE(box->Buttons().front()->text(), QStringLiteral("&Aceptar"));
        QVERIFY(!box->ImageInformation->isHidden());
        QVERIFY(box->ImageError->isHidden());
    }

    void confirmationFocusesTheNamedButton_data() {
        QTest::addColumn<TBtnMessage>("defButton");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("result");

        QTest::newRow("No, Esc") << TBtnMessage::mbNo << Qt::Key_Escape << "btnNo" << TModalResult::mrNo;
        QTest::newRow("No, Enter") << TBtnMessage::mbNo << Qt::Key_Return << "btnNo" << TModalResult::mrNo;
        QTest::newRow("Yes, Enter") << TBtnMessage::mbYes << Qt::Key_Return << "btnYes"
                                    << TModalResult::mrYes;
        QTest::newRow("Yes, Esc") << TBtnMessage::mbYes << Qt::Key_Escape << "btnYes" << TModalResult::mrNo;
    }

    void confirmationFocusesTheNamedButton() {
        QFETCH(TBtnMessage, defButton);
        QFETCH(Qt::Key, key);
        QFETCH(QString, focused);
        QFETCH(int, result);
        TTestMessages messages;
        messages->SetUser([key](TOwnMessagesView& box) { PressOn(box, key); });

        QCOMPARE(TMessage::Confirmation(QStringLiteral("Delete it?"), defButton), result);

        QCOMPARE(messages->Asked().at(0).Focused, focused);
        QCOMPARE(messages->Asked().at(0).Buttons,
                 (QStringList{QStringLiteral("btnYes"), QStringLiteral("btnNo")}));
    }

    void yesNoCancelStandRightToLeftFromCancel() {
        const auto box =
            TMessage::CreateMsgBox(QStringLiteral("Save the changes?"), TMessageType::mtConfirmation,
                                   mbSiNoCancelar, TDefaultBtn::dbFirst);
        const int width = box->width();
        QCOMPARE(ButtonNamed(*box, QStringLiteral("btnCancel"))->geometry(), QRect(width - 105, 7, 80, 23));
        QCOMPARE(ButtonNamed(*box, QStringLiteral("btnNo"))->pos(), QPoint(width - 105 - 88, 7));
        QCOMPARE(ButtonNamed(*box, QStringLiteral("btnYes"))->pos(), QPoint(width - 105 - 176, 7));

        QTimer::singleShot(0, box.get(), [&box] { PressOn(*box, Qt::Key_Escape); });
        QCOMPARE(box->ShowModal(), TModalResult::mrCancel);
        QCOMPARE(box->width(), width + 2);
    }

    // Keys sent to the box itself, with no button focused.
    void keyboardRoles_data() {
        QTest::addColumn<TMsgButtons>("buttons");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("result");

        QTest::newRow("yes and OK: Enter presses OK")
            << TMsgButtons{TBtnMessage::mbYes, TBtnMessage::mbOK} << Qt::Key_Return << TModalResult::mrOk;
        QTest::newRow("yes and no: Enter presses Yes") << mbSiNo << Qt::Key_Enter << TModalResult::mrYes;
        QTest::newRow("no and cancel: Esc presses Cancel")
            << TMsgButtons{TBtnMessage::mbNo, TBtnMessage::mbCancel} << Qt::Key_Escape
            << TModalResult::mrCancel;
        QTest::newRow("OK and cancel: Esc presses Cancel")
            << mbAceptarCancelar << Qt::Key_Escape << TModalResult::mrCancel;
    }

    void keyboardRoles() {
        QFETCH(TMsgButtons, buttons);
        QFETCH(Qt::Key, key);
        QFETCH(int, result);
        const auto box =
            TMessage::CreateMsgBox(QStringLiteral("?"), TMessageType::mtUser, buttons, TDefaultBtn::dbThird);
        QTimer::singleShot(0, box.get(), [&box, key] { QTest::keyClick(box.get(), key); });
        QCOMPARE(box->ShowModal(), result);
    }

    void escWithoutCancelAndHelpLeaveTheBoxOpen() {
        const auto box = TMessage::CreateMsgBox(
            QStringLiteral("Failed."), TMessageType::mtError,
            {TBtnMessage::mbRetry, TBtnMessage::mbAbort, TBtnMessage::mbHelp}, TDefaultBtn::dbFirst);
        bool stayedOpen = false;
        QTimer::singleShot(0, box.get(), [&] {
            QTest::keyClick(box.get(), Qt::Key_Escape);
            ButtonNamed(*box, QStringLiteral("btnHelp"))->click();
            stayedOpen = box->isVisible();
            ButtonNamed(*box, QStringLiteral("btnRetry"))->click();
        });
        QCOMPARE(box->ShowModal(), TModalResult::mrRetry);
        QVERIFY(stayedOpen);
        QCOMPARE(ButtonNamed(*box, QStringLiteral("btnHelp"))->text(), QStringLiteral("A&yuda"));
    }

    void theBoxGrowsWithItsText() {
        // A program's name whose title bar needs less room than the text's box.
        const QString program = QGuiApplication::applicationDisplayName();
        QGuiApplication::setApplicationDisplayName(QStringLiteral("C"));
        const auto restore = qScopeGuard([program] { QGuiApplication::setApplicationDisplayName(program); });
        const QString shortText = QStringLiteral("Ok");
        auto box = TMessage::CreateMsgBox(shortText, TMessageType::mtUser, {TBtnMessage::mbOK},
                                          TDefaultBtn::dbFirst);
        const QFont font = box->MessageLabel()->font();
        QVERIFY(TMessage::GetTextWidthOf(shortText, font) <= 91);
        QCOMPARE(box->width(), 200);
        QCOMPARE(box->height(), int(std::nearbyint(50 + TMessage::GetTextHeightOf(shortText, font))));
        QCOMPARE(TMessage::GetTextHeightOf(shortText, font), float(QFontMetricsF(font).height() + 70));

        const QString longText(60, QLatin1Char('W'));
        box =
            TMessage::CreateMsgBox(longText, TMessageType::mtUser, {TBtnMessage::mbOK}, TDefaultBtn::dbFirst);
        const float textWidth = TMessage::GetTextWidthOf(longText, font);
        QVERIFY(textWidth > 91);
        QCOMPARE(box->width(), int(std::nearbyint(59 + textWidth + 50)));
    }

    // The title bar shows the box's kind and the program's name whole beside the window
    // manager's buttons: a short text's box of every kind, in both languages, is wider than
    // that title and keeps its buttons at its right edge, as a box of a long text does.
    void aShortTextsBoxShowsItsTitleWhole_data() {
        QTest::addColumn<TLanguageLocation>("language");
        QTest::newRow("es_ES") << TLanguageLocation::es_ES;
        QTest::newRow("en_GB") << TLanguageLocation::en_GB;
    }

    void aShortTextsBoxShowsItsTitleWhole() {
        QFETCH(TLanguageLocation, language);
        SetMessagesLanguage(language);
        const QString program = QGuiApplication::applicationDisplayName();
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Corvelan Brenolit Ver 0.91"));
        const auto restore = qScopeGuard([program] {
            SetMessagesLanguage(TLanguageLocation::es_ES);
            QGuiApplication::setApplicationDisplayName(program);
        });
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const auto wide = TMessage::CreateMsgBox(QString(120, QLatin1Char('W')), TMessageType::mtUser,
                                                 {TBtnMessage::mbOK}, TDefaultBtn::dbFirst);
        const int gap = wide->width() - ButtonNamed(*wide, QStringLiteral("btnOK"))->geometry().right();
        for (int kind = 0; kind <= int(TMessageType::mtUser); ++kind) {
            const auto box = TMessage::CreateMsgBox(QStringLiteral("Ok"), static_cast<TMessageType>(kind),
                                                    {TBtnMessage::mbOK}, TDefaultBtn::dbFirst);
            const QString title = box->windowTitle() + QStringLiteral(" — Corvelan Brenolit Ver 0.91");
            // Written in bold, beside three buttons and an icon of 16 pixels at the least.
            QFont bold = box->font();
            bold.setBold(true);
            const int needed = QFontMetrics(bold).horizontalAdvance(title) + 4 * 16;
            QVERIFY2(box->width() >= needed && box->width() <= area.width(),
                     qPrintable(title + QStringLiteral(": %1 < %2").arg(box->width()).arg(needed)));
            QCOMPARE(box->minimumWidth(), box->maximumWidth());
            QCOMPARE(box->width() - ButtonNamed(*box, QStringLiteral("btnOK"))->geometry().right(), gap);
        }
    }

    // A line longer than the screen is wide wraps at its words: the box stays inside the
    // screen and grows in height to show the whole text.
    void aLineWiderThanTheScreenWrapsInsideIt() {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QString text;
        while (QFontMetricsF(QFont()).horizontalAdvance(text) < 3 * area.width())
            text += QStringLiteral("The database file cannot be read whole. ");
        const QString shortText = QStringLiteral("Ok");
        const auto one = TMessage::CreateMsgBox(shortText, TMessageType::mtError, {TBtnMessage::mbOK},
                                                TDefaultBtn::dbFirst);
        const auto box =
            TMessage::CreateMsgBox(text, TMessageType::mtError, {TBtnMessage::mbOK}, TDefaultBtn::dbFirst);
        QVERIFY2(box->width() <= area.width(), qPrintable(QString::number(box->width())));
        const QFontMetricsF metrics(box->MessageLabel()->font());
        QVERIFY(box->height() >= one->height() + 2 * metrics.height());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QLabel* label = box->MessageLabel();
        QVERIFY(label->wordWrap());
        QVERIFY2(
            label->heightForWidth(label->width()) <= label->height(),
            qPrintable(
                QStringLiteral("%1 > %2").arg(label->heightForWidth(label->width())).arg(label->height())));
    }

    void badDefaultButtons_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<TBtnMessage>("defButton");
        QTest::addColumn<QString>("failure");

        QTest::newRow("confirmation")
            << 0 << TBtnMessage::mbOK << "Bad parameter: DefButton at MsgConfirmation";
        QTest::newRow("continue") << 1 << TBtnMessage::mbHelp << "Bad parameter: DefButton at MsgContinue";
        QTest::newRow("retry") << 2 << TBtnMessage::mbIgnore << "Bad parameter: DefButton at MsgRetry";
    }

    void badDefaultButtons() {
        QFETCH(int, kind);
        QFETCH(TBtnMessage, defButton);
        QFETCH(QString, failure);
        TTestMessages messages;
        try {
            if (kind == 0)
                TMessage::Confirmation(QStringLiteral("?"), defButton);
            else if (kind == 1)
                TMessage::Continue(QStringLiteral("?"), defButton);
            else
                TMessage::Retry(QStringLiteral("?"), defButton);
            QFAIL("no failure");
        } catch (const Exception& e) {
            QCOMPARE(e.Message(), failure);
        }
        QVERIFY(messages->Asked().empty());
    }

    void kindsCaptionsAndButtons_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("focused");

        QTest::newRow("attention") << 0 << "¡ A T E N C I Ó N !" << QStringList{"btnOK"} << "btnOK";
        QTest::newRow("error") << 1 << "¡ E R R O R !" << QStringList{"btnOK"} << "btnOK";
        QTest::newRow("continue") << 2 << "Solicitud de Confirmación"
                                  << QStringList{"btnAbort", "btnIgnore", "btnAll"} << "btnIgnore";
        QTest::newRow("retry") << 3 << "¡ E R R O R !" << QStringList{"btnAbort", "btnRetry"} << "btnRetry";
        QTest::newRow("user") << 4 << "Mensaje" << QStringList{"btnYes", "btnNo", "btnCancel"} << "btnCancel";
        QTest::newRow("beyond the buttons") << 5 << "Mensaje" << QStringList{"btnOK"} << "";
    }

    void kindsCaptionsAndButtons() {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QStringList, buttons);
        QFETCH(QString, focused);
        TTestMessages messages;
        const QString text = QStringLiteral("Text");
        switch (kind) {
        case 0:
            TMessage::Attention(text);
            break;
        case 1:
            TMessage::Error(text);
            break;
        case 2:
            TMessage::Continue(text, TBtnMessage::mbIgnore);
            break;
        case 3:
            TMessage::Retry(text, TBtnMessage::mbRetry);
            break;
        case 4:
            TMessage::MessageShow(text, TMessageType::mtUser, mbSiNoCancelar, TDefaultBtn::dbThird);
            break;
        default:
            TMessage::MessageShow(text, TMessageType::mtUser, {TBtnMessage::mbOK}, TDefaultBtn::dbSecond);
        }
        const TAnsweringMessages::TAsked& asked = messages->Asked().at(0);
        QCOMPARE(asked.Caption, caption);
        QCOMPARE(asked.Buttons, buttons);
        QCOMPARE(asked.Focused, focused);
    }

    void aBoxWithAFormStandsOverIt() {
        TScopedService<TMessagePresenter, TPositionProbe> probe;
        QWidget form;
        form.setGeometry(100, 50, 600, 400);
        TMessage::Information(&form, QStringLiteral("Saved."));
        const QRect placed = probe->Placed;
        QCOMPARE(placed.topLeft(), QPoint(300 + 100 - placed.width() / 2, 200 + 50 - placed.height() / 2));

        TMessage::MessagePos(QStringLiteral("Saved."), TMessageType::mtUser, {TBtnMessage::mbOK},
                             TDefaultBtn::dbFirst, 40, 30);
        QCOMPARE(probe->Placed.topLeft(), QPoint(40, 30));
    }

    // A box over a form near a screen's edge is pulled back inside the screen.
    void aBoxOverAFormAtTheEdgeStaysOnScreen() {
        TScopedService<TMessagePresenter, TPositionProbe> probe;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect forms[] = {QRect(area.topLeft(), QSize(300, 40)),
                               QRect(area.right() - 100, area.bottom() - 20, 300, 40),
                               QRect(area.left() - 200, area.top() + 100, 250, 60)};
        for (const QRect& at : forms) {
            QWidget form;
            form.setGeometry(at);
            TMessage::Error(&form, QStringLiteral("No web browser could be started."));
            QVERIFY2(area.contains(probe->Placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(probe->Placed.x())
                                                                  .arg(probe->Placed.y())
                                                                  .arg(probe->Placed.width())
                                                                  .arg(probe->Placed.height())));
        }
    }
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
