#include "ViewParamsBehavior.h"

#include "Corvelan.FormControls.h"

#include <QFormLayout>
#include <QTabWidget>

TParamsBehaviorView::TParamsBehaviorView(QWidget* AOwner) : TFormSettingsView(AOwner) {
    QFormLayout* page = AddPage(QStringLiteral("TabBehavior"));
    Tabs->setTabText(0, QStringLiteral("Comportamiento"));
    const auto flag = [page](const QString& AColumn) {
        auto* box = NamedChild<TFlagCheckBox>(page->parentWidget(), QStringLiteral("CheckBox") + AColumn);
        page->addRow(box);
        return box;
    };
    CheckBoxSHOW_CUSTOMER_LIST_AUTO = flag(QStringLiteral("SHOW_CUSTOMER_LIST_AUTO"));
    CheckBoxSHOW_SUPPLIER_LIST_AUTO = flag(QStringLiteral("SHOW_SUPPLIER_LIST_AUTO"));
    CheckBoxSHOW_ITEM_LIST_AUTO = flag(QStringLiteral("SHOW_ITEM_LIST_AUTO"));
    CheckBoxDEPLOY_CONFIG_ON_ITEM_INSERT = flag(QStringLiteral("DEPLOY_CONFIG_ON_ITEM_INSERT"));
}
