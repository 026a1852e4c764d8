#pragma once

#include "ControllerMasterData.h"
#include "Corvelan.ModuleController.h"
#include "ModelDrawableTypes.h"
#include "ViewDrawableTypes.h"

#include <memory>

// The drawable kinds of the logged user: opening the screen completes the user's rows;
// Modify makes the ticks editable, Accept writes every row in one transaction and
// shows what is stored, Cancel forgets the changed ticks. Esc and F9 press Cancel and
// Accept while they are enabled; Modify has no key.
class TDrawableTypesController : public TViewController {
    Q_OBJECT

public:
    explicit TDrawableTypesController(TSetup& ASetup);

    void Run() override;
    // 2: the texts and the kinds' names in the new language.
    void MessageListener(int ASenderID, int AMessageID) override;

    TDrawableTypesModel& Model() const { return *FModel; }
    TDrawableTypesView* DrawableTypesView() const { return static_cast<TDrawableTypesView*>(View()); }
    TEditState State() const { return FState; }

    void OnClick_Modify();
    void OnClick_Accept();
    void OnClick_Cancel();
    // The grid shows the stored rows, the first one current.
    void RefreshData();

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void RegisterControls();
    void WireHandlers();
    void SetIntlViewTexts();
    void NameKinds();
    void EndEditing();
    // The refusal of a write as the user reads it.
    QString FailureText(const std::exception& AFailure) const;

    std::unique_ptr<TDrawableTypesModel> FModel;
    TEditState FState = TEditState::esNone;
};
