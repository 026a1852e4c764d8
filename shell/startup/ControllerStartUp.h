#pragma once

#include "Corvelan.ModuleController.h"
#include "IntlStartUp.h"
#include "ModelStartUp.h"

#include <memory>

class TClockTimer;
class TControllersManager;
class TFormStartUpView;

// The start-up window, shown while the catalogue of report templates is brought in line with
// the remote reports database (TStartUpModel). It is finished at once after a synchronisation
// or when no reports server is configured, or after its one-line message has shown for three
// seconds when the remote database cannot be reached or the synchronisation fails; the
// program then closes it and goes on.
class TStartUpController : public TViewController {
    Q_OBJECT

public:
    static constexpr int MessageMsec = 3000;

    explicit TStartUpController(TSetup& ASetup);
    ~TStartUpController() override;

    // Shows the window and synchronises before it returns.
    void Run() override;
    void MessageListener(int ASenderID, int AMessageID) override;

    bool Finished() const { return FFinished; }
    TStartUpModel& Model() const { return *FModel; }
    TFormStartUpView* StartUpView() const;

signals:
    void FinishedChanged();

private:
    void OnShowForm();
    void ShowFailure(const QString& AText);
    void Finish();
    void SetIntlViewTexts();

    std::unique_ptr<TStartUpModel> FModel;
    std::unique_ptr<TIntlStartUp> FIntlStartUp;
    std::unique_ptr<TClockTimer> FTimer;
    bool FFinished = false;
};

// Opens the start-up window through the manager, keeps the GUI running until it is finished,
// then closes it.
void RunStartUpSynchronisation(TControllersManager& AManager, TSetup& ASetup);
