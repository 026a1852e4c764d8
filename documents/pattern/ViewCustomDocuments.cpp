#include "ViewCustomDocuments.h"

#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ElidedLabel.h"
#include "Corvelan.FormControls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

// TDocumentLineRow

const QStringList TDocumentLineRow::TextNames{
    QStringLiteral("textCD_ARTICULO"), QStringLiteral("textDESCRIPCION"), QStringLiteral("textQTY_CANTIDAD"),
    QStringLiteral("textPRI_UNIDAD"),  QStringLiteral("textPRC_DTO"),     QStringLiteral("textIMP_DTO"),
    QStringLiteral("textPRC_IVA"),     QStringLiteral("textIMP_NETO")};

const QStringList TDocumentLineRow::StateNames{QStringLiteral("img_unchanged"),
                                               QStringLiteral("img_modified"), QStringLiteral("img_new"),
                                               QStringLiteral("img_deleted"), QStringLiteral("img_unknown")};

namespace {

// The pictures of the line states, drawn as marks.
const char* const StateMarks[] = {"=", "*", "+", "x", "?"};

// The details' scroll area: a control Tab reaches is scrolled into view, and one taller
// than the area (the lines) from its top, so that the tabs above it stay in sight.
class TDetailsScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool ANext) override {
        if (!QWidget::focusNextPrevChild(ANext)) return false;
        QWidget* focused = focusWidget();
        if (!focused || !widget() || !widget()->isAncestorOf(focused)) return true;
        if (focused->height() <= viewport()->height()) {
            ensureWidgetVisible(focused);
        } else {
            const QPoint top = focused->mapTo(widget(), QPoint(0, 0));
            ensureVisible(top.x(), top.y(), 0, 50);
        }
        return true;
    }
};

// The state pictures of a line row, one over the other in a box without a layout: showing
// one and hiding another lays out neither the box nor the row again.
class TStateBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent* AEvent) override {
        for (QWidget* picture : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            picture->setGeometry(rect());
        QWidget::resizeEvent(AEvent);
    }
};

} // namespace

TDocumentLineRow::TDocumentLineRow(QWidget* AParent, const QStringList& ANames)
    : QFrame(AParent), FNames(ANames) {
    setObjectName(QStringLiteral("PtoVtaLineStyle"));
    setFrameShape(QFrame::StyledPanel);
    setFixedHeight(TDocumentLinesTree::RowHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* states = new TStateBox(this);
    states->setFixedWidth(12);
    states->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    for (qsizetype i = 0; i < StateNames.size(); ++i) {
        auto* state = NamedChild<QLabel>(states, StateNames[i]);
        state->setText(QLatin1String(StateMarks[i]));
        state->hide();
        FStates.push_back(state);
    }
    layout->addWidget(states);
    auto* file = NamedChild<QLabel>(this, QStringLiteral("fileimage"));
    file->hide();
    layout->addWidget(file);
    for (const QString& name : FNames) {
        auto* text = NamedChild<TElidedLabel>(this, name);
        layout->addWidget(text, name == QStringLiteral("textDESCRIPCION") ? 4 : 1);
        FTexts.push_back(text);
    }
    BtnModifyLine = NamedChild<QPushButton>(this, QStringLiteral("BtnModifyLine"));
    BtnDuplicateLine = NamedChild<QPushButton>(this, QStringLiteral("BtnDuplicateLine"));
    BtnDeleteLine = NamedChild<QPushButton>(this, QStringLiteral("BtnDeleteLine"));
    BtnModifyLine->setText(QStringLiteral("..."));
    BtnDuplicateLine->setText(QStringLiteral("++"));
    BtnDeleteLine->setText(QStringLiteral("-"));
    for (QPushButton* button : {BtnModifyLine, BtnDuplicateLine, BtnDeleteLine}) {
        button->setFixedWidth(28);
        // The lines' own keys reach them (see TDocumentLinesTree).
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
}

QLabel* TDocumentLineRow::TextLabel(const QString& AName) const {
    const qsizetype index = FNames.indexOf(AName);
    return index >= 0 ? FTexts[static_cast<size_t>(index)] : nullptr;
}

void TDocumentLineRow::SetText(const QString& AName, const QString& AText) {
    if (QLabel* label = TextLabel(AName)) label->setText(AText);
}

QString TDocumentLineRow::Text(const QString& AName) const {
    const QLabel* label = TextLabel(AName);
    return label ? label->text() : QString();
}

// A hidden text keeps its place, so that the columns of the rows stay aligned.
void TDocumentLineRow::SetTextVisible(const QString& AName, bool AVisible) {
    QLabel* label = TextLabel(AName);
    if (!label) return;
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    label->setVisible(AVisible);
}

bool TDocumentLineRow::IsTextVisible(const QString& AName) const {
    const QLabel* label = TextLabel(AName);
    return label && !label->isHidden();
}

void TDocumentLineRow::ShowState(int AState) {
    for (size_t i = 0; i < FStates.size(); ++i)
        FStates[i]->setVisible(static_cast<int>(i) == AState);
}

QString TDocumentLineRow::ShownState() const {
    for (size_t i = 0; i < FStates.size(); ++i)
        if (!FStates[i]->isHidden()) return StateNames[static_cast<qsizetype>(i)];
    return {};
}

void TDocumentLineRow::SetCurrent(bool AValue) {
    if (FCurrent == AValue) return;
    FCurrent = AValue;
    setFrameShadow(AValue ? QFrame::Sunken : QFrame::Plain);
    setBackgroundRole(AValue ? QPalette::Highlight : QPalette::Window);
    setAutoFillBackground(AValue);
}

void TDocumentLineRow::MakeHeading() {
    const auto keepRoom = [](QWidget* AWidget) {
        QSizePolicy policy = AWidget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        AWidget->setSizePolicy(policy);
    };
    ShowState(0);
    FStates.front()->clear();
    for (QPushButton* button : {BtnModifyLine, BtnDuplicateLine, BtnDeleteLine}) {
        keepRoom(button);
        button->hide();
    }
    for (QLabel* text : FTexts) {
        QFont font = text->font();
        font.setBold(true);
        text->setFont(font);
    }
    setFixedHeight(TDocumentLinesTree::HeadingHeight);
}

void TDocumentLineRow::SetTextMinimumWidth(const QString& AName, int AWidth) {
    if (QLabel* label = TextLabel(AName)) label->setMinimumWidth(AWidth);
}

void TDocumentLineRow::mousePressEvent(QMouseEvent* AEvent) {
    emit Clicked();
    QFrame::mousePressEvent(AEvent);
}

void TDocumentLineRow::mouseDoubleClickEvent(QMouseEvent* AEvent) {
    emit DoubleClicked();
    QFrame::mouseDoubleClickEvent(AEvent);
}

// TDocumentLinesTree

TDocumentLinesTree::TDocumentLinesTree(QWidget* AParent) : QScrollArea(AParent) {
    setObjectName(QStringLiteral("TreeViewLines"));
    setWidgetResizable(true);
    setFocusPolicy(Qt::StrongFocus);
    FBody = new QWidget(this);
    auto* layout = new QVBoxLayout(FBody);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addStretch(1);
    setWidget(FBody);
    FBody->installEventFilter(this);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceHeading(); });
}

void TDocumentLinesTree::SetTextNames(const QStringList& ANames) {
    FTextNames = ANames;
    // The headings follow the rows' texts.
    delete FHeading;
    FHeading = nullptr;
    if (FHeadingArea) FHeadingArea->hide();
    setViewportMargins(0, 0, 0, 0);
}

void TDocumentLinesTree::SetHeadings(const QStringList& AHeadings) {
    if (AHeadings.isEmpty()) {
        delete FHeading;
        FHeading = nullptr;
        if (FHeadingArea) FHeadingArea->hide();
        setViewportMargins(0, 0, 0, 0);
        return;
    }
    if (!FHeading) {
        if (!FHeadingArea) FHeadingArea = new QWidget(this);
        FHeading = FTextNames.isEmpty() ? new TDocumentLineRow(FHeadingArea)
                                        : new TDocumentLineRow(FHeadingArea, FTextNames);
        FHeading->setObjectName(QStringLiteral("LinesHeading"));
        FHeading->MakeHeading();
        setViewportMargins(0, HeadingHeight, 0, 0);
    }
    const QStringList& names = FTextNames.isEmpty() ? TDocumentLineRow::TextNames : FTextNames;
    for (qsizetype i = 0; i < names.size(); ++i)
        FHeading->SetText(names[i], AHeadings.value(i));
    FitColumns();
    PlaceHeading();
    FHeading->show();
    FHeadingArea->show();
}

// Each column as wide as its heading and the widest of its values shown, so that no code,
// number or date is cut; the description keeps room for a readable start of itself and
// takes what is left. Rows wider than the lines scroll across under their headings.
void TDocumentLinesTree::FitColumns() {
    if (!FHeading) return;
    const QStringList& names = FTextNames.isEmpty() ? TDocumentLineRow::TextNames : FTextNames;
    QList<int> widths;
    for (const QString& name : names) {
        const QLabel* heading = FHeading->TextLabel(name);
        int width = heading->text().isEmpty() ? 0 : heading->fontMetrics().horizontalAdvance(heading->text());
        if (name == QLatin1String("textDESCRIPCION")) {
            width = qMax(width, ReadableDescription * fontMetrics().averageCharWidth());
        } else {
            for (int row = 0; row < FCount; ++row)
                if (const QLabel* value = Row(row).TextLabel(name); value && !value->isHidden())
                    width = qMax(width, value->fontMetrics().horizontalAdvance(value->text()));
        }
        // A text's advance is rounded where its cut measures it exactly.
        widths << (width > 0 ? width + 4 : 0);
    }
    SetColumnMinimumWidths(widths);
}

void TDocumentLinesTree::SetColumnMinimumWidths(const QList<int>& AWidths) {
    FMinimumWidths = AWidths;
    if (FHeading) ApplyMinimumWidths(*FHeading);
    for (TDocumentLineRow* row : FRows)
        ApplyMinimumWidths(*row);
}

void TDocumentLinesTree::ApplyMinimumWidths(TDocumentLineRow& ARow) const {
    const QStringList& names = FTextNames.isEmpty() ? TDocumentLineRow::TextNames : FTextNames;
    for (qsizetype i = 0; i < names.size() && i < FMinimumWidths.size(); ++i)
        ARow.SetTextMinimumWidth(names[i], FMinimumWidths[i]);
}

// The headings stand over the lines as wide as they are, and scroll across with them: a
// row narrower than its columns would cut them.
void TDocumentLinesTree::PlaceHeading() {
    if (!FHeading) return;
    const QRect area = viewport()->geometry();
    FHeadingArea->setGeometry(area.x(), area.y() - HeadingHeight, area.width(), HeadingHeight);
    FHeading->setGeometry(-horizontalScrollBar()->value(), 0, qMax(area.width(), FBody->width()),
                          HeadingHeight);
}

bool TDocumentLinesTree::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == FBody && AEvent->type() == QEvent::Resize) PlaceHeading();
    return QScrollArea::eventFilter(AWatched, AEvent);
}

bool TDocumentLinesTree::viewportEvent(QEvent* AEvent) {
    if (AEvent->type() == QEvent::Resize) PlaceHeading();
    return QScrollArea::viewportEvent(AEvent);
}

void TDocumentLinesTree::SetRowStyle(const QString& AName) {
    FRowStyle = AName;
    for (TDocumentLineRow* row : FRows)
        row->setObjectName(AName);
}

void TDocumentLinesTree::SetCount(int ACount) {
    Batched([this, ACount] { ShowRows(ACount); });
    SetCurrentIndex(ACount > 0 ? 0 : -1);
}

// A row or picture shown in a shown body lays the whole body out again: the body's layout
// rests while the rows change, and lays them out once after.
void TDocumentLinesTree::Batched(const std::function<void()>& AChange) {
    QLayout* layout = FBody->layout();
    if (!layout->isEnabled()) return AChange();
    layout->setEnabled(false);
    const auto relayout = qScopeGuard([layout] {
        layout->setEnabled(true);
        layout->activate();
    });
    AChange();
}

void TDocumentLinesTree::ShowRows(int ACount) {
    auto* layout = static_cast<QVBoxLayout*>(FBody->layout());
    while (static_cast<int>(FRows.size()) < ACount) {
        auto* row =
            FTextNames.isEmpty() ? new TDocumentLineRow(FBody) : new TDocumentLineRow(FBody, FTextNames);
        row->setObjectName(FRowStyle);
        const int index = static_cast<int>(FRows.size());
        layout->insertWidget(index, row);
        connect(row, &TDocumentLineRow::Clicked, this, [this, index] { SetCurrentIndex(index); });
        connect(row, &TDocumentLineRow::DoubleClicked, this, [this, index] { emit RowDoubleClicked(index); });
        connect(row->BtnModifyLine, &QPushButton::clicked, this,
                [this, index] { emit ModifyClicked(index); });
        connect(row->BtnDuplicateLine, &QPushButton::clicked, this,
                [this, index] { emit DuplicateClicked(index); });
        connect(row->BtnDeleteLine, &QPushButton::clicked, this,
                [this, index] { emit DeleteClicked(index); });
        ApplyButtonTexts(*row);
        ApplyButtons(*row);
        ApplyMinimumWidths(*row);
        FRows.push_back(row);
    }
    for (size_t i = 0; i < FRows.size(); ++i)
        FRows[i]->setVisible(static_cast<int>(i) < ACount);
    FCount = ACount;
}

void TDocumentLinesTree::Fill(int ACount, TRowButtons AButtons,
                              const std::function<void(int, TDocumentLineRow&)>& AFill) {
    Batched([&] {
        ShowRows(ACount);
        FButtons = AButtons;
        for (TDocumentLineRow* row : FRows)
            ApplyButtons(*row);
        for (int i = 0; i < ACount; ++i)
            AFill(i, Row(i));
        FitColumns();
    });
    SetCurrentIndex(ACount > 0 ? 0 : -1);
}

void TDocumentLinesTree::ApplyButtons(TDocumentLineRow& ARow) const {
    ARow.BtnModifyLine->setEnabled(FButtons.Modify);
    ARow.BtnDuplicateLine->setEnabled(FButtons.Duplicate);
    ARow.BtnDeleteLine->setEnabled(FButtons.Delete);
}

void TDocumentLinesTree::SetButtonTexts(const QString& AModify, const QString& ADuplicate,
                                        const QString& ADelete) {
    FModifyText = AModify;
    FDuplicateText = ADuplicate;
    FDeleteText = ADelete;
    for (TDocumentLineRow* row : FRows)
        ApplyButtonTexts(*row);
}

void TDocumentLinesTree::ApplyButtonTexts(TDocumentLineRow& ARow) const {
    ARow.BtnModifyLine->setToolTip(FModifyText);
    ARow.BtnDuplicateLine->setToolTip(FDuplicateText);
    ARow.BtnDeleteLine->setToolTip(FDeleteText);
}

void TDocumentLinesTree::keyPressEvent(QKeyEvent* AEvent) {
    const int page = qMax(1, viewport()->height() / RowHeight);
    const bool control = AEvent->modifiers() & Qt::ControlModifier;
    switch (AEvent->key()) {
    case Qt::Key_Up:
        SetCurrentIndex(qMax(0, FCurrent - 1));
        break;
    case Qt::Key_Down:
        SetCurrentIndex(qMin(FCount - 1, FCurrent + 1));
        break;
    case Qt::Key_PageUp:
        SetCurrentIndex(qMax(0, FCurrent - page));
        break;
    case Qt::Key_PageDown:
        SetCurrentIndex(qMin(FCount - 1, FCurrent + page));
        break;
    case Qt::Key_Home:
        SetCurrentIndex(0);
        break;
    case Qt::Key_End:
        SetCurrentIndex(FCount - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (FCurrent >= 0) emit RowDoubleClicked(FCurrent);
        break;
    case Qt::Key_Delete:
        if (FCurrent >= 0) emit DeleteClicked(FCurrent);
        break;
    case Qt::Key_Insert:
        emit NewLineRequested();
        break;
    case Qt::Key_D:
        if (!control) return QScrollArea::keyPressEvent(AEvent);
        if (FCurrent >= 0) emit DuplicateClicked(FCurrent);
        break;
    default:
        return QScrollArea::keyPressEvent(AEvent);
    }
    AEvent->accept();
}

// The frame tells that the keys act on the lines.
void TDocumentLinesTree::focusInEvent(QFocusEvent* AEvent) {
    setFrameShadow(QFrame::Sunken);
    setLineWidth(2);
    if (FCurrent < 0 && FCount > 0) SetCurrentIndex(0);
    QScrollArea::focusInEvent(AEvent);
}

void TDocumentLinesTree::focusOutEvent(QFocusEvent* AEvent) {
    setLineWidth(1);
    QScrollArea::focusOutEvent(AEvent);
}

void TDocumentLinesTree::SetCurrentIndex(int AIndex) {
    if (AIndex >= FCount) AIndex = FCount - 1;
    for (size_t i = 0; i < FRows.size(); ++i)
        FRows[i]->SetCurrent(static_cast<int>(i) == AIndex);
    if (AIndex == FCurrent) return;
    FCurrent = AIndex;
    if (AIndex >= 0) ensureWidgetVisible(FRows[static_cast<size_t>(AIndex)]);
    emit CurrentChanged(AIndex);
}

// TDocumentCard

const QStringList TDocumentCard::TextNames{
    QStringLiteral("textSERIE"),      QStringLiteral("textNUM_DOC"),  QStringLiteral("textFECHA"),
    QStringLiteral("textCD_CLIENTE"), QStringLiteral("textNIF"),      QStringLiteral("textTELEFONO"),
    QStringLiteral("textEMAIL"),      QStringLiteral("textIMP_NETO"), QStringLiteral("textIMP_TOTAL"),
    QStringLiteral("textSTATE"),      QStringLiteral("textREMESA"),   QStringLiteral("textIMP_COBRO")};

const QStringList TDocumentCard::CutTextNames{QStringLiteral("textCD_CLIENTE"), QStringLiteral("textNIF"),
                                              QStringLiteral("textTELEFONO"), QStringLiteral("textEMAIL")};

TDocumentCard::TDocumentCard(QWidget* AParent) : QFrame(AParent) {
    setObjectName(QStringLiteral("PtoVtaStyle"));
    setFrameShape(QFrame::StyledPanel);
    setFixedHeight(43);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(14);
    for (const QString& name : TextNames) {
        auto* text = NamedChild<TElidedLabel>(this, name);
        // Each text whole while the card has room; the party's name takes the rest and is
        // the first cut.
        text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        layout->addWidget(text, name == QStringLiteral("textCD_CLIENTE") ? 1 : 0);
        text->hide();
        FTexts.push_back(text);
    }
}

void TDocumentCard::SetText(const QString& AName, const QString& AText) {
    const qsizetype index = TextNames.indexOf(AName);
    if (index < 0) return;
    QLabel* text = FTexts[static_cast<size_t>(index)];
    text->setText(AText);
    // An empty text leaves no gap between the others.
    text->setVisible(!AText.isEmpty());
    // Numbers, dates and the state are never cut; the party is cut first but keeps room for
    // its code and the start of its name; the contact texts give way as well.
    const int whole = text->fontMetrics().horizontalAdvance(AText) + 2;
    if (AName == QLatin1String("textCD_CLIENTE"))
        text->setMinimumWidth(qMin(whole, 36 * text->fontMetrics().averageCharWidth()));
    else if (!CutTextNames.contains(AName))
        text->setMinimumWidth(whole);
    FitTexts();
}

void TDocumentCard::Clear() {
    for (QLabel* text : FTexts) {
        text->clear();
        text->hide();
    }
    FitTexts();
}

void TDocumentCard::resizeEvent(QResizeEvent* AEvent) {
    FitTexts();
    QFrame::resizeEvent(AEvent);
}

// The party is cut first, down to its start; then the contact texts share what is left,
// the widest cut first, so that a long e-mail does not push the fiscal id and the phone
// out of sight.
void TDocumentCard::FitTexts() {
    // Room the layout's rounding may take from the texts.
    constexpr int Slack = 4;
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    int room = contentsRect().width() - margins.left() - margins.right();
    int shown = 0;
    QLabel* party = nullptr;
    std::vector<QLabel*> contacts;
    std::vector<int> wanted;
    for (size_t i = 0; i < FTexts.size(); ++i) {
        QLabel* text = FTexts[i];
        if (text->isHidden()) continue;
        ++shown;
        const QString& name = TextNames[static_cast<qsizetype>(i)];
        if (name == QLatin1String("textCD_CLIENTE")) {
            party = text;
        } else if (CutTextNames.contains(name)) {
            contacts.push_back(text);
            wanted.push_back(
                std::max(static_cast<TElidedLabel*>(text)->WholeWidth(), text->sizeHint().width()));
        } else {
            room -= std::max(text->minimumWidth(), text->sizeHint().width());
        }
    }
    room -= spacing * std::max(shown - 1, 0);
    const int asked = std::accumulate(wanted.begin(), wanted.end(), 0);
    const int partyWhole =
        party ? std::max(static_cast<TElidedLabel*>(party)->WholeWidth(), party->sizeHint().width()) : 0;
    const int partyLeast = party ? party->minimumWidth() : 0;
    std::vector<int> widths = wanted;
    int partyMost = QWIDGETSIZE_MAX;
    if (partyWhole + asked > room) {
        if (partyLeast + asked + Slack <= room) {
            partyMost = room - asked - Slack;
        } else {
            partyMost = partyLeast;
            const int between = spacing * std::max(static_cast<int>(contacts.size()) - 1, 0);
            widths =
                TElidedTextsLine::Widths(wanted, std::max(room - partyLeast - Slack, 0) + between, spacing);
        }
    }
    if (party) party->setMaximumWidth(std::max(partyMost, partyLeast));
    for (size_t i = 0; i < contacts.size(); ++i)
        contacts[i]->setMaximumWidth(widths[i] >= wanted[i] ? QWIDGETSIZE_MAX : widths[i]);
}

namespace {

// The card's texts that each order mark lights.
QStringList LitTexts(const QString& AEffect) {
    if (AEffect == QLatin1String("EffectNumDoc"))
        return {QStringLiteral("textSERIE"), QStringLiteral("textNUM_DOC")};
    if (AEffect == QLatin1String("EffectPersona")) return {QStringLiteral("textCD_CLIENTE")};
    if (AEffect == QLatin1String("EffectState")) return {QStringLiteral("textSTATE")};
    if (AEffect == QLatin1String("EffectFecha")) return {QStringLiteral("textFECHA")};
    if (AEffect == QLatin1String("EffectRemesa"))
        return {QStringLiteral("textREMESA"), QStringLiteral("textNUM_DOC")};
    if (AEffect == QLatin1String("EffectRemesaBanco")) return {QStringLiteral("textCD_CLIENTE")};
    return {};
}

} // namespace

void TDocumentCard::SetLit(const QString& AEffect) {
    FLit = AEffect;
    const QStringList lit = LitTexts(AEffect);
    for (qsizetype i = 0; i < TextNames.size(); ++i) {
        QLabel* text = FTexts[static_cast<size_t>(i)];
        const bool on = lit.contains(TextNames[i]);
        QFont font = text->font();
        font.setBold(on);
        text->setFont(font);
        text->setProperty("lit", on);
    }
}

bool TDocumentCard::IsLit(const QString& AName) const {
    return LitTexts(FLit).contains(AName);
}

QString TDocumentCard::Text(const QString& AName) const {
    const qsizetype index = TextNames.indexOf(AName);
    return index >= 0 ? FTexts[static_cast<size_t>(index)]->text() : QString();
}

// TDocumentView

TDocumentView::TDocumentView(QWidget* AOwner) : TFormModuleView(AOwner) {
    setObjectName(QStringLiteral("DocumentView"));
    BuildSearchButtons();
    BuildEditPage();
    BuildDocumentCommands();
    resize(1000, 680);
}

bool TDocumentView::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AEvent->type() == QEvent::ToolTip && AWatched->isWidgetType() &&
        ExpanderPreviousStates->isChecked()) {
        auto* control = static_cast<QWidget*>(AWatched);
        // A tool tip nobody shows goes on to the parents: only the control under the
        // mouse decides.
        const bool underMouse = !control->childAt(static_cast<QHelpEvent*>(AEvent)->pos());
        if (underMouse && isAncestorOf(control) && control != ExpanderPreviousStates &&
            !ExpanderPreviousStates->isAncestorOf(control) && !qobject_cast<QAbstractButton*>(control))
            ExpanderPreviousStates->setChecked(false);
    }
    return TFormModuleView::eventFilter(AWatched, AEvent);
}

void TDocumentView::BuildSearchButtons() {
    ImageRefresh = NamedChild<QToolButton>(SearchPage, QStringLiteral("ImageRefresh"));
    ImageHelpSearch = NamedChild<QToolButton>(SearchPage, QStringLiteral("ImageHelpSearch"));
    BtnGoEdition = NamedChild<QPushButton>(SearchPage, QStringLiteral("BtnGoEdition"));
    BtnQuickNew = NamedChild<QPushButton>(SearchPage, QStringLiteral("BtnQuickNew"));
    BtnDsgReports = NamedChild<QPushButton>(SearchPage, QStringLiteral("BtnDsgReports"));
    ImageRefresh->setText(QStringLiteral("⟳"));
    ImageHelpSearch->setText(QStringLiteral("?"));
    BtnGoEdition->setText(QStringLiteral(">"));
    BtnQuickNew->setText(QStringLiteral("+"));
    BtnOrderBy = NamedChild<QPushButton>(SearchPage, QStringLiteral("BtnOrderBy"));
    TextBtnOrderBy = NamedChild<QLabel>(SearchPage, QStringLiteral("TextBtnOrderBy"));
    BtnFilter = NamedChild<QPushButton>(SearchPage, QStringLiteral("BtnFilter"));
    TextBtnFilteredBy = NamedChild<QLabel>(SearchPage, QStringLiteral("TextBtnFilteredBy"));
    BtnClearFilter = NamedChild<QPushButton>(SearchPage, QStringLiteral("BtnClearFilter"));
    BtnOrderBy->setText(QStringLiteral("⇅"));
    BtnFilter->setText(QStringLiteral("▽"));
    BtnClearFilter->setText(QStringLiteral("X"));
    auto* row = new QHBoxLayout;
    for (QWidget* button :
         std::initializer_list<QWidget*>{ImageRefresh, BtnDsgReports, BtnQuickNew, BtnGoEdition, BtnOrderBy,
                                         TextBtnOrderBy, BtnFilter, TextBtnFilteredBy, BtnClearFilter}) {
        row->addWidget(button);
        if (button == BtnGoEdition) row->addSpacing(12);
    }
    for (QWidget* control : PanelButtons())
        control->hide();
    row->addStretch(1);
    row->addWidget(ImageHelpSearch);
    static_cast<QVBoxLayout*>(SearchPage->layout())->insertLayout(0, row);
}

QList<QWidget*> TDocumentView::PanelButtons() const {
    return {BtnOrderBy, TextBtnOrderBy, BtnFilter, TextBtnFilteredBy, BtnClearFilter};
}

void TDocumentView::PlaceSearchPanels(QWidget* AOrderBy, QWidget* AFilter) {
    auto* layout = static_cast<QVBoxLayout*>(SearchPage->layout());
    // Under the search text, above the list.
    layout->insertWidget(2, AOrderBy);
    AOrderBy->hide();
    connect(BtnOrderBy, &QPushButton::clicked, AOrderBy,
            [AOrderBy] { AOrderBy->setVisible(AOrderBy->isHidden()); });
    BtnOrderBy->show();
    TextBtnOrderBy->show();
    if (!AFilter) return;
    layout->insertWidget(3, AFilter);
    AFilter->hide();
    for (QWidget* control : PanelButtons())
        control->show();
    connect(BtnFilter, &QPushButton::clicked, AFilter,
            [AFilter] { AFilter->setVisible(AFilter->isHidden()); });
}

void TDocumentView::BuildEditPage() {
    DragTreeView = new TDocumentCard(EditFields);
    PanelHeader = NamedChild<QWidget>(EditFields, QStringLiteral("PanelHeader"));
    PanelHeader->setAcceptDrops(true);
    HeaderLayout = new QGridLayout(PanelHeader);
    HeaderLayout->setContentsMargins(0, 0, 0, 0);

    LabelCurrentState = NamedChild<QLabel>(EditFields, QStringLiteral("LabelCurrentState"));
    EditDS_DOC_STATE = NamedChild<QLineEdit>(EditFields, QStringLiteral("EditDS_DOC_STATE"));
    ExpanderPreviousStates = NamedChild<QGroupBox>(EditFields, QStringLiteral("ExpanderPreviousStates"));
    ExpanderPreviousStates->setCheckable(true);
    ExpanderPreviousStates->setChecked(false);
    TreeViewPreviousStates =
        NamedChild<QTreeWidget>(ExpanderPreviousStates, QStringLiteral("TreeViewPreviousStates"));
    TreeViewPreviousStates->setColumnCount(3);
    TreeViewPreviousStates->setHeaderHidden(true);
    TreeViewPreviousStates->setRootIsDecorated(false);
    TreeViewPreviousStates->setVisible(false);
    TreeViewPreviousStates->setMaximumHeight(90);
    (new QVBoxLayout(ExpanderPreviousStates))->addWidget(TreeViewPreviousStates);
    connect(ExpanderPreviousStates, &QGroupBox::toggled, TreeViewPreviousStates, &QWidget::setVisible);
    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(LabelCurrentState);
    stateRow->addWidget(EditDS_DOC_STATE, 1);
    stateRow->addWidget(ExpanderPreviousStates, 2);

    TabControlDetails = NamedChild<QTabWidget>(EditFields, QStringLiteral("TabControlDetails"));
    TabControlDetails->setAcceptDrops(true);
    TabLines = NamedChild<QWidget>(TabControlDetails, QStringLiteral("TabLines"));
    TabGeneral = NamedChild<QWidget>(TabControlDetails, QStringLiteral("TabGeneral"));
    TabEconomic = NamedChild<QWidget>(TabControlDetails, QStringLiteral("TabEconomic"));
    TabFiles = NamedChild<QWidget>(TabControlDetails, QStringLiteral("TabFiles"));
    for (QWidget* tab : {TabLines, TabGeneral, TabEconomic, TabFiles})
        TabControlDetails->addTab(tab, QString());
    LabelNewLine = NamedChild<QLabel>(TabLines, QStringLiteral("LabelNewLine"));
    BtnNewLine = NamedChild<QPushButton>(TabLines, QStringLiteral("BtnNewLine"));
    BtnNewLine->setText(QStringLiteral("+"));
    TreeViewLines = new TDocumentLinesTree(TabLines);
    TreeViewLines->setAcceptDrops(true);
    auto* linesBar = new QHBoxLayout;
    linesBar->addWidget(LabelNewLine);
    linesBar->addWidget(BtnNewLine);
    linesBar->addStretch(1);
    auto* linesLayout = new QVBoxLayout(TabLines);
    linesLayout->addLayout(linesBar);
    linesLayout->addWidget(TreeViewLines, 1);
    GeneralLayout = new QFormLayout(TabGeneral);
    EconomicLayout = new QFormLayout(TabEconomic);
    ListBoxFILES = NamedChild<TAttachmentsPanel>(TabFiles, QStringLiteral("ListBoxFILES"));
    (new QVBoxLayout(TabFiles))->addWidget(ListBoxFILES);

    GroupBoxClone = NamedChild<QGroupBox>(EditFields, QStringLiteral("GroupBoxClone"));
    CheckBoxCloneDocuments = NamedChild<QCheckBox>(GroupBoxClone, QStringLiteral("CheckBoxCloneDocuments"));
    (new QHBoxLayout(GroupBoxClone))->addWidget(CheckBoxCloneDocuments);
    GroupBoxClone->hide();

    BtnFirst = NamedChild<QPushButton>(EditFields, QStringLiteral("BtnFirst"));
    BtnPrior = NamedChild<QPushButton>(EditFields, QStringLiteral("BtnPrior"));
    BtnNext = NamedChild<QPushButton>(EditFields, QStringLiteral("BtnNext"));
    BtnLast = NamedChild<QPushButton>(EditFields, QStringLiteral("BtnLast"));
    ImageClone = NamedChild<QToolButton>(EditFields, QStringLiteral("ImageClone"));
    ImageRefreshRow = NamedChild<QToolButton>(EditFields, QStringLiteral("ImageRefreshRow"));
    BtnGoSearch = NamedChild<QPushButton>(EditFields, QStringLiteral("BtnGoSearch"));
    ImageHelpEdit = NamedChild<QToolButton>(EditFields, QStringLiteral("ImageHelpEdit"));
    BtnFirst->setText(QStringLiteral("|<"));
    BtnPrior->setText(QStringLiteral("<"));
    BtnNext->setText(QStringLiteral(">"));
    BtnLast->setText(QStringLiteral(">|"));
    ImageClone->setText(QStringLiteral("⧉"));
    ImageRefreshRow->setText(QStringLiteral("⟳"));
    BtnGoSearch->setText(QStringLiteral("<<"));
    ImageHelpEdit->setText(QStringLiteral("?"));
    auto* navigation = new QHBoxLayout;
    for (QWidget* button : std::initializer_list<QWidget*>{BtnGoSearch, BtnFirst, BtnPrior, BtnNext, BtnLast,
                                                           ImageRefreshRow, ImageClone})
        navigation->addWidget(button);
    navigation->addWidget(GroupBoxClone);
    navigation->addStretch(1);
    navigation->addWidget(ImageHelpEdit);

    auto* layout = new QVBoxLayout(EditFields);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DragTreeView);
    layout->addWidget(PanelHeader);
    layout->addLayout(stateRow);
    // The details scroll, so the form fits a small screen.
    auto* details = NamedChild<TDetailsScrollArea>(EditFields, QStringLiteral("ScrollTabControlDetails"));
    details->setWidgetResizable(true);
    // Only a frame around the details: Tab goes on into them.
    details->setFocusPolicy(Qt::NoFocus);
    details->setFrameShape(QFrame::NoFrame);
    details->setWidget(TabControlDetails);
    // Each tab is shown from its top.
    connect(TabControlDetails, &QTabWidget::currentChanged, details,
            [details] { details->ensureVisible(0, 0); });
    layout->addWidget(details, 1);
    layout->addLayout(navigation);
}

void TDocumentView::SetVisualTabOrder() {
    SetTabOrderAsLaidOut(Body());
}

QLabel* TDocumentView::AddHeaderEditor(const QString& ALabelName, QWidget* AEditor,
                                       const QString& AEditorName, int ARow, int AColumn) {
    auto* label = NamedChild<QLabel>(PanelHeader, ALabelName);
    label->setBuddy(AEditor);
    AEditor->setObjectName(AEditorName);
    AEditor->setParent(PanelHeader);
    HeaderLayout->addWidget(label, ARow, AColumn * 2);
    HeaderLayout->addWidget(AEditor, ARow, AColumn * 2 + 1);
    return label;
}
