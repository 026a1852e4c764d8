#include "ConfigurationsWindowTexts.h"

#include "ConfigurationBOMPanel.h"
#include "ConfigurationEditorTexts.h"
#include "ConfigurationsHost.h"
#include "ConfigurationsTreeModel.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "IntlConfigurations.h"
#include "ModelSynonyms.h"
#include "ViewConfigurations.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using T = TIntlConfigurations;

TConfigurationsWindowTexts::TConfigurationsWindowTexts(const TConfigurationsHost& AHost,
                                                       TConfigurationsTreeModel& ATree,
                                                       TConfigurationBOMPanel& ABOM)
    : FHost(AHost), FTree(ATree), FBOM(ABOM) {}

void TConfigurationsWindowTexts::Apply() {
    TConfigurationsView* v = FHost.View();
    const TIntlCommon common(FHost.Screen.Setup().Language());
    v->setWindowTitle(common.CaptionConfigurations);
    v->BtnModify->setText(common.BtnModify);
    v->BtnCancel->setText(common.BtnCancel);
    v->BtnSave->setText(common.BtnSave);
    v->SetTextMandatoryField(common.TextMandatoryField);
    v->SetTextAtLessOfThisLength(common.TextAtLessOfThisLength);
    v->SetTextEditWindowCantClose(common.TextEditWindowCantClose);
    T::ChangeLanguage(FHost.Screen.Setup().Language());
    v->TabControl1->setTabText(0, T::LabelScriptInitial);
    v->TabControl1->setTabText(1, T::LabelFormulas);
    v->TabControl1->setTabText(2, T::LabelScriptFinal);
    v->TextAvailableVarsAndFunctions->setText(T::TextAvailableVarsAndFunctions);
    v->Text2->setText(T::TextAvailableVarsAndFunctions);
    v->DropTargetInsertComponent->setText(T::TextDropTargetInsertComponent);
    v->LabelProductConfiguration->setText(T::LabelProductConfiguration);
    // The list keeps its captions while it is empty, before the first B.O.M.
    FBOM.CaptionEmpty();
    ApplyLabels();
    ApplyDrawingTabs();
    for (QAbstractButton* button : v->findChildren<QAbstractButton*>()) {
        const QString& name = button->objectName();
        const QString caption = T::ButtonCaption(name.endsWith(QLatin1String("INITIAL")) ? name.chopped(7)
                                                 : name.endsWith(QLatin1String("FINAL")) ? name.chopped(5)
                                                                                         : name);
        if (!caption.isEmpty()) button->setText(caption);
    }
    v->TabControlDeploy->setTabText(0, T::TabItemDeploy);
    v->TabControlDeploy->setTabText(1, T::TabItemBillOfMaterials);
    v->TabControlDeploy->setTabText(2, T::TabItemWorks);
    const QString dimensions = T::TextDIMENSIONS + u'\n';
    const QString position = T::TextPOSITION + u'\n';
    FTree.SetHeaderTexts({T::TextQTY_QUANTITY + QStringLiteral(" - ") + T::TextCD_DS_COMPONENT, QString(),
                          T::TextLAYOUT, dimensions + T::LabelDIM_X, u'\n' + T::LabelDIM_Y,
                          u'\n' + T::LabelDIM_Z, position + T::LabelPOS_X, u'\n' + T::LabelPOS_Y,
                          u'\n' + T::LabelPOS_Z, QStringLiteral("Pkg"), QStringLiteral("Stn")});
    ApplySynonyms();
}

void TConfigurationsWindowTexts::ApplyLabels() {
    TConfigurationsView* v = FHost.View();
    const TIntlCommon common(FHost.Screen.Setup().Language());
    const QList<QPair<const char*, const QString*>> texts{
        {"LabelPosition", &T::LabelPosition},
        {"LabelDimensions", &T::LabelDimensions},
        {"LabelLayout", &T::LabelLayout},
        {"LabelRotation", &T::LabelRotation},
        {"LabelHeadPrice", &T::LabelHeadPrice},
        {"LabelHeadCost", &T::LabelHeadCost},
        {"LabelSumPrices", &T::LabelSumPrices},
        {"LabelSumCosts", &T::LabelSumCosts},
        {"LabelACD_COMPONENT", &T::LabelCD_COMPONENT},
        {"LabelDescription", &T::LabelDescription},
        {"LabelAQTY_QUANTITY", &T::LabelQTY_QUANTITY},
        {"LabelAPROGRAM_ID", &T::LabelPROGRAM_ID},
        {"LabelACD_COLOR", &T::LabelCD_COLOR},
        {"LabelAPACKAGE", &T::LabelPACKAGE},
        {"LabelAPRICE", &T::LabelPRICE},
        {"LabelACOST", &T::LabelCOST},
        {"LabelMnfPath", &T::LabelMNF_PATH},
        {"LabelMnfStation", &T::LabelCD_MNF_STATION},
        {"LabelAEXPLANATION", &T::LabelEXPLANATION},
        {"TextQTY_QUANTITY", &T::TextQTY_QUANTITY},
        {"TextCD_DS_COMPONENT", &T::TextCD_DS_COMPONENT},
        {"TextLAYOUT", &T::TextLAYOUT},
        {"TextPOSITION", &T::TextPOSITION},
        {"TextDIMENSIONS", &T::TextDIMENSIONS},
        {"HeaderItemStack", &T::HeaderItemStack},
        {"LabelAutoDrawing", &common.LabelAutoDrawing},
    };
    for (const auto& [name, text] : texts)
        v->Control<QLabel>(QLatin1String(name))->setText(*text);
    const QList<QPair<QMenu*, QList<QPair<const char*, const QString*>>>> menus{
        {v->PopupMenuTreeViewItem,
         {{"MenuItemOpenInANewInstance", &T::MenuItemOpenInANewInstance},
          {"MenuItemShowItem", &T::MenuItemShowItem},
          {"MenuItemCopyComponent", &T::MenuItemCopyComponent},
          {"MenuItemPasteComponent", &T::MenuItemPasteComponent}}},
        {v->PopupMenuItem,
         {{"MenuItemLocateItem", &T::MenuItemLocateItem},
          {"MenuItemInheritProperties", &T::MenuItemInheritProperties},
          {"MenuItemAddProperty", &T::MenuItemAddProperty},
          {"MenuItemAddPropertiesGroup", &T::MenuItemAddPropertiesGroup}}}};
    for (const auto& [popup, items] : menus)
        for (QAction* action : popup->actions())
            for (const auto& [name, text] : items)
                if (action->objectName() == QLatin1String(name)) action->setText(*text);
}

// The captions of the three drawing tabs: measures, layout and grain, opacity and hiding.
void TConfigurationsWindowTexts::ApplyDrawingTabs() {
    TConfigurationsView* v = FHost.View();
    const TIntlCommon common(FHost.Screen.Setup().Language());
    const QString axes[][3] = {{T::LabelDIM_X, T::LabelDIM_Y, T::LabelDIM_Z},
                               {T::LabelPOS_X, T::LabelPOS_Y, T::LabelPOS_Z},
                               {T::LabelROT_X, T::LabelROT_Y, T::LabelROT_Z}};
    const char* const kinds[] = {"DIM", "POS", "ROT"};
    const QString letters[] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    const QHash<QString, QString> layoutTexts{{QString(), common.RadioNone},
                                              {QStringLiteral("L"), common.RadioLeft},
                                              {QStringLiteral("R"), common.RadioRight},
                                              {QStringLiteral("U"), common.RadioUp},
                                              {QStringLiteral("D"), common.RadioDown},
                                              {QStringLiteral("F"), common.RadioFront},
                                              {QStringLiteral("B"), common.RadioBack}};
    for (int n = 1; n <= 3; ++n) {
        for (int kind = 0; kind < 3; ++kind)
            for (int axis = 0; axis < 3; ++axis)
                v->Control<QLabel>(
                     QStringLiteral("Label%1_A%2_%3").arg(QLatin1String(kinds[kind]), letters[axis]).arg(n))
                    ->setText(axes[kind][axis]);
        v->Control<QLabel>(QStringLiteral("LabelOpacity_%1").arg(n))->setText(common.LabelOpacity);
        v->Control<QCheckBox>(QStringLiteral("CheckBoxHIDE_%1").arg(n))->setText(common.LabelHide);
        for (const QString& letter : TConfigurationsView::LayoutLetters) {
            const QString name = TConfigurationsView::LayoutName(letter);
            if (n == 1)
                v->LayoutRadios.value(letter)->setText(layoutTexts.value(letter));
            else
                v->Control<QLabel>(QStringLiteral("Label%1_%2").arg(name).arg(n))
                    ->setText(layoutTexts.value(letter));
        }
        if (n > 1) {
            v->Control<QLabel>(QStringLiteral("LabelHorizontal_%1").arg(n))->setText(common.RadioHorizontal);
            v->Control<QLabel>(QStringLiteral("LabelVertical_%1").arg(n))->setText(common.RadioVertical);
        }
    }
    v->RadioButtonHorizontal_1->setText(common.RadioHorizontal);
    v->RadioButtonVertical_1->setText(common.RadioVertical);
    const QString tabs[] = {T::TabItemDrawing1, T::TabItemDrawing2, T::TabItemDrawing3};
    for (int tab = 0; tab < 3; ++tab)
        v->TabControlDrawings->setTabText(tab, tabs[tab]);
}

void TConfigurationsWindowTexts::ApplySynonyms() {
    TConfigurationsView* v = FHost.View();
    static const QStringList drawingFields{"DIM_X", "DIM_Y", "DIM_Z", "POS_X", "POS_Y",
                                           "POS_Z", "ROT_X", "ROT_Y", "ROT_Z"};
    const auto labelsOf = [v](const QString& AField) {
        QList<QLabel*> labels;
        if (drawingFields.contains(AField)) {
            for (int n = 1; n <= 3; ++n)
                labels << v->Control<QLabel>(
                    QStringLiteral("Label%1_B%2_%3").arg(AField.left(3), AField.right(1)).arg(n));
        } else {
            labels << v->Control<QLabel>(QStringLiteral("LabelB") + AField);
        }
        return labels;
    };
    for (const QString& field : SynonymCaptionFields())
        for (QLabel* label : labelsOf(field))
            if (label) label->clear();
    TSetup& setup = FHost.Screen.Setup();
    const TSynonymDictionary synonyms =
        TSynonymsModel(*setup.DBController(), setup.DisplayFormats(), false).GetSynonyms();
    for (const QString& field : SynonymCaptionFields()) {
        const QString text = SynonymCaption(field, synonyms);
        for (QLabel* label : labelsOf(field))
            if (label) label->setText(text);
    }
}

void TConfigurationsWindowTexts::FillScriptHelpLists() {
    TConfigurationsView* v = FHost.View();
    const TDisplayFormats& formats = FHost.Screen.Setup().DisplayFormats();
    const std::pair<QListWidget*, bool> lists[] = {{v->ListBoxVariablesINITIAL, false},
                                                   {v->ListBoxVariablesFINAL, true}};
    for (const auto& [list, final] : lists) {
        list->clear();
        for (const TScriptHelpEntry& entry : ScriptHelpEntries(final, formats)) {
            auto* item = new QListWidgetItem(list);
            item->setData(Qt::UserRole, entry.Name);
            item->setData(Qt::UserRole + 1, entry.Type);
            item->setData(Qt::UserRole + 2, entry.Mode);
            item->setText(entry.Text());
        }
    }
}
