#pragma once

#include "Corvelan.SettingsController.h"
#include "IntlFreeFields.h"
#include "ModelFreeFields.h"

#include <memory>

class TFreeFieldsView;

// A free-field label screen: the labels of its share of the FREE_FIELDS row, on
// the tabs its profile grants. Accept saves only that share onto the newest row,
// so the three screens (and other users) never undo each other's labels.
class TFreeFieldsScreenController : public TSettingsController {
    Q_OBJECT

public:
    TFreeFieldsScreenController(TSetup& ASetup, std::unique_ptr<TIntlFreeFields> ATexts);
    ~TFreeFieldsScreenController() override;

    TFreeFieldsView* FreeFieldsView() const;
    TFreeFieldsModel& Model() { return FModel; }

protected:
    // Centred on the screen, with the model's messages on its status line.
    TFormSettingsView* Prepared(TFreeFieldsView* AView);
    std::unique_ptr<TCustomOrm> NewRecord() const override;
    bool ReadNewest(TCustomOrm& ARecord) override;
    void SaveEdited(const TCustomOrm& AEdited) override;
    void EditStarted() override;
    void RegisterControls() override;
    void SetIntlViewTexts() override;

private:
    // Shows, enables or hides each tab by its option; false when none is shown.
    bool ApplyProfileToTabs();

    TFreeFieldsModel FModel;
    std::unique_ptr<TIntlFreeFields> FTexts;
};

// Agents, workers, customers, suppliers and items. Opened by the name "TFreeFieldsSheetController".
class TFreeFieldsSheetController : public TFreeFieldsScreenController {
    Q_OBJECT

public:
    explicit TFreeFieldsSheetController(TSetup& ASetup);

protected:
    TFormSettingsView* CreateSettingsView() override;
};

// The sales documents. Opened by the name "TFreeFieldsDocSlsController".
class TFreeFieldsDocSlsController : public TFreeFieldsScreenController {
    Q_OBJECT

public:
    explicit TFreeFieldsDocSlsController(TSetup& ASetup);

protected:
    TFormSettingsView* CreateSettingsView() override;
};

// The purchase documents. Opened by the name "TFreeFieldsDocPrsController".
class TFreeFieldsDocPrsController : public TFreeFieldsScreenController {
    Q_OBJECT

public:
    explicit TFreeFieldsDocPrsController(TSetup& ASetup);

protected:
    TFormSettingsView* CreateSettingsView() override;
};
