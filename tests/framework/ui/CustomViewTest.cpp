#include "Corvelan.BindDataSet.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.ORMClasses.h"
#include "TestDatabase.h"
#include "TestFailures.h"
#include "TestServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QDateEdit>
#include <QGraphicsOpacityEffect>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A record with a short code, a name shown 12 wide and a number.
class TNamedOrm final : public TCustomOrm {
public:
    TNamedOrm() : TCustomOrm(TDisplayFormats()) { Construct(); }

protected:
    void Initialize() override {
        TMemDataSet& data = DataSet();
        RegisterField(CreateWideStringField(data, QStringLiteral("CD_CODE"), 5, true));
        RegisterField(CreateStringField(data, QStringLiteral("DS_NAME"), 40, false));
        RegisterField(CreateField(data, ftInteger, QStringLiteral("NM_UNITS"), 0, false));
        data.CreateDataSet();
    }
};

// Where Tab goes from `w` (the focus chain is a ring).
QWidget* NextTabStop(QWidget* w) {
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

} // namespace

class CustomViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
    }

    void registrationOrderIsTheTabOrder() {
        TFormCustomView form;
        auto* a = new QLineEdit(form.Body());
        auto* b = new QLineEdit(form.Body());
        auto* c = new QLineEdit(form.Body());
        QCOMPARE(form.ModeListAdd(c, TMode::fmEdit), 0);
        QCOMPARE(form.ModeListAdd(a, TMode::fmEdit), 1);
        QCOMPARE(form.ModeListAdd(b, TMode::fmView, {TValidationType::vtNotEmpty}), 2);
        QCOMPARE(NextTabStop(c), a);
        QCOMPARE(NextTabStop(a), b);
        QCOMPARE(NextTabStop(b), c);
    }

    void componentModesFollowTheFormMode_data() {
        QTest::addColumn<TMode>("componentMode");
        QTest::addColumn<TMode>("formMode");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<double>("opacity");

        QTest::newRow("edit control, browsing") << TMode::fmEdit << TMode::fmView << false << false << 0.5;
        QTest::newRow("edit control, editing") << TMode::fmEdit << TMode::fmEdit << true << false << 1.0;
        QTest::newRow("view control, browsing") << TMode::fmView << TMode::fmView << true << false << 1.0;
        QTest::newRow("view control, editing") << TMode::fmView << TMode::fmEdit << false << false << 0.5;
        QTest::newRow("fixed, browsing") << TMode::fmFixed << TMode::fmView << true << false << 1.0;
        QTest::newRow("fixed, editing") << TMode::fmFixed << TMode::fmEdit << true << false << 1.0;
        QTest::newRow("read-only, browsing") << TMode::fmReadOnly << TMode::fmView << false << false << 0.5;
        QTest::newRow("read-only, editing") << TMode::fmReadOnly << TMode::fmEdit << false << false << 0.5;
        QTest::newRow("disabled, editing") << TMode::fmDisabled << TMode::fmEdit << false << false << 0.5;
        QTest::newRow("hidden, browsing") << TMode::fmHidden << TMode::fmView << false << true << 0.5;
        QTest::newRow("hidden, editing") << TMode::fmHidden << TMode::fmEdit << false << true << 0.5;
    }

    // A button and an edit box registered alike, after a round trip through the other mode.
    void componentModesFollowTheFormMode() {
        QFETCH(TMode, componentMode);
        QFETCH(TMode, formMode);
        QFETCH(bool, enabled);
        QFETCH(bool, hidden);
        QFETCH(double, opacity);
        TFormCustomView form;
        auto* button = new QPushButton(form.Body());
        auto* edit = new QLineEdit(form.Body());
        form.ModeListAdd(button, componentMode);
        form.ModeListAdd(edit, componentMode);

        form.SetFormMode(formMode == TMode::fmView ? TMode::fmEdit : TMode::fmView);
        form.SetFormMode(formMode);

        QCOMPARE(form.Mode(), formMode);
        QCOMPARE(button->isEnabled(), enabled);
        QCOMPARE(button->isHidden(), hidden);
        QCOMPARE(TFormCustomView::ControlOpacity(button), opacity);
        QCOMPARE(button->focusPolicy(), enabled ? Qt::StrongFocus : Qt::NoFocus);
        QCOMPARE(edit->isEnabled(), enabled || hidden);
        QCOMPARE(edit->isReadOnly(), !enabled);
        QCOMPARE(edit->isHidden(), hidden);
    }

    // A button the form dims shows the pixels Qt's own opacity effect gives it, on the
    // window's backing store and in a picture of the form, over a plain and a coloured ground.
    void aDimmedButtonLooksAsQtDimsIt() {
        for (const char* ground : {"", "background-color: cornsilk"}) {
            TFormCustomView form;
            form.Body()->setStyleSheet(QLatin1String(ground));
            auto* layout = new QVBoxLayout(form.Body());
            auto* dimmed = new QPushButton(QStringLiteral("Accept"), form.Body());
            auto* model = new QPushButton(QStringLiteral("Accept"), form.Body());
            layout->addWidget(dimmed);
            layout->addWidget(model);
            form.ModeListAdd(dimmed, TMode::fmEdit);
            form.SetFormMode(TMode::fmView);
            model->setEnabled(false);
            auto* effect = new QGraphicsOpacityEffect(model);
            effect->setOpacity(TFormCustomView::ControlOpacity(dimmed));
            model->setGraphicsEffect(effect);
            QCOMPARE(TFormCustomView::ControlOpacity(dimmed), 0.5);
            form.resize(240, 160);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.repaint();
            for (const QImage& picture :
                 {form.screen()->grabWindow(form.winId()).toImage(), form.grab().toImage()}) {
                int largest = 0;
                for (int y = 0; y < dimmed->height(); ++y)
                    for (int x = 0; x < dimmed->width(); ++x) {
                        const QPoint at = dimmed->mapTo(&form, QPoint(x, y));
                        const QRgb ours = picture.pixel(at);
                        const QRgb qts = picture.pixel(model->mapTo(&form, QPoint(x, y)));
                        largest = std::max({largest, std::abs(qRed(ours) - qRed(qts)),
                                            std::abs(qGreen(ours) - qGreen(qts)),
                                            std::abs(qBlue(ours) - qBlue(qts))});
                    }
                QVERIFY2(largest <= 2,
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(ground)).arg(largest)));
            }
        }
    }

    void otherFormModesTouchNoControl() {
        TFormCustomView form;
        auto* accept = new QPushButton(form.Body());
        auto* fixed = new QPushButton(form.Body());
        form.ModeListAdd(accept, TMode::fmEdit);
        form.ModeListAdd(fixed, TMode::fmFixed);
        fixed->setEnabled(false);
        std::vector<std::pair<QString, TMode>> calls;
        form.SetBeforeChangeMode([&](TMode value) {
            QCOMPARE(form.Mode(), value);
            calls.emplace_back(QStringLiteral("before"), value);
        });
        form.SetAfterChangeMode([&](TMode value) { calls.emplace_back(QStringLiteral("after"), value); });

        form.SetFormMode(TMode::fmEdit);
        form.SetFormMode(TMode::fmReadOnly);

        QVERIFY(accept->isEnabled());
        QVERIFY(!fixed->isEnabled());
        QCOMPARE(form.Mode(), TMode::fmReadOnly);
        const std::vector<std::pair<QString, TMode>> expected{{QStringLiteral("before"), TMode::fmEdit},
                                                              {QStringLiteral("after"), TMode::fmEdit},
                                                              {QStringLiteral("before"), TMode::fmReadOnly},
                                                              {QStringLiteral("after"), TMode::fmReadOnly}};
        QVERIFY(calls == expected);
    }

    void otherKindsOfControl() {
        TFormCustomView form;
        auto* memo = new QPlainTextEdit(form.Body());
        auto* grid = new QTableView(form.Body());
        auto* combo = new QComboBox(form.Body());
        auto* drop = new TDropTarget(form.Body());
        TBindDataSet data;
        auto* label = new QLabel(form.Body());
        auto* link = new TLinkPropertyToField(&data, QStringLiteral("DS_NAME"), label, "text", &form);
        auto* unknown = new QWidget(form.Body());
        for (QObject* control : std::initializer_list<QObject*>{memo, grid, combo, drop, link, unknown})
            form.ModeListAdd(control, TMode::fmEdit);

        form.SetFormMode(TMode::fmView);
        QVERIFY(!memo->isEnabled());
        QVERIFY(!memo->isReadOnly());
        QVERIFY(!grid->isEnabled());
        QVERIFY(!combo->isEnabled());
        QVERIFY(drop->isHidden());
        QVERIFY(link->Active());
        QVERIFY(unknown->isEnabled());

        form.SetFormMode(TMode::fmEdit);
        QVERIFY(memo->isEnabled());
        QVERIFY(grid->isEnabled());
        QVERIFY(combo->isEnabled());
        QVERIFY(!drop->isHidden());
        QVERIFY(!link->Active());
    }

    void aLinkShowsItsFieldWhileActive() {
        TNamedOrm record;
        TBindDataSet data;
        data.DefineFieldsFrom(record);
        record.New();
        record.SetBindDataSet(&data);
        QLabel label;
        TLinkPropertyToField link(&data, QStringLiteral("DS_NAME"), &label, "text");
        const QModelIndex name = data.index(0, data.ColumnOf(QStringLiteral("DS_NAME")));
        QVERIFY(data.setData(name, QStringLiteral("Oak")));
        QCOMPARE(label.text(), QString());
        link.SetActive(true);
        QCOMPARE(label.text(), QStringLiteral("Oak"));
        QVERIFY(data.setData(name, QStringLiteral("Beech")));
        QCOMPARE(label.text(), QStringLiteral("Beech"));
    }

    void componentModeChangesAtTheNextFormMode() {
        TFormCustomView form;
        auto* edit = new QLineEdit(form.Body());
        edit->setObjectName(QStringLiteral("EditName"));
        form.ModeListAdd(edit, TMode::fmEdit);
        form.SetFormMode(TMode::fmEdit);

        form.ModeList().ChangeCurrentMode(edit, TMode::fmHidden);
        QVERIFY(!edit->isHidden());
        form.SetFormMode(TMode::fmEdit);
        QVERIFY(edit->isHidden());

        QLineEdit stranger;
        QCOMPARE(form.ModeList().ComponentIndex(&stranger), -1);
        QVERIFY(!MessageOf([&] { form.ModeList().ChangeCurrentMode(&stranger, TMode::fmView); }).isEmpty());
    }

    // The refusal stays however long the user reads it, and through a bare Shift; his next
    // key or click takes it away, in this window or in another (a line window's refusal
    // that its document's window repeats goes once the line is typed again).
    void blankMandatoryEditFailsAndTheMessageStaysUntilTheNextAction() {
        TTestClock clock;
        TFormCustomView form;
        auto* code = new QLineEdit(form.Body());
        auto* name = new QLineEdit(form.Body());
        auto* layout = new QVBoxLayout(form.Body());
        layout->addWidget(code);
        layout->addWidget(name);
        form.ModeListAdd(code, TMode::fmEdit, {TValidationType::vtNotEmpty});
        form.ModeListAdd(name, TMode::fmEdit, {TValidationType::vtNotEmpty});
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        name->setFocus();
        code->setText(QStringLiteral("   "));

        QVERIFY(!form.Validate());
        QCOMPARE(form.StatusText(), QStringLiteral("Mandatory field."));
        QCOMPARE(form.Erroneous(), code);
        QTRY_VERIFY(code->hasFocus());

        clock->Advance(60000);
        QCOMPARE(form.StatusText(), QStringLiteral("Mandatory field."));
        QTest::keyClick(code, Qt::Key_Shift);
        QCOMPARE(form.StatusText(), QStringLiteral("Mandatory field."));
        QTest::keyClick(code, Qt::Key_A);
        QCOMPARE(form.StatusText(), QString());
        form.ShowMessage(QStringLiteral("Mandatory field."));
        QWidget other;
        auto* elsewhere = new QLineEdit(&other);
        QTest::keyClick(elsewhere, Qt::Key_A);
        QCOMPARE(form.StatusText(), QString());

        code->setText(QStringLiteral("A"));
        name->setText(QStringLiteral("B"));
        QVERIFY(form.Validate());
        QCOMPARE(form.Erroneous(), nullptr);
    }

    // A message shown while a key or click is handled is the answer to it and stays; the
    // next one, by key or by mouse, clears it.
    void aMessageShownByAnActionStaysUntilTheNextOne() {
        TFormCustomView form;
        auto* button = new QPushButton(QStringLiteral("Go"), form.Body());
        auto* edit = new QLineEdit(form.Body());
        auto* layout = new QVBoxLayout(form.Body());
        layout->addWidget(button);
        layout->addWidget(edit);
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, &form,
                         [&] { form.ShowMessage(QStringLiteral("refused %1").arg(++clicks)); });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.ShowMessage(QStringLiteral("first"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(form.StatusText(), QStringLiteral("refused 1"));
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(form.StatusText(), QString());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(form.StatusText(), QStringLiteral("refused 2"));
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(form.StatusText(), QString());
    }

    void minimumLength_data() {
        QTest::addColumn<int>("minLength");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");

        QTest::newRow("too short") << 3 << "ab" << QString() << "At less of 3 characters long.";
        QTest::newRow("blanks do not count") << 3 << " ab  " << QString() << "At less of 3 characters long.";
        QTest::newRow("long enough") << 3 << "abc" << QString() << QString();
        QTest::newRow("never set") << 0 << "a" << QString() << QString();
        QTest::newRow("translated") << 4 << "ab"
                                    << "Al menos de %s carácteres de longitud."
                                    << "Al menos de 4 carácteres de longitud.";
        QTest::newRow("blank translation") << 4 << "ab"
                                           << "   "
                                           << "At less of 4 characters long.";
    }

    void minimumLength() {
        QFETCH(int, minLength);
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        TFormCustomView form;
        auto* edit = new QLineEdit(text, form.Body());
        const int index = form.ModeListAdd(edit, TMode::fmEdit, {TValidationType::vtMinLength});
        if (minLength > 0) form.ModeList().GetObject(index).SetMinLength(minLength);
        form.SetTextAtLessOfThisLength(pattern);

        QCOMPARE(form.Validate(), message.isEmpty());
        QCOMPARE(form.StatusText(), message);
    }

    void emptiness_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("empty");

        QTest::newRow("combo box without choice") << "combo" << true;
        QTest::newRow("combo box with a choice") << "chosen" << false;
        QTest::newRow("memo with a blank") << "memo" << false;
        QTest::newRow("check box") << "check" << false;
        QTest::newRow("list without rows") << "list" << true;
        QTest::newRow("date edit showing its empty text") << "date" << true;
        QTest::newRow("date edit with a date") << "dated" << false;
    }

    void emptiness() {
        QFETCH(QString, kind);
        QFETCH(bool, empty);
        std::unique_ptr<QWidget> control;
        if (kind == QLatin1String("combo") || kind == QLatin1String("chosen")) {
            auto* combo = new QComboBox;
            combo->addItems({QStringLiteral("A"), QStringLiteral("B")});
            combo->setCurrentIndex(kind == QLatin1String("chosen") ? 1 : -1);
            control.reset(combo);
        } else if (kind == QLatin1String("memo")) {
            control = std::make_unique<QPlainTextEdit>(QStringLiteral(" "));
        } else if (kind == QLatin1String("check")) {
            control = std::make_unique<QCheckBox>();
        } else if (kind == QLatin1String("list")) {
            control = std::make_unique<QListWidget>();
        } else {
            auto* date = new QDateEdit;
            date->setMinimumDate(QDate(2000, 1, 1));
            date->setSpecialValueText(QStringLiteral(" "));
            date->setDate(kind == QLatin1String("dated") ? QDate(2024, 5, 1) : QDate(2000, 1, 1));
            control.reset(date);
        }
        QCOMPARE(TValidationFunctions::IsEmpty(control.get()), empty);
    }

    void unsupportedControlsAreRefused() {
        QSlider slider;
        QPlainTextEdit memo;
        QComboBox combo;
        QCOMPARE(MessageOf([&] { TValidationFunctions::IsEmpty(&slider); }),
                 QStringLiteral("Validation of \"THIS COMPONENT\" IsEmpty, still not developed."));
        QCOMPARE(MessageOf([&] { TValidationFunctions::MinLength(&memo, 2); }),
                 QStringLiteral("Validation of QPlainTextEdit MinLength, still not developed."));
        QCOMPARE(MessageOf([&] { TValidationFunctions::MaxLength(&combo, 2); }),
                 QStringLiteral("Validation of QComboBox MaxLength, still not developed."));
        QCOMPARE(MessageOf([&] { TValidationFunctions::MaxLength(&slider, 2); }),
                 QStringLiteral("Validation of \"THIS COMPONENT\" MaxLength, still not developed."));

        TFormCustomView form;
        form.ModeListAdd(new QSlider(form.Body()), TMode::fmEdit, {TValidationType::vtNotEmpty});
        QVERIFY(!MessageOf([&] { form.Validate(); }).isEmpty());
        QCOMPARE(form.Erroneous(), nullptr);
    }

    void closingIsRefusedWhileEditing() {
        TFormCustomView form;
        form.SetCloseHandledByOwner(true);
        form.show();
        form.SetFormMode(TMode::fmEdit);
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QCOMPARE(form.StatusText(), QStringLiteral("Window can't be closed while is in edition mode."));

        form.SetTextEditWindowCantClose(
            QStringLiteral("No puede cerrarse la ventana si está en modo edición."));
        QVERIFY(!form.close());
        QCOMPARE(form.StatusText(), QStringLiteral("No puede cerrarse la ventana si está en modo edición."));

        form.SetIsLineView(true);
        QVERIFY(form.close());
    }

    void aFormWithoutOwnerClosesOnlyWithAModalResult() {
        TFormCustomView form;
        form.show();
        QVERIFY(!form.close());
        form.SetModalResult(1);
        QVERIFY(form.close());
    }

    void boundEditsTakeTheFieldWidths() {
        TNamedOrm record;
        record.Field(QStringLiteral("DS_NAME")).SetDisplayWidth(12);
        TFormCustomView form;
        auto* data = new TBindDataSet(&form);
        data->DefineFieldsFrom(record);
        auto* mapper = new QDataWidgetMapper(&form);
        mapper->setModel(data);
        auto* code = new QLineEdit(form.Body());
        auto* name = new QLineEdit(form.Body());
        auto* units = new QLineEdit(form.Body());
        auto* loose = new QLineEdit(form.Body());
        mapper->addMapping(code, data->ColumnOf(QStringLiteral("CD_CODE")));
        mapper->addMapping(name, data->ColumnOf(QStringLiteral("DS_NAME")));
        mapper->addMapping(units, data->ColumnOf(QStringLiteral("NM_UNITS")));

        form.SetMaxLengthToFields(*data);

        const int unlimited = QLineEdit().maxLength();
        QCOMPARE(code->maxLength(), 5);
        QCOMPARE(name->maxLength(), 12);
        QCOMPARE(units->maxLength(), unlimited);
        QCOMPARE(loose->maxLength(), unlimited);
    }

    void centring_data() {
        QTest::addColumn<TFormPosition>("position");
        QTest::addColumn<int>("width");
        QTest::addColumn<QPoint>("expected");

        QTest::newRow("owner, half to even below")
            << TFormPosition::poOwnerFormCenter << 203 << QPoint(298, 250);
        QTest::newRow("owner, half to even above")
            << TFormPosition::poOwnerFormCenter << 201 << QPoint(300, 250);
        QTest::newRow("main form") << TFormPosition::poMainFormCenter << 200 << QPoint(70, 60);
        QTest::newRow("designed") << TFormPosition::poDesigned << 200 << QPoint(5, 5);
    }

    void centring() {
        QFETCH(TFormPosition, position);
        QFETCH(int, width);
        QFETCH(QPoint, expected);
        QWidget owner;
        owner.setGeometry(100, 100, 600, 400);
        QWidget mainForm;
        mainForm.setGeometry(20, 10, 300, 200);
        TFormCustomView::SetMainForm(&mainForm);
        TFormCustomView form(&owner);
        form.resize(width, 100);
        form.move(5, 5);
        form.SetPosition(position);

        form.UpdateFormPosition();

        QCOMPARE(form.pos(), expected);
        TFormCustomView::SetMainForm(nullptr);
    }

    // A form larger than the window it centres on, that window in a corner of the screen.
    void aCentredFormStaysInsideTheScreen() {
        TFormCustomView probe;
        const QRect area = probe.screen()->availableGeometry();
        QWidget owner;
        owner.setGeometry(area.left(), area.top(), 300, 200);
        QWidget mainForm;
        mainForm.setGeometry(area.right() + 1 - 300, area.bottom() + 1 - 200, 300, 200);
        TFormCustomView::SetMainForm(&mainForm);
        for (TFormPosition position : {TFormPosition::poOwnerFormCenter, TFormPosition::poMainFormCenter}) {
            TFormCustomView form(&owner);
            form.resize(500, 400);
            form.SetPosition(position);
            form.UpdateFormPosition();
            QVERIFY(area.contains(form.geometry()));
        }
        TFormCustomView::SetMainForm(nullptr);
    }

    void anOwnerThatIsNoFormLeavesThePlaceAlone() {
        QWidget window;
        window.setGeometry(100, 100, 600, 400);
        auto* panel = new QWidget(&window);
        TFormCustomView form(panel);
        form.setGeometry(7, 9, 200, 100);
        form.SetPosition(TFormPosition::poOwnerFormCenter);
        form.UpdateFormPosition();
        QCOMPARE(form.pos(), QPoint(7, 9));
    }

    void snapping() {
        TFormCustomView form;
        const int screenWidth = form.screen()->geometry().width();
        form.setGeometry(screenWidth - 500, 40, 400, 300);
        QWidget wide;
        wide.resize(300, 100);
        QWidget narrow;
        narrow.resize(80, 100);

        form.SnapToRight(&wide);
        QCOMPARE(wide.pos(), QPoint(screenWidth - 300, 40));
        form.SnapToRight(&narrow);
        QCOMPARE(narrow.pos(), QPoint(screenWidth - 99, 40));
        form.SnapToDownRight(&narrow);
        QCOMPARE(narrow.pos(), QPoint(screenWidth - 99, 240));
        form.SnapToLeft(&wide);
        QCOMPARE(wide.pos(), QPoint(screenWidth - 801, 40));
        form.move(100, 40);
        form.SnapToLeft(&wide);
        QCOMPARE(wide.pos(), QPoint(0, 40));
    }

    void animationsEndWithTheLayoutShown() {
        TFormCustomView::SetAnimationTimeScale(0.02);
        TFormCustomView form;
        auto* page = new QWidget(form.Body());
        auto* layout = new QVBoxLayout(form.Body());
        layout->addWidget(page);
        form.resize(300, 200);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        form.SwitchTo3D(page);
        QVERIFY(!page->isHidden());
        QVERIFY(form.findChild<QWidget*>(QStringLiteral("Viewport")));
        form.SwitchTo2D();
        QVERIFY(!form.findChild<QWidget*>(QStringLiteral("Viewport")));

        form.AnimationActivate(page);
        QVERIFY(!page->isHidden());
        QVERIFY(!form.findChild<QWidget*>(QStringLiteral("Viewport")));
        QTRY_VERIFY(!page->graphicsEffect());
        TFormCustomView::SetAnimationTimeScale(0);
    }

    // Texts go by name onto buttons, labels and group boxes; a name without a control raises.
    void controlTextsGoOntoTheControlsOfTheirNames() {
        TFormCustomView form;
        form.setObjectName(QStringLiteral("Form"));
        auto* button = NamedChild<QPushButton>(form.Body(), QStringLiteral("BtnGo"));
        auto* label = NamedChild<QLabel>(form.Body(), QStringLiteral("LabelName"));
        auto* group = NamedChild<QGroupBox>(form.Body(), QStringLiteral("GroupBoxCase"));
        auto* box = NamedChild<QCheckBox>(group, QStringLiteral("CheckBoxAll"));
        SetControlTexts(
            &form,
            {{"BtnGo", "Go"}, {"LabelName", "Name"}, {"GroupBoxCase", "Case"}, {"CheckBoxAll", "All"}});
        QCOMPARE(button->text(), QStringLiteral("Go"));
        QCOMPARE(label->text(), QStringLiteral("Name"));
        QCOMPARE(group->title(), QStringLiteral("Case"));
        QCOMPARE(box->text(), QStringLiteral("All"));
        QCOMPARE(MessageOf([&] {
                     SetControlTexts(&form, {{"BtnGone", "Gone"}});
                 }),
                 QStringLiteral("Form has no control BtnGone to show a text in."));
    }
};

QTEST_MAIN(CustomViewTest)
#include "CustomViewTest.moc"
