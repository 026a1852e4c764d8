#include "ControllerFreeFieldsScreens.h"

#include "AdminSetupAccess.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.ProfileOptions.h"
#include "Corvelan.Setup.h"
#include "ViewFreeFields.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

TFreeFieldsScreenController::TFreeFieldsScreenController(TSetup& ASetup,
                                                         std::unique_ptr<TIntlFreeFields> ATexts)
    : TSettingsController(ASetup), FModel(EnterpriseConnection(ASetup), ASetup.DisplayFormats(), true),
      FTexts(std::move(ATexts)) {
    CreateModuleMng(FTexts->Screen().Module, TAppGroup::agInvoicing);
}

TFreeFieldsScreenController::~TFreeFieldsScreenController() = default;

TFreeFieldsView* TFreeFieldsScreenController::FreeFieldsView() const {
    return static_cast<TFreeFieldsView*>(View());
}

TFormSettingsView* TFreeFieldsScreenController::Prepared(TFreeFieldsView* AView) {
    AView->SetPosition(TFormPosition::poScreenCenter);
    FModel.SetShowMessage([AView](const QString& AText) { AView->ShowMessage(AText); });
    return AView;
}

std::unique_ptr<TCustomOrm> TFreeFieldsScreenController::NewRecord() const {
    return std::make_unique<TFreeFieldsOrm>(FModel.DisplayFormats());
}

bool TFreeFieldsScreenController::ReadNewest(TCustomOrm& ARecord) {
    FModel.Refresh();
    if (FModel.TableIsEmpty()) return false;
    FModel.GetCurrent(static_cast<TFreeFieldsOrm&>(ARecord));
    return true;
}

void TFreeFieldsScreenController::SaveEdited(const TCustomOrm& AEdited) {
    FModel.SaveOwnColumns(static_cast<const TFreeFieldsOrm&>(AEdited), FTexts->Screen().Columns(),
                          LoggedUserCode(Setup()));
}

void TFreeFieldsScreenController::EditStarted() {
    TFreeFieldsView* view = FreeFieldsView();
    const int index = view->Tabs->currentIndex();
    if (index < 0) return;
    const TFreeFieldsGroupDef& first = FTexts->Screen().Tabs[std::size_t(index)].Groups.front();
    view->Edit(first.Column(first.First))->setFocus();
}

void TFreeFieldsScreenController::RegisterControls() {
    TFreeFieldsView* view = FreeFieldsView();
    for (const QString& column : FTexts->Screen().Columns()) {
        view->ModeListAdd(view->Edit(column), TMode::fmEdit);
        Bind(view->Edit(column), column);
    }
    // Without a tab to edit there is nothing to modify.
    if (!ApplyProfileToTabs()) view->ModeList().ChangeCurrentMode(view->BtnModify, TMode::fmDisabled);
}

bool TFreeFieldsScreenController::ApplyProfileToTabs() {
    QTabWidget* tabs = FreeFieldsView()->Tabs;
    int firstShown = -1;
    for (int index = 0; index < tabs->count(); ++index) {
        const TFreeFieldsTabDef& tab = FTexts->Screen().Tabs[std::size_t(index)];
        const TOptionRight right = OptionRight(Setup().ProfileOptions(), QString::fromLatin1(tab.Option));
        tabs->setTabVisible(index, right != TOptionRight::orHidden);
        tabs->setTabEnabled(index, right == TOptionRight::orEnabled);
        if (firstShown < 0 && right != TOptionRight::orHidden) firstShown = index;
    }
    if (firstShown >= 0) tabs->setCurrentIndex(firstShown);
    return firstShown >= 0;
}

void TFreeFieldsScreenController::SetIntlViewTexts() {
    TSettingsController::SetIntlViewTexts();
    FTexts->ChangeLanguage(Setup().Language());
    TFreeFieldsView* view = FreeFieldsView();
    view->setWindowTitle(FTexts->Caption);
    const TFreeFieldsScreenDef& screen = FTexts->Screen();
    for (std::size_t index = 0; index < screen.Tabs.size(); ++index) {
        const TFreeFieldsTabDef& tab = screen.Tabs[index];
        view->Tabs->setTabText(int(index), FTexts->Text(tab.Text));
        for (const TFreeFieldsGroupDef& group : tab.Groups) {
            view->Group(group.Name)->setTitle(FTexts->Text(group.Text));
            for (int number = group.First; number <= group.Last; ++number)
                view->Label(group.Column(number))->setText(FTexts->FieldCaption(number));
        }
    }
}

TFreeFieldsSheetController::TFreeFieldsSheetController(TSetup& ASetup)
    : TFreeFieldsScreenController(ASetup, std::make_unique<TIntlFreeFieldsSheet>(ASetup.Language())) {}

TFormSettingsView* TFreeFieldsSheetController::CreateSettingsView() {
    return Prepared(new TFreeFieldsSheetView);
}

TFreeFieldsDocSlsController::TFreeFieldsDocSlsController(TSetup& ASetup)
    : TFreeFieldsScreenController(ASetup, std::make_unique<TIntlFreeFieldsDocSls>(ASetup.Language())) {}

TFormSettingsView* TFreeFieldsDocSlsController::CreateSettingsView() {
    return Prepared(new TFreeFieldsDocSlsView);
}

TFreeFieldsDocPrsController::TFreeFieldsDocPrsController(TSetup& ASetup)
    : TFreeFieldsScreenController(ASetup, std::make_unique<TIntlFreeFieldsDocPrs>(ASetup.Language())) {}

TFormSettingsView* TFreeFieldsDocPrsController::CreateSettingsView() {
    return Prepared(new TFreeFieldsDocPrsView);
}
