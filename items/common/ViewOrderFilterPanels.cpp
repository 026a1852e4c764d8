#include "ViewOrderFilterPanels.h"

#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.PopOverPanel.h"
#include "Corvelan.TextFormat.h"
#include "IntlItems.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMetaProperty>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString Separator = QStringLiteral(" | ");
// Where a failure of a panel's handler is reported from.
const QString Name = QStringLiteral("TOrderFilterPanels");

QString DescriptionField(const QString& AField) {
    return AField.startsWith(QStringLiteral("CD_")) ? QStringLiteral("DS_") + AField.mid(3) : AField + u'_';
}

QMetaProperty LayoutProperty(const QString& AName) {
    const QMetaObject& meta = TCustomViewLayout::staticMetaObject;
    const int index = meta.indexOfProperty(AName.toUtf8().constData());
    return index < 0 ? QMetaProperty() : meta.property(index);
}

} // namespace

TOrderFilterPanels::TOrderFilterPanels(QWidget* APage, ISearchPanelsTarget& ATarget,
                                       const QList<TOrderChoice>& AOrders,
                                       const QList<TFilterChoice>& AFilters)
    : QObject(APage), FTarget(ATarget) {
    BuildOrderPanel(APage, AOrders);
    BuildFilterPanel(APage, AFilters);
}

void TOrderFilterPanels::BuildOrderPanel(QWidget* APage, const QList<TOrderChoice>& AOrders) {
    BtnOrderBy = NamedChild<QPushButton>(APage, QStringLiteral("BtnOrderBy"));
    BtnOrderBy->setText(TIntlItems::BtnOrderBy);
    TextOrderBy = NamedChild<QLabel>(APage, QStringLiteral("TextOrderBy"));
    MultiViewOrderBy =
        new TPopOverPanel(APage, QStringLiteral("MultiViewOrderBy"), QStringLiteral("BtnRollupOrderBy"));
    for (const TOrderChoice& choice : AOrders) {
        auto* radio =
            NamedChild<QRadioButton>(MultiViewOrderBy, QStringLiteral("RadioBtnOrderBy") + choice.Column);
        radio->setText(choice.Caption);
        MultiViewOrderBy->Body()->addWidget(radio);
        FOrders.append({choice, radio});
    }
    connect(BtnOrderBy, &QPushButton::clicked, MultiViewOrderBy,
            [this] { MultiViewOrderBy->PopUnder(BtnOrderBy); });
    TExceptionGuard::Connect(MultiViewOrderBy, &TPopOverPanel::Hidden, this, Name,
                             [this] { OnHiddenOrderBy(); });
}

void TOrderFilterPanels::BuildFilterPanel(QWidget* APage, const QList<TFilterChoice>& AFilters) {
    BtnFilter = NamedChild<QPushButton>(APage, QStringLiteral("BtnFilter"));
    BtnFilter->setText(TIntlItems::BtnFilteredBy);
    BtnClearFilter = NamedChild<QPushButton>(APage, QStringLiteral("BtnClearFilter"));
    BtnClearFilter->setText(QStringLiteral("X"));
    TextFilter = NamedChild<QLabel>(APage, QStringLiteral("TextFilter"));
    MultiViewFilter =
        new TPopOverPanel(APage, QStringLiteral("MultiViewFilter"), QStringLiteral("BtnRollupFilter"));
    MultiViewFilter->Body()->addLayout(new QGridLayout);
    for (const TFilterChoice& choice : AFilters)
        AddFilterRow(choice);
    connect(BtnFilter, &QPushButton::clicked, MultiViewFilter,
            [this] { MultiViewFilter->PopUnder(BtnFilter); });
    TExceptionGuard::Connect(MultiViewFilter, &TPopOverPanel::Hidden, this, Name,
                             [this] { OnHiddenFilter(); });
    TExceptionGuard::Connect(BtnClearFilter, &QPushButton::clicked, this, Name,
                             [this] { OnClickClearFilter(); });
}

void TOrderFilterPanels::AddFilterRow(const TFilterChoice& AChoice) {
    auto* grid = static_cast<QGridLayout*>(MultiViewFilter->Body()->itemAt(0)->layout());
    const int row = grid->rowCount();
    auto* label = NamedChild<QLabel>(MultiViewFilter, QStringLiteral("LabelFilter") + AChoice.Name);
    label->setText(AChoice.Caption);
    TFilterRow filter{
        AChoice, NamedChild<QComboBox>(MultiViewFilter, QStringLiteral("ComboBoxFilter") + AChoice.Field),
        NamedChild<QComboBox>(MultiViewFilter,
                              QStringLiteral("ComboBoxFilter") + DescriptionField(AChoice.Field))};
    auto* clear = NamedChild<QPushButton>(MultiViewFilter, QStringLiteral("BtnClearFilter") + AChoice.Name);
    clear->setText(QStringLiteral("X"));
    grid->addWidget(label, row, 0);
    grid->addWidget(filter.Codes, row, 1);
    grid->addWidget(filter.Descriptions, row, 2, 1, 1);
    grid->addWidget(clear, row, 3);
    grid->setColumnStretch(2, 1);
    FRows.append(filter);
    FillChoices(filter);
    for (QComboBox* combo : {filter.Codes, filter.Descriptions})
        connect(combo, &QComboBox::activated, this,
                [this, field = AChoice.Field](int AIndex) { TakeChosen(field, AIndex); });
    connect(clear, &QPushButton::clicked, this,
            [this, field = AChoice.Field] { OnClickClearFilterItem(field); });
}

// A code that is not among the choices still filters; its combos show no entry.
void TOrderFilterPanels::ShowFilterValue(const TFilterRow& ARow) {
    const QString code = FFilter.value(ARow.Choice.Field);
    const int index = code.isNull() ? -1 : ARow.Codes->findText(code, Qt::MatchExactly);
    for (QComboBox* combo : {ARow.Codes, ARow.Descriptions}) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
    }
}

void TOrderFilterPanels::FillChoices(const TFilterRow& ARow) {
    for (QComboBox* combo : {ARow.Codes, ARow.Descriptions}) {
        const QSignalBlocker blocker(combo);
        combo->clear();
    }
    for (const auto& [code, description] : ARow.Choice.Choices) {
        ARow.Codes->addItem(code);
        ARow.Descriptions->addItem(description);
    }
    ShowFilterValue(ARow);
}

void TOrderFilterPanels::SetFilterChoices(const QList<TFilterChoice>& AFilters) {
    for (const TFilterChoice& choice : AFilters)
        for (TFilterRow& row : FRows)
            if (row.Choice.Field == choice.Field) {
                row.Choice.Choices = choice.Choices;
                FillChoices(row);
            }
}

void TOrderFilterPanels::TakeChosen(const QString& AField, int AIndex) {
    for (const TFilterRow& row : std::as_const(FRows))
        if (row.Choice.Field == AField && AIndex >= 0 && AIndex < row.Choice.Choices.size())
            SetFilterValue(AField, row.Choice.Choices.at(AIndex).first);
}

void TOrderFilterPanels::SetFilterValue(const QString& AField, const QString& ACode) {
    if (ACode.isNull())
        FFilter.remove(AField);
    else
        FFilter.insert(AField, ACode);
    for (const TFilterRow& row : std::as_const(FRows))
        if (row.Choice.Field == AField) ShowFilterValue(row);
}

QString TOrderFilterPanels::OrderColumn() const {
    for (const auto& [choice, radio] : FOrders)
        if (radio->isChecked()) return choice.Column;
    return QString();
}

void TOrderFilterPanels::MarkOrder(const QString& AColumn) {
    for (const auto& [choice, radio] : FOrders) {
        radio->setAutoExclusive(false);
        radio->setChecked(!AColumn.isEmpty() && choice.Column == AColumn);
        radio->setAutoExclusive(true);
    }
}

void TOrderFilterPanels::OnHiddenOrderBy() {
    FTarget.SetOrderBy({});
    for (const auto& [choice, radio] : FOrders) {
        if (!radio->isChecked()) continue;
        FTarget.SetOrderBy({choice.Column});
        FTarget.ShowMessage(FormatText(TIntlCommon::TextOrderBy, {choice.Caption}));
        TextOrderBy->setText(choice.Caption);
        break;
    }
    FTarget.Search();
}

void TOrderFilterPanels::OnHiddenFilter() {
    QString text;
    for (const TFilterRow& row : std::as_const(FRows)) {
        const QString code = FFilter.value(row.Choice.Field);
        if (!code.isNull()) text += Separator + row.Choice.Caption + QStringLiteral(" = ") + code;
    }
    TextFilter->setText(text + Separator);
    HandFilter();
}

void TOrderFilterPanels::OnClickClearFilter() {
    TextFilter->clear();
    FFilter.clear();
    for (const TFilterRow& row : std::as_const(FRows))
        ShowFilterValue(row);
    HandFilter();
}

void TOrderFilterPanels::HandFilter() {
    FTarget.SetFilter(FFilter);
    FTarget.Search();
}

// Takes effect when the panel closes.
void TOrderFilterPanels::OnClickClearFilterItem(const QString& AField) {
    SetFilterValue(AField, QString());
}

void TOrderFilterPanels::SaveLayout(TCustomViewLayout& ALayout) const {
    ALayout.OrderBy = OrderColumn();
    for (const TFilterRow& row : FRows)
        if (const QMetaProperty property = LayoutProperty(QStringLiteral("Filter") + row.Choice.Field);
            property.isValid())
            property.writeOnGadget(&ALayout, FFilter.value(row.Choice.Field));
}

void TOrderFilterPanels::ApplyLayout(const TCustomViewLayout& ALayout) {
    MarkOrder(ALayout.OrderBy);
    RestoreFilterValues(ALayout);
    OnHiddenOrderBy();
}

void TOrderFilterPanels::RestoreFilterValues(const TCustomViewLayout& ALayout) {
    for (const TFilterRow& row : std::as_const(FRows)) {
        const QMetaProperty property = LayoutProperty(QStringLiteral("Filter") + row.Choice.Field);
        const QString saved =
            property.isValid() ? property.readOnGadget(&ALayout).toString().trimmed() : QString();
        if (!saved.isEmpty()) SetFilterValue(row.Choice.Field, saved);
    }
}
