#include "ViewComponentOrdMnf.h"

#include "ViewLineOrdMnf.h"

#include "Corvelan.FormControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TComponentOrdMnfView::TComponentOrdMnfView(QWidget* AOwner) : TDocumentLinesView(AOwner, TLineTabs::ltOwn) {
    setObjectName(QStringLiteral("ComponentOrdMnfView"));
    TabValues = TabLine;
    TabValues->setObjectName(QStringLiteral("TabValues"));
    BtnAcceptLine->setObjectName(QStringLiteral("BtnAccept"));
    BtnCancelLine->setObjectName(QStringLiteral("BtnCancel"));
    QGridLayout& grid = LineGrid();
    const auto edit = [&](const char* ALabel, const char* AField, const char* AName = nullptr) {
        return AddEdit(grid, QLatin1String(ALabel), QLatin1String(AField), true,
                       AName ? QLatin1String(AName) : QString());
    };
    EditCD_COMPONENT = edit("LabelACD_COMPONENT", "CD_COMPONENT");
    BtnListItems = NamedChild<QToolButton>(TabValues, QStringLiteral("BtnListItems"));
    BtnListItems->setText(QStringLiteral("..."));
    grid.addWidget(BtnListItems, grid.rowCount() - 1, 2);
    ModeListAdd(BtnListItems, TMode::fmEdit);
    EditDS_COMPONENT = edit("LabelDescription", "DS_COMPONENT");
    EditID_BATCH = AddEdit(grid, QStringLiteral("LabelBatch"), QStringLiteral("ID_BATCH"), false);
    EditQTY_QUANTITY = edit("LabelAQTY_QUANTITY", "QTY_QUANTITY");
    EditDIM_X = edit("LabelDIM_AX", "DIM_X");
    EditDIM_Y = edit("LabelDIM_AY", "DIM_Y");
    EditDIM_Z = edit("LabelDIM_AZ", "DIM_Z");
    LabelDIM_AX = TabValues->findChild<QLabel*>(QStringLiteral("LabelDIM_AX"));
    LabelDIM_AY = TabValues->findChild<QLabel*>(QStringLiteral("LabelDIM_AY"));
    LabelDIM_AZ = TabValues->findChild<QLabel*>(QStringLiteral("LabelDIM_AZ"));
    EditPOS_X_1 = edit("LabelPOS_X", "POS_X_1");
    EditPOS_Y_1 = edit("LabelPOS_Y", "POS_Y_1");
    EditPOS_Z_1 = edit("LabelPOS_Z", "POS_Z_1");
    EditROT_X_1 = edit("LabelROT_X", "ROT_X_1");
    EditROT_Y_1 = edit("LabelROT_Y", "ROT_Y_1");
    EditROT_Z_1 = edit("LabelROT_Z", "ROT_Z_1");

    auto* layouts = NamedChild<QGroupBox>(TabValues, QStringLiteral("GroupBoxLayout"));
    auto* layoutRow = new QHBoxLayout(layouts);
    FLayouts = new QButtonGroup(this);
    RadioButtonNone = AddRadio(layouts, *layoutRow, "RadioButtonNone", QString(), LayoutButtons);
    for (const auto& [name, letter] : {std::pair{"RadioButtonUp", "U"}, std::pair{"RadioButtonDown", "D"},
                                       std::pair{"RadioButtonLeft", "L"}, std::pair{"RadioButtonRight", "R"},
                                       std::pair{"RadioButtonBack", "B"}, std::pair{"RadioButtonFront", "F"}})
        AddRadio(layouts, *layoutRow, name, QLatin1String(letter), LayoutButtons);
    grid.addWidget(layouts, grid.rowCount(), 0, 1, 3);
    auto* orientations = NamedChild<QGroupBox>(TabValues, QStringLiteral("GroupBoxOrientation"));
    auto* orientationRow = new QHBoxLayout(orientations);
    FOrientations = new QButtonGroup(this);
    AddRadio(orientations, *orientationRow, "RadioButtonHorizontal", QStringLiteral("H"), OrientationButtons);
    AddRadio(orientations, *orientationRow, "RadioButtonVertical", QStringLiteral("V"), OrientationButtons);
    grid.addWidget(orientations, grid.rowCount(), 0, 1, 3);
    for (const auto& [button, letter] : LayoutButtons) {
        FLayouts->addButton(button);
        connect(button, &QRadioButton::clicked, this,
                [this, letter = letter] { emit LayoutClicked(letter); });
    }
    for (const auto& [button, letter] : OrientationButtons) {
        FOrientations->addButton(button);
        connect(button, &QRadioButton::clicked, this,
                [this, letter = letter] { emit OrientationClicked(letter); });
    }

    const int colorRow = grid.rowCount();
    grid.addWidget(NamedChild<QLabel>(TabValues, QStringLiteral("LabelACD_COLOR")), colorRow, 0);
    ComboBoxCD_COLOR = NamedChild<QComboBox>(TabValues, QStringLiteral("ComboBoxCD_COLOR"));
    ColorBoxALPHA_COLOR = NamedChild<QLabel>(TabValues, QStringLiteral("ColorBoxALPHA_COLOR"));
    ColorBoxALPHA_COLOR->setFixedSize(24, 24);
    grid.addWidget(ComboBoxCD_COLOR, colorRow, 1);
    grid.addWidget(ColorBoxALPHA_COLOR, colorRow, 2);
    MapProperty(ComboBoxCD_COLOR, QStringLiteral("CD_COLOR"), "currentText");
    ModeListAdd(ComboBoxCD_COLOR, TMode::fmEdit);
    ComboBoxCD_COLOR->installEventFilter(this);
    connect(ComboBoxCD_COLOR, &QComboBox::activated, this, [this](int AIndex) {
        WriteValue(QStringLiteral("CD_COLOR"), ComboBoxCD_COLOR->itemText(AIndex));
        emit ColorChosen();
    });
    EditPACKAGE = edit("LabelAPACKAGE", "PACKAGE");
    EditPRICE = edit("LabelPriceUnit", "PRICE");
    EditEXPLANATION = edit("LabelAEXPLANATION", "EXPLANATION");
    auto* drawing = new QHBoxLayout;
    SwitchAutoDrawing = NamedChild<QCheckBox>(TabValues, QStringLiteral("SwitchAutoDrawing"));
    BtnDrawOpenSCAD = NamedChild<QPushButton>(TabValues, QStringLiteral("BtnDrawOpenSCAD"));
    drawing->addWidget(SwitchAutoDrawing);
    drawing->addStretch(1);
    drawing->addWidget(BtnDrawOpenSCAD);
    grid.addLayout(drawing, grid.rowCount(), 0, 1, 3);
    ModeListAdd(SwitchAutoDrawing, TMode::fmFixed);
    ModeListAdd(BtnDrawOpenSCAD, TMode::fmFixed);

    TabSpecificDraw = NamedChild<QWidget>(PageControl, QStringLiteral("TabSpecificDraw"));
    PageControl->addTab(TabSpecificDraw, QString());
    auto* script = new QVBoxLayout(TabSpecificDraw);
    MemoScriptDrawing = NamedChild<QPlainTextEdit>(TabSpecificDraw, QStringLiteral("MemoScriptDrawing"));
    script->addWidget(MemoScriptDrawing);
    MapProperty(MemoScriptDrawing, QStringLiteral("SCRIPT_DRAWING"), "plainText");
    ModeListAdd(MemoScriptDrawing, TMode::fmReadOnly);
    OrderTabAsLaidOut();
}

TComponentOrdMnfView::~TComponentOrdMnfView() = default;

QRadioButton* TComponentOrdMnfView::AddRadio(QWidget* AParent, QLayout& ALayout, const char* AName,
                                             const QString& ALetter,
                                             QList<std::pair<QRadioButton*, QString>>& AButtons) {
    auto* button = NamedChild<QRadioButton>(AParent, QLatin1String(AName));
    ALayout.addWidget(button);
    ModeListAdd(button, TMode::fmEdit);
    AButtons << std::pair{button, ALetter};
    return button;
}

void TComponentOrdMnfView::SetColors(const std::vector<QVariantList>& AColors) {
    ComboBoxCD_COLOR->clear();
    ComboBoxCD_COLOR->addItem(QString());
    for (const QVariantList& row : AColors)
        ComboBoxCD_COLOR->addItem(row.value(0).toString());
    Refreshed();
}

void TComponentOrdMnfView::Refreshed() {
    if (!ComboBoxCD_COLOR) return;
    ComboBoxCD_COLOR->setCurrentIndex(ComboBoxCD_COLOR->findText(Value(QStringLiteral("CD_COLOR"))));
    ShowAlphaColor(*ColorBoxALPHA_COLOR, Value(QStringLiteral("ALPHA_COLOR")));
    const QString layout = Value(QStringLiteral("LAYOUT")).trimmed();
    for (const auto& [button, letter] : LayoutButtons)
        button->setChecked(letter == layout);
    const QString orientation = Value(QStringLiteral("ORIENTATION")).trimmed();
    FOrientations->setExclusive(false);
    for (const auto& [button, letter] : OrientationButtons)
        button->setChecked(letter == orientation);
    FOrientations->setExclusive(true);
}

bool TComponentOrdMnfView::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == ComboBoxCD_COLOR && AEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete) {
        if (Mode() == TMode::fmEdit) emit ColorDeleted();
        return true;
    }
    return TDocumentLinesView::eventFilter(AWatched, AEvent);
}
