#include "ViewFreeFields.h"

#include "Corvelan.FormControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

TFreeFieldsView::TFreeFieldsView(const TFreeFieldsScreenDef& AScreen, QWidget* AOwner)
    : TFormSettingsView(AOwner), FScreen(AScreen) {
    for (const TFreeFieldsTabDef& tabDef : FScreen.Tabs) {
        const QString name = QString::fromLatin1(tabDef.Name);
        auto* tab = NamedChild<QWidget>(Tabs, name);
        Tabs->addTab(tab, QString());
        auto* layout = new QHBoxLayout(tab);
        for (const TFreeFieldsGroupDef& group : tabDef.Groups)
            layout->addWidget(AddGroup(tab, group), 1, Qt::AlignTop);
        FTabs.insert(name, tab);
    }
    resize(FScreen.Tabs.front().Groups.size() > 2 ? 819 : 602, 260);
}

QGroupBox* TFreeFieldsView::AddGroup(QWidget* ATab, const TFreeFieldsGroupDef& AGroup) {
    auto* group = NamedChild<QGroupBox>(ATab, AGroup.Name);
    auto* form = new QFormLayout(group);
    for (const QString& column : AGroup.Columns()) {
        auto* label = NamedChild<QLabel>(group, QStringLiteral("Label") + column);
        auto* edit = NamedChild<QLineEdit>(group, QStringLiteral("Edit") + column);
        form->addRow(label, edit);
        FLabels.insert(column, label);
        FEdits.insert(column, edit);
    }
    FGroups.insert(AGroup.Name, group);
    return group;
}

TFreeFieldsSheetView::TFreeFieldsSheetView(QWidget* AOwner)
    : TFreeFieldsView(FreeFieldsScreens::Sheet(), AOwner) {}

TFreeFieldsDocSlsView::TFreeFieldsDocSlsView(QWidget* AOwner)
    : TFreeFieldsView(FreeFieldsScreens::DocSls(), AOwner) {}

TFreeFieldsDocPrsView::TFreeFieldsDocPrsView(QWidget* AOwner)
    : TFreeFieldsView(FreeFieldsScreens::DocPrs(), AOwner) {}
