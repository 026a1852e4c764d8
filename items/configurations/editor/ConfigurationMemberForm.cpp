#include "ConfigurationMemberForm.h"

#include "ConfigurationDeployTree.h"
#include "ConfigurationFormRules.h"
#include "ConfigurationMemberEdit.h"
#include "ConfigurationsHost.h"
#include "ConfigurationsTreeModel.h"
#include "ConfigurationsWindowUpdates.h"
#include "ConfiguredItem.h"
#include "Corvelan.BindDataSet.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "IntlConfigurations.h"
#include "ViewConfigurations.h"

#include <QButtonGroup>
#include <QDataWidgetMapper>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeView>

TConfigurationMemberForm::TConfigurationMemberForm(const TConfigurationsHost& AHost, TConfiguredItem& AItem,
                                                   TConfigurationMemberEdit& AEdit,
                                                   TConfigurationDeployTree& ATree)
    : FHost(AHost), FItem(AItem), FEdit(AEdit), FTree(ATree) {}

TConfigurationMemberForm::~TConfigurationMemberForm() = default;

// The edits; labels, choices and marks follow the display rules.
void TConfigurationMemberForm::Attach() {
    TConfigurationsView* v = FHost.View();
    TBindDataSet& dataSet = FEdit.DataSet();
    v->MapperConfig->setModel(&dataSet);
    const auto bind = [v, &dataSet](QWidget* AControl, const QString& AField,
                                    const QByteArray& AProperty = {}) {
        const int column = dataSet.ColumnOf(AField);
        if (!AControl || column < 0) return;
        if (AProperty.isEmpty())
            v->MapperConfig->addMapping(AControl, column);
        else
            v->MapperConfig->addMapping(AControl, column, AProperty);
    };
    for (const char* field : {"FORMULA_CD_COMPONENT", "FORMULA_QTY_QUANTITY", "FORMULA_PRICE", "FORMULA_COST",
                              "FORMULA_CD_COLOR", "FORMULA_EXPLANATION", "FORMULA_PROGRAM_ID"})
        bind(v->Control<QLineEdit>(QStringLiteral("Edit") + QLatin1String(field)), QLatin1String(field));
    bind(v->EditDS_PIEZE, QStringLiteral("DS_PIECE"));
    bind(v->EditPACKAGE, QStringLiteral("PACKAGE"));
    bind(v->EditMNF_PATH, QStringLiteral("MNF_PATH"));
    bind(v->EditCD_MNF_STATION, QStringLiteral("CD_MNF_STATION"));
    bind(v->EditDS_MNF_STATION, QStringLiteral("DS_MNF_STATION"));
    bind(v->EditDESTINATION, QStringLiteral("CD_DESTINATION"));
    bind(v->EditDS_DESTINATION, QStringLiteral("DS_DESTINATION"));
    for (const QString& axis : {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}) {
        bind(v->Control<QLineEdit>(QStringLiteral("EditFORMULA_DIM_%1_1").arg(axis)),
             QStringLiteral("FORMULA_DIM_") + axis);
        for (int n = 1; n <= 3; ++n)
            for (const QString& kind : {QStringLiteral("POS"), QStringLiteral("ROT")})
                bind(v->Control<QLineEdit>(QStringLiteral("EditFORMULA_%1_%2_%3").arg(kind, axis).arg(n)),
                     QStringLiteral("FORMULA_%1_%2_%3").arg(kind, axis).arg(n));
    }
    for (int n = 1; n <= 3; ++n) {
        bind(v->Control<QWidget>(QStringLiteral("CheckBoxHIDE_%1").arg(n)), QStringLiteral("HIDE_%1").arg(n),
             "flag");
        bind(v->Control<QWidget>(QStringLiteral("CheckBoxUSE_OPAC_%1").arg(n)),
             QStringLiteral("USE_OPAC_%1").arg(n), "flag");
        bind(v->Control<QWidget>(QStringLiteral("TrackBarAlpha_%1").arg(n)),
             QStringLiteral("OPACITY_%1").arg(n), "value");
        if (n > 1)
            bind(v->Control<QWidget>(QStringLiteral("CheckBoxUSE_DRAWING_%1").arg(n)),
                 QStringLiteral("USE_DRAWING_%1").arg(n), "flag");
    }
    QObject::connect(&dataSet, &QAbstractItemModel::dataChanged, &FHost.Screen, [this] { ShowValues(); });
    QObject::connect(&dataSet, &QAbstractItemModel::rowsInserted, &FHost.Screen, [this] { ShowValues(); });
    FHost.Connect(v->TreeViewDeploy->selectionModel(), &QItemSelectionModel::currentChanged,
                  [this] { FollowSelection(); });
    for (QRadioButton* radio : v->LayoutRadios)
        FHost.Connect(radio, &QAbstractButton::clicked, [this, radio] { ChooseLayout(radio); });
    for (QRadioButton* radio : {v->RadioButtonHorizontal_1, v->RadioButtonVertical_1})
        FHost.Connect(radio, &QAbstractButton::clicked, [this, radio] { ChooseOrientation(radio); });
    FHost.Connect(v->ImageWizardLayout, &QAbstractButton::clicked, [this] { RunLayoutWizard(); });
    FHost.Connect(v->ImageHelpLayout, &QAbstractButton::clicked, [this] { OpenLayoutHelp(); });
    AttachScriptTools(v->ToolsINITIAL, v->MemoScriptINITIAL);
    AttachScriptTools(v->ToolsFINAL, v->MemoScriptFINAL);
}

void TConfigurationMemberForm::ShowRows() {
    if (!FHost.View()) return;
    TItemOrm* item = FItem.Item();
    if (!FTree.Refresh(item ? &item->Configuration() : nullptr)) ShowSelected();
}

void TConfigurationMemberForm::AttachScriptTools(const QList<QToolButton*>& ATools, QPlainTextEdit* AMemo) {
    const QStringList& names = TConfigurationsView::ScriptTools;
    const auto tool = [&](const char* AName) { return ATools.value(names.indexOf(QLatin1String(AName))); };
    FHost.Connect(tool("BtnCut"), &QToolButton::clicked, [AMemo] { AMemo->cut(); });
    FHost.Connect(tool("BtnCopy"), &QToolButton::clicked, [AMemo] { AMemo->copy(); });
    FHost.Connect(tool("BtnPaste"), &QToolButton::clicked, [AMemo] { AMemo->paste(); });
    FHost.Connect(tool("BtnUndo"), &QToolButton::clicked, [AMemo] { AMemo->undo(); });
    FHost.Connect(tool("BtnSaveToFile"), &QToolButton::clicked, [this, AMemo] { SaveScript(AMemo); });
}

void TConfigurationMemberForm::SaveScript(QPlainTextEdit* AMemo) {
    const QString path = TInputDialogs::Current().SaveFileName(
        FHost.View(), QString(), QString(), QString(),
        QStringLiteral("Pascal files (*.pas);;HTML files (*.htm);;C# files (*.cs)"));
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw Exception(file.errorString());
    const QByteArray text = AMemo->toPlainText().toUtf8();
    if (file.write(text) != text.size()) throw Exception(file.errorString());
}

void TConfigurationMemberForm::ShowSelected() {
    TConfigurationsView* v = FHost.View();
    if (FTree.Model().rowCount() == 0) {
        FEdit.ShowNone();
        Clear();
        return;
    }
    const QModelIndex row = FTree.SelectedRow();
    if (!row.isValid()) return;
    FEdit.Show(row);
    BindShown();
    const TConfigMemberOrm& shown = *FEdit.Shown();
    v->MemoScriptINITIAL->setPlainText(shown.Field(QStringLiteral("SCRIPT_INITIAL")).AsString());
    v->MemoScriptFINAL->setPlainText(shown.Field(QStringLiteral("SCRIPT_FINAL")).AsString());
    PlaceDimensions(ConfigurationForm::Letter(shown.Field(QStringLiteral("LAYOUT"))),
                    ConfigurationForm::Letter(shown.Field(QStringLiteral("ORIENTATION"))));
    HideInapplicable(shown);
    TConfigurationsModel& model = FItem.Model();
    model.TryToShowImgDraw1(shown.Field(QStringLiteral("CD_COMPONENT")).AsString());
    v->ShowComponentPicture(model.ImgDraw1());
}

void TConfigurationMemberForm::FollowSelection() {
    TConfigurationsView* v = FHost.View();
    if (!FTree.SelectedRow().isValid() || v->Mode() == TMode::fmEdit) return;
    v->BtnModify->setVisible(FTree.SelectedIsFirstLevel());
    ShowSelected();
    FHost.DrawIfAutoDrawing();
}

void TConfigurationMemberForm::ShowNone() {
    FTree.SelectNone();
    FEdit.ShowNone();
    Clear();
}

// Without a member (an item without rows) nothing of the member shown before stays.
void TConfigurationMemberForm::ShowValues() {
    TConfigurationsView* v = FHost.View();
    if (!v) return;
    const TConfigMemberOrm* member = FEdit.Current();
    const auto text = [member](const QString& AField) {
        return member ? member->Field(AField).AsString() : QString();
    };
    // No letter for no member: no choice, no mark.
    const QString none = QStringLiteral("#");
    const QString layout = member ? text(QStringLiteral("LAYOUT")).trimmed() : none;
    const QString orientation = member ? text(QStringLiteral("ORIENTATION")).trimmed() : none;
    v->LabelDS_COMPONENT->setText(text(QStringLiteral("DS_COMPONENT")));
    v->LabelPRICE->setText(member ? member->Field(QStringLiteral("PRICE")).DisplayText() : QString());
    v->LabelCOST->setText(member ? member->Field(QStringLiteral("COST")).DisplayText() : QString());
    // A letter of no choice checks none: the groups let go of their checked button meanwhile.
    QButtonGroup* place = v->RadioButtonNone_1->group();
    QButtonGroup* grain = v->RadioButtonHorizontal_1->group();
    place->setExclusive(false);
    grain->setExclusive(false);
    for (auto radio = v->LayoutRadios.cbegin(); radio != v->LayoutRadios.cend(); ++radio)
        radio.value()->setChecked(radio.key() == layout);
    v->RadioButtonHorizontal_1->setChecked(orientation == QLatin1String("H"));
    v->RadioButtonVertical_1->setChecked(orientation == QLatin1String("V"));
    place->setExclusive(true);
    grain->setExclusive(true);
    const auto showIfApplicable = [this](QWidget* AControl, bool AMatch) {
        AControl->setVisible(AMatch && !FInapplicable.contains(AControl));
    };
    for (int n = 2; n <= 3; ++n) {
        for (const QString& letter : TConfigurationsView::LayoutLetters)
            showIfApplicable(
                v->Control<QLabel>(
                    QStringLiteral("Label%1_%2").arg(TConfigurationsView::LayoutName(letter)).arg(n)),
                letter == layout);
        showIfApplicable(v->Control<QLabel>(QStringLiteral("LabelHorizontal_%1").arg(n)),
                         orientation == QLatin1String("H"));
        showIfApplicable(v->Control<QLabel>(QStringLiteral("LabelVertical_%1").arg(n)),
                         orientation == QLatin1String("V"));
        for (const QString& axis : {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")})
            v->Control<QLabel>(QStringLiteral("LabelFORMULA_DIM_%1_%2").arg(axis).arg(n))
                ->setText(text(QStringLiteral("FORMULA_DIM_") + axis));
    }
    for (int n = 1; n <= 3; ++n) {
        const QString opacity = text(QStringLiteral("OPACITY_%1").arg(n));
        v->Control<QLabel>(QStringLiteral("LabelAlpha_%1").arg(n))
            ->setText(opacity.isEmpty() || opacity == QLatin1String("0") ? QStringLiteral("---")
                                                                         : opacity + u'%');
    }
}

bool TConfigurationMemberForm::Begin() {
    TConfigurationsView* v = FHost.View();
    if (!v || !FEdit.Shown() || !FTree.SelectedIsFirstLevel() || v->Mode() == TMode::fmEdit) return false;
    FEdit.Begin();
    v->MapperConfig->toFirst();
    v->SetFormMode(TMode::fmEdit);
    ShowValues();
    return true;
}

void TConfigurationMemberForm::Drop() {
    FEdit.Drop();
    FHost.View()->SetFormMode(TMode::fmView);
    BindShown();
}

void TConfigurationMemberForm::TakeForm() {
    Submit();
    FEdit.Calculate();
}

void TConfigurationMemberForm::Submit() {
    FHost.View()->MapperConfig->submit();
}

void TConfigurationMemberForm::EvaluateEdited() {
    std::unique_ptr<TConfigMemberOrm> copy = FEdit.EvaluatedCopy();
    if (!copy) return;
    ReplaceShown(std::move(copy));
    FItem.Evaluate(*FItem.Item());
    FTree.Select(FTree.SelectedRow());
    FHost.DrawIfAutoDrawing();
}

void TConfigurationMemberForm::ReplaceShown(std::unique_ptr<TConfigMemberOrm> ACopy) {
    TConfigurationMemberEdit::TReplaced replaced = FEdit.ReplaceShown(FTree.SelectedRow(), std::move(ACopy));
    if (!replaced.Old) return;
    if (replaced.WasBound) {
        FHost.View()->MapperConfig->toFirst();
        ShowValues();
    }
    FTree.InstallRowButtons();
    replaced.Old.reset();
}

void TConfigurationMemberForm::TakeScripts() {
    TConfigurationsView* v = FHost.View();
    FEdit.TakeScripts(v->MemoScriptINITIAL->toPlainText(), v->MemoScriptFINAL->toPlainText());
}

bool TConfigurationMemberForm::RefuseInvalidScript(bool AFinal) {
    TConfigurationsView* v = FHost.View();
    const std::optional<TConfigurationMemberEdit::TScriptFault> fault = FEdit.ScriptFault(AFinal);
    if (!fault) return false;
    QPlainTextEdit* memo = AFinal ? v->MemoScriptFINAL : v->MemoScriptINITIAL;
    v->TabControl1->setCurrentWidget(AFinal ? v->TabItemSCRIPT_FINAL : v->TabItemSCRIPT_INITIAL);
    if (const QTextBlock line = memo->document()->findBlockByNumber(fault->Line - 1); line.isValid())
        memo->setTextCursor(QTextCursor(line));
    memo->setFocus();
    const QString caption =
        AFinal ? TIntlConfigurations::LabelScriptFinal : TIntlConfigurations::LabelScriptInitial;
    TMessage::Error(v, FormatText(TIntlConfigurations::TextScriptRefused, {caption.toLower(), fault->Text}));
    return true;
}

bool TConfigurationMemberForm::RefuseInvalidFormula() {
    TConfigurationsView* v = FHost.View();
    const std::optional<TFormulaFault> fault = FEdit.FormulaFault();
    if (!fault) return false;
    v->TabControl1->setCurrentWidget(v->TabItemFORMULAS);
    const QString name = QStringLiteral("EditFORMULA_") + fault->Column;
    QLineEdit* edit = v->Control<QLineEdit>(name);
    if (!edit) edit = v->Control<QLineEdit>(name + QStringLiteral("_1"));
    if (edit) {
        for (int tab = 0; tab < v->TabControlDrawings->count(); ++tab)
            if (v->TabControlDrawings->widget(tab)->isAncestorOf(edit))
                v->TabControlDrawings->setCurrentIndex(tab);
        edit->setFocus();
        edit->selectAll();
    }
    QString reason = fault->Reason;
    if (!fault->At.isEmpty())
        reason += u'\n' + FormatText(TIntlConfigurations::TextFormulaFailsAt, {fault->At});
    TMessage::Error(v, FormatText(TIntlConfigurations::TextFormulaRefused,
                                  {fault->Column + QStringLiteral(" = ") + fault->Formula, reason}));
    return true;
}

QList<QWidget*> TConfigurationMemberForm::DimensionControls(const QString& AAxis) const {
    TConfigurationsView* v = FHost.View();
    return {v->Control<QWidget>(QStringLiteral("EditFORMULA_DIM_%1_1").arg(AAxis)),
            v->Control<QWidget>(QStringLiteral("LabelFORMULA_DIM_%1_2").arg(AAxis)),
            v->Control<QWidget>(QStringLiteral("LabelFORMULA_DIM_%1_3").arg(AAxis))};
}

void TConfigurationMemberForm::PlaceDimensions(QChar ALayout, QChar AOrientation) {
    TConfigurationsView* v = FHost.View();
    if (!v || ALayout == u'#' || AOrientation == u'#') return;
    const QStringList axes = ConfigurationForm::SlotAxes(ALayout, AOrientation);
    if (axes.isEmpty()) return;
    const TDimensionsPanel::TSlot* slotList[] = {&TDimensionsPanel::SlotX, &TDimensionsPanel::SlotY,
                                                 &TDimensionsPanel::SlotZ};
    for (int slot = 0; slot < 3; ++slot) {
        const QList<QWidget*> controls = DimensionControls(axes[slot]);
        for (int drawing = 0; drawing < controls.size(); ++drawing)
            v->DimensionsPanels[drawing]->PlaceInSlot(controls[drawing], *slotList[slot]);
    }
}

void TConfigurationMemberForm::HideInapplicable(const TConfigMemberOrm& AMember) {
    TConfigurationsView* v = FHost.View();
    if (!v) return;
    const ConfigurationForm::TInapplicable inapplicable = ConfigurationForm::InapplicableOf(
        FItem.ComponentKind(AMember.Field(QStringLiteral("CD_COMPONENT")).AsString()));
    const TUpdatesSuspended suspended(v);
    QList<QWidget*> orientation{v->RadioButtonHorizontal_1, v->RadioButtonVertical_1};
    QList<QWidget*> layout;
    for (QRadioButton* radio : v->LayoutRadios)
        layout << radio;
    for (int n = 2; n <= 3; ++n) {
        orientation << v->Control<QWidget>(QStringLiteral("LabelHorizontal_%1").arg(n))
                    << v->Control<QWidget>(QStringLiteral("LabelVertical_%1").arg(n));
        for (const QString& letter : TConfigurationsView::LayoutLetters)
            layout << v->Control<QWidget>(
                QStringLiteral("Label%1_%2").arg(TConfigurationsView::LayoutName(letter)).arg(n));
    }
    layout << orientation << v->ImageWizardLayout;
    const QList<QWidget*> x = DimensionControls(QStringLiteral("X"));
    const QList<QWidget*> y = DimensionControls(QStringLiteral("Y"));
    const QList<QWidget*> z = DimensionControls(QStringLiteral("Z"));
    FInapplicable.clear();
    for (const QList<QWidget*>* group : std::initializer_list<const QList<QWidget*>*>{&layout, &x, &y, &z})
        for (QWidget* control : *group)
            control->setVisible(true);
    ShowValues();
    const std::pair<bool, const QList<QWidget*>*> groups[] = {{inapplicable.Layout, &layout},
                                                              {inapplicable.Orientation, &orientation},
                                                              {inapplicable.DimX, &x},
                                                              {inapplicable.DimY, &y}};
    for (const auto& [hidden, group] : groups)
        if (hidden)
            for (QWidget* control : *group) {
                control->setVisible(false);
                FInapplicable.insert(control);
            }
}

void TConfigurationMemberForm::ChooseLayout(QObject* ARadio) {
    TConfigurationsView* v = FHost.View();
    if (v->Mode() != TMode::fmEdit || !FEdit.TakesChoices()) return;
    Submit();
    const QString letter = v->LayoutRadios.key(qobject_cast<QRadioButton*>(ARadio), QStringLiteral("?"));
    if (letter == QLatin1String("?")) return;
    FEdit.SetLayout(letter);
    TakeForm();
    PlaceDimensions(FEdit.Layout(), FEdit.Orientation());
    EvaluateEdited();
}

void TConfigurationMemberForm::ChooseOrientation(QObject* ARadio) {
    TConfigurationsView* v = FHost.View();
    if (v->Mode() != TMode::fmEdit || !FEdit.TakesChoices()) return;
    Submit();
    if (ARadio == v->RadioButtonHorizontal_1)
        FEdit.SetOrientation(u'H');
    else if (ARadio == v->RadioButtonVertical_1)
        FEdit.SetOrientation(u'V');
    else
        return;
    TakeForm();
    PlaceDimensions(FEdit.Layout(), FEdit.Orientation());
    EvaluateEdited();
}

void TConfigurationMemberForm::RunLayoutWizard() {
    TConfigurationsView* v = FHost.View();
    if (v->Mode() != TMode::fmEdit || !FEdit.Edited()) {
        v->ShowMessage(QStringLiteral("Must be in Edit mode"));
        return;
    }
    Submit();
    if (FEdit.WriteWizardDimensions()) EvaluateEdited();
}

void TConfigurationMemberForm::OpenLayoutHelp() {
    TConfigurationsView* v = FHost.View();
    QString layout;
    for (auto radio = v->LayoutRadios.cbegin(); radio != v->LayoutRadios.cend(); ++radio)
        if (radio.value()->isChecked()) layout = radio.key();
    const QChar orientation = v->RadioButtonHorizontal_1->isChecked() ? u'H'
                              : v->RadioButtonVertical_1->isChecked() ? u'V'
                                                                      : u'#';
    const std::optional<TAppModule> page = ConfigurationForm::LayoutHelpPage(layout, orientation);
    if (!page) return;
    TSetup& setup = FHost.Screen.Setup();
    TCustomController::CallWebHelp(
        setup.GetRootHelpPath() +
        TModuleMng::AssemblesHelpURL(setup.Language(), TAppGroup::agInvoicing, *page));
}

bool TConfigurationMemberForm::Enter(QWidget* AFocused) {
    TConfigurationsView* v = FHost.View();
    auto* edit = qobject_cast<QLineEdit*>(AFocused);
    if (!v || v->Mode() != TMode::fmEdit || !FEdit.Edited() || !edit || edit->isReadOnly() ||
        !v->TabItemFORMULAS->isAncestorOf(edit) || edit == v->EditCD_MNF_STATION ||
        edit == v->EditDS_MNF_STATION || edit == v->EditDESTINATION || edit == v->EditDS_DESTINATION)
        return false;
    {
        const TUpdatesSuspended suspended(v);
        TakeForm();
        EvaluateEdited();
    }
    edit->setFocus();
    return true;
}

void TConfigurationMemberForm::Clear() {
    TConfigurationsView* v = FHost.View();
    FEdit.DataSet().Close();
    FEdit.DataSet().CreateDataSet();
    // The mapper leaves its controls as they were: they are emptied here.
    for (QLineEdit* edit : v->TabItemFORMULAS->findChildren<QLineEdit*>())
        edit->clear();
    for (TFlagCheckBox* flag : v->TabItemFORMULAS->findChildren<TFlagCheckBox*>())
        flag->SetFlag(QString());
    for (QSlider* opacity : v->TabItemFORMULAS->findChildren<QSlider*>())
        opacity->setValue(0);
    v->ImageIMG_DRAW_1->clear();
    v->MemoScriptINITIAL->clear();
    v->MemoScriptFINAL->clear();
    ShowValues();
}

void TConfigurationMemberForm::BindShown() {
    TConfigurationsView* v = FHost.View();
    if (!v || !FEdit.Shown()) return;
    FEdit.BindShown();
    v->MapperConfig->toFirst();
    ShowValues();
}
