#include "Corvelan.CustomView.h"
#include "Corvelan.EludibleMsgsController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ViewOwnMessages.h"
#include "EnterpriseTables.h"
#include "TestDatabase.h"
#include "TestServices.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

namespace {

using TMsg = TTypeOfMessage;
const QString LostChanges = QStringLiteral("Perdida de Datos Cambio de Linea");

std::unique_ptr<TUserOrm> User(const QString& code) {
    auto user = std::make_unique<TUserOrm>(TDisplayFormats());
    user->New();
    user->FCD_USER->SetAsString(code);
    return user;
}

struct TStoredRow {
    QString Elude;
    QVariant Answer;
};

// What the box looked like while the user answered it.
struct TSeenBox {
    QString RememberText;
    bool RememberTicked = true;
    QRect RememberGeometry;
    QSize Size;
    QPoint Position;
};

} // namespace

class EludibleMsgsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
    }

    void init() {
        FDatabase = std::make_unique<EnterpriseTables>(
            QStringList{QStringLiteral("USERS"), QStringLiteral("ELUDIBLE_MSGS")});
        for (const char* user : {"ANA", "LUIS"})
            Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES ('%1')").arg(QLatin1String(user)));
        FSetup = std::make_unique<TSetup>();
        FSetup->SetDBController(FDatabase->NewController());
        LogIn(QStringLiteral("ANA"));
    }

    void cleanup() {
        FSetup.reset();
        FDatabase.reset();
    }

    void keysAndAnswersAreStoredAsButtonNames() {
        QCOMPARE(TEludibleMsgsController::MessageToDBText(TMsg::am_Perdida_de_Datos_Cambio_de_Linea),
                 LostChanges + QLatin1Char(' '));
        QCOMPARE(TEludibleMsgsController::MessageToDBText(TMsg::am_Perdida_De_Datos_Nueva_Linea),
                 QStringLiteral("Perdida De Datos Nueva Linea "));
        QCOMPARE(TEludibleMsgsController::MessageToDBText(TMsg::am_Eliminar_Descuento_Documento),
                 QStringLiteral("Eliminar Descuento Documento "));

        const QList<QPair<int, QString>> toText{
            {1, "mbOK"}, {2, "mbCancel"}, {3, "mbAbort"}, {4, "mbRetry"}, {5, "mbIgnore"}, {6, "mbYes"},
            {7, "mbNo"}, {9, "mbHelp"},   {12, "mbAll"},  {0, "mbAbort"}, {8, "mbAbort"}};
        for (const auto& [result, text] : toText)
            QCOMPARE(TEludibleMsgsController::AnswerToDBText(result), text);
        const QList<QPair<QString, int>> toAnswer{
            {"mbYes", 6},  {"mbNo", 7},     {"mbOK", 1},   {"mbAbort", 3}, {"mbRetry", 4}, {"mbIgnore", 5},
            {"mbAll", 12}, {"mbCancel", 2}, {"mbHelp", 0}, {"mbyes", 0},   {"", 0}};
        for (const auto& [text, result] : toAnswer)
            QCOMPARE(TEludibleMsgsController::DBTextToAnswer(text), result);
    }

    void aTickedYesIsRememberedAndAppliedNextTime() {
        TFormCustomView form;
        form.setGeometry(50, 40, 700, 500);
        TTestMessages messages;
        TSeenBox seen;
        messages->SetUser([&seen](TOwnMessagesView& box) {
            auto* remember = box.findChild<QCheckBox*>(QStringLiteral("CheckBoxRemember"));
            seen = {remember->text(), remember->isChecked(), remember->geometry(), box.size(), box.pos()};
            QTest::mouseClick(remember, Qt::LeftButton);
            QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("btnYes")), Qt::LeftButton);
        });
        auto eludible = Controller(&form);

        QCOMPARE(eludible->Message(TMsg::am_Perdida_de_Datos_Cambio_de_Linea), TModalResult::mrYes);
        QCOMPARE(messages->Asked().size(), size_t{1});
        QCOMPARE(messages->Asked()[0].Text,
                 QStringLiteral("La línea contiene datos modificados. Si continua perderá los cambios\r"
                                "¿Desea continuar?"));
        QCOMPARE(messages->Asked()[0].Focused, QStringLiteral("btnYes"));
        QCOMPARE(seen.RememberText, QStringLiteral("Recordar esta acción y no volver a preguntar"));
        QVERIFY(!seen.RememberTicked);
        // The box is built 30 taller than a plain one; placed and shown, it widens by 2 as every box does.
        const auto plain = TMessage::CreateMsgBox(messages->Asked()[0].Text, TMessageType::mtConfirmation,
                                                  mbSiNo, TDefaultBtn::dbFirst);
        const QSize built = plain->size() + QSize(0, 30);
        QCOMPARE(seen.RememberGeometry.topLeft(), QPoint(12, built.height() - 25));
        QCOMPARE(seen.RememberGeometry.width(), 280);
        QCOMPARE(seen.Position, QPoint(350 + 50 - built.width() / 2, 250 + 40 - built.height() / 2));
        QCOMPARE(seen.Size, built + QSize(2, 2));
        QCOMPARE(Stored(QStringLiteral("ANA"), LostChanges).Elude, QStringLiteral("Y"));
        QCOMPARE(Stored(QStringLiteral("ANA"), LostChanges).Answer, QVariant(QStringLiteral("mbYes")));

        QCOMPARE(eludible->Message(TMsg::am_Perdida_de_Datos_Cambio_de_Linea), TModalResult::mrYes);
        QCOMPARE(messages->Asked().size(), size_t{1});
        QCOMPARE(form.StatusText(), QStringLiteral("Se deshicieron los cambios de edición"));
        QCOMPARE(RowCount(), 1);
    }

    void theFirstQuestionCreatesTheRowAndAnUntickedAnswerIsNotKept() {
        TFormCustomView form;
        TTestMessages messages;
        messages->Answer(TModalResult::mrNo);
        messages->Answer(TModalResult::mrYes);
        auto eludible = Controller(&form);

        QCOMPARE(eludible->Message(TMsg::am_Eliminar_Descuento_Documento), TModalResult::mrNo);
        const TStoredRow row = Stored(QStringLiteral("ANA"), QStringLiteral("Eliminar Descuento Documento"));
        QCOMPARE(row.Elude, QStringLiteral("N"));
        QVERIFY(row.Answer.isNull());
        QCOMPARE(messages->Asked()[0].Text,
                 QStringLiteral("Se eliminará el último Descuento. \r¿Desea continuar?"));

        QCOMPARE(eludible->Message(TMsg::am_Eliminar_Descuento_Documento), TModalResult::mrYes);
        QCOMPARE(messages->Asked().size(), size_t{2});
        QCOMPARE(RowCount(), 1);
        QVERIFY(form.StatusText().isEmpty());
    }

    void aKeptAnswerIsReturnedWithItsStatusText() {
        struct TCase {
            TMsg Message;
            const char* Answer;
            int Result;
            const char* Status;
        };
        const TCase cases[] = {
            {TMsg::am_Perdida_De_Datos_Nueva_Linea, "mbNo", TModalResult::mrNo,
             "Debe confirmar o cancelar los cambios antes de cambiar de línea"},
            {TMsg::am_Eliminar_Descuento_Documento, "mbYes", TModalResult::mrYes,
             "Se eliminó el último descuento del documento"},
            {TMsg::am_Eliminar_Descuento_Documento, "mbNo", TModalResult::mrNo, "Operación Cancelada."},
            {TMsg::am_Perdida_De_Datos_Nueva_Linea, "mbOK", TModalResult::mrOk, ""},
            {TMsg::am_Perdida_De_Datos_Nueva_Linea, "mbHelp", TModalResult::mrNone, ""},
            {TMsg::am_Perdida_De_Datos_Nueva_Linea, "Nothing", TModalResult::mrNone, ""},
        };
        TTestMessages messages;
        for (const TCase& c : cases) {
            TFormCustomView form;
            Exec(QStringLiteral("DELETE FROM ELUDIBLE_MSGS"));
            Exec(QStringLiteral("INSERT INTO ELUDIBLE_MSGS (CD_USER, CD_MESSAGE, ELUDE, ANSWER) "
                                "VALUES ('ANA', '%1', 'Y', '%2')")
                     .arg(TEludibleMsgsController::MessageToDBText(c.Message).left(32),
                          QLatin1String(c.Answer)));
            auto eludible = Controller(&form);
            QCOMPARE(eludible->Message(c.Message), c.Result);
            QCOMPARE(form.StatusText(), QString::fromUtf8(c.Status));
        }
        QVERIFY(messages->Asked().empty());
    }

    void eachUserKeepsHisOwnAnswer() {
        TTestMessages messages;
        messages->SetUser([](TOwnMessagesView& box) {
            box.findChild<QCheckBox*>(QStringLiteral("CheckBoxRemember"))->setChecked(true);
            QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("btnNo")), Qt::LeftButton);
        });
        Controller(nullptr)->Message(TMsg::am_Perdida_de_Datos_Cambio_de_Linea);
        LogIn(QStringLiteral("LUIS"));
        messages->SetUser({});
        QCOMPARE(Controller(nullptr)->Message(TMsg::am_Perdida_de_Datos_Cambio_de_Linea),
                 TModalResult::mrYes);
        QCOMPARE(messages->Asked().size(), size_t{2});
        QCOMPARE(Stored(QStringLiteral("ANA"), LostChanges).Answer, QVariant(QStringLiteral("mbNo")));
        QVERIFY(Stored(QStringLiteral("LUIS"), LostChanges).Answer.isNull());
    }

    void rowsAreWrittenApartFromTheScreensTransaction() {
        TTestMessages messages;
        messages->SetUser([](TOwnMessagesView& box) {
            box.findChild<QCheckBox*>(QStringLiteral("CheckBoxRemember"))->setChecked(true);
            QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("btnYes")), Qt::LeftButton);
        });
        TDBController& shared = *FSetup->DBController();
        shared.StartTransaction();
        auto pending = shared.GetQuery({QStringLiteral("INSERT INTO USERS (CD_USER) VALUES ('PEDRO')")});
        pending->ExecSQL();

        Controller(nullptr)->Message(TMsg::am_Perdida_de_Datos_Cambio_de_Linea);
        QVERIFY(shared.InTransaction());
        shared.Rollback();

        QCOMPARE(Stored(QStringLiteral("ANA"), LostChanges).Answer, QVariant(QStringLiteral("mbYes")));
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM USERS WHERE CD_USER = 'PEDRO'")), 0);
    }

    void aBadDefaultButtonIsRefusedBeforeAnythingShows() {
        TTestMessages messages;
        auto eludible = Controller(nullptr);
        try {
            eludible->Confirmation(nullptr, QStringLiteral("?"), TBtnMessage::mbCancel);
            QFAIL("no failure");
        } catch (const Exception& e) {
            QCOMPARE(e.Message(), QStringLiteral("Bad parameter: DefButton at MsgConfirmation"));
        }
        QVERIFY(messages->Asked().empty());
        messages->Answer(TModalResult::mrNo);
        QCOMPARE(eludible->Confirmation(nullptr, QStringLiteral("?"), TBtnMessage::mbNo), TModalResult::mrNo);
        QCOMPARE(messages->Asked()[0].Focused, QStringLiteral("btnNo"));
    }

private:
    std::unique_ptr<TEludibleMsgsController> Controller(TFormCustomView* form) {
        auto controller = std::make_unique<TEludibleMsgsController>(*FSetup);
        controller->SetForm(form);
        if (form)
            controller->SetShowMessageDelegate([form](const QString& text) { form->ShowMessage(text); });
        return controller;
    }

    void LogIn(const QString& user) { FSetup->SetUserLogged(User(user)); }

    // Through a connection of its own, so only committed rows count.
    std::unique_ptr<TDBController> Reader() { return FDatabase->NewController(); }

    void Exec(const QString& sql) { Reader()->GetQuery({sql})->ExecSQL(); }

    int Count(const QString& sql) {
        auto reader = Reader();
        auto query = reader->GetQuery({sql});
        query->Open();
        return query->Value(0).toInt();
    }

    int RowCount() { return Count(QStringLiteral("SELECT COUNT(*) FROM ELUDIBLE_MSGS")); }

    TStoredRow Stored(const QString& user, const QString& key) {
        auto reader = Reader();
        auto query = reader->GetQuery({QStringLiteral("SELECT ELUDE, ANSWER FROM ELUDIBLE_MSGS "
                                                      "WHERE CD_USER = :prmU AND CD_MESSAGE = :prmM")});
        query->SetParam(QStringLiteral("prmU"), user);
        query->SetParam(QStringLiteral("prmM"), key);
        query->Open();
        if (query->Eof()) return {QStringLiteral("no row"), {}};
        return {query->AsString(QStringLiteral("ELUDE")), query->Value(QStringLiteral("ANSWER"))};
    }

    std::unique_ptr<EnterpriseTables> FDatabase;
    std::unique_ptr<TSetup> FSetup;
};

QTEST_MAIN(EludibleMsgsTest)
#include "EludibleMsgsTest.moc"
