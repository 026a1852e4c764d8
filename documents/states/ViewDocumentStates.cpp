#include "ViewDocumentStates.h"

#include "Corvelan.FormControls.h"
#include "ViewCustomDocuments.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

// TDocumentStateRow

const QStringList TDocumentStateRow::TextNames{
    QStringLiteral("textDS_STATE"), QStringLiteral("textDTT_CHANGE"), QStringLiteral("textCD_USER")};

TDocumentStateRow::TDocumentStateRow(QWidget* AParent) : QFrame(AParent) {
    setObjectName(QStringLiteral("PtoVtaStateStyle"));
    setFixedHeight(Height);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    for (const QString& name : TextNames)
        layout->addWidget(NamedChild<QLabel>(this, name), name == TextNames.front() ? 2 : 1);
}

void TDocumentStateRow::SetText(const QString& AName, const QString& AText) {
    if (auto* label = findChild<QLabel*>(AName, Qt::FindDirectChildrenOnly)) label->setText(AText);
}

QString TDocumentStateRow::Text(const QString& AName) const {
    const auto* label = findChild<QLabel*>(AName, Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
}

// The document's commands on TDocumentView

namespace {

// The box layout, within ALayout, that holds AWidget.
QBoxLayout* HolderOf(QLayout* ALayout, QWidget* AWidget) {
    if (!ALayout) return nullptr;
    if (ALayout->indexOf(AWidget) >= 0) return qobject_cast<QBoxLayout*>(ALayout);
    for (int i = 0; i < ALayout->count(); ++i)
        if (QBoxLayout* holder = HolderOf(ALayout->itemAt(i)->layout(), AWidget)) return holder;
    return nullptr;
}

void PlaceAfter(QWidget* AAnchor, QWidget* AWidget) {
    if (QBoxLayout* holder = HolderOf(AAnchor->parentWidget()->layout(), AAnchor))
        holder->insertWidget(holder->indexOf(AAnchor) + 1, AWidget);
}

} // namespace

void TDocumentView::BuildDocumentCommands() {
    BtnNextState = NamedChild<QPushButton>(EditFields, QStringLiteral("BtnNextState"));
    BtnNextState->setText(QStringLiteral("»"));
    PopupMenuNextState = NamedChild<QMenu>(BtnNextState, QStringLiteral("PopupMenuNextState"));
    PlaceAfter(EditDS_DOC_STATE, BtnNextState);
    TreeViewPreviousStates->setColumnCount(1);
    TreeViewPreviousStates->setUniformRowHeights(true);

    BtnConvert = NamedChild<QPushButton>(EditPage, QStringLiteral("BtnConvert"));
    PopupMenuConvert = NamedChild<QMenu>(BtnConvert, QStringLiteral("PopupMenuConvert"));
    BtnPrint = NamedChild<QPushButton>(EditPage, QStringLiteral("BtnPrint"));
    PlaceAfter(BtnReport, BtnPrint);
    PlaceAfter(BtnPrint, BtnConvert);
    BtnDsgDocuments = NamedChild<QPushButton>(EditPage, QStringLiteral("BtnDsgDocuments"));
    PlaceAfter(BtnConvert, BtnDsgDocuments);
}
