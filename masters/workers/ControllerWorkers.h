#pragma once

#include "ControllerMasterData.h"
#include "IntlWorkers.h"
#include "ModelWorkers.h"

#include <array>
#include <vector>

class TWorkersView;

// The workers screen: the list of workers, the edit page with the category and contract
// type (each taken from a pick of its screen, opened by class name and disabled while
// no such screen is registered, from a dropped record of its class, and cleared by
// Delete while editing), the free fields and the documents. Opened by the name
// "TWorkersController".
class TWorkersController : public TMasterDataController {
    Q_OBJECT

public:
    explicit TWorkersController(TSetup& ASetup);
    ~TWorkersController() override;

    TWorkersModel& Model() const { return static_cast<TWorkersModel&>(MasterModel()); }
    TWorkersView* WorkersView() const;
    // Whether free field N (1 to 10) of workers is in use, and its label.
    bool FreeFieldInUse(int ANumber) const { return FFreeFields[ANumber - 1].first; }

protected:
    TMasterDataView* CreateMasterView() override;
    TMasterRowStyle RowStyle() const override;
    void RegisterEditors() override;
    QString Caption() const override;
    void SetLabelTexts() override;
    QString OrderLabel(const QString& AField) const override;
    void FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const override;
    QString DragClass() const override { return QStringLiteral("TWorkerOrm"); }
    QWidget* CodeEditor() const override;
    QWidget* DescriptionEditor() const override;
    void OnClick_Modify() override;
    // Updates the row of the code the worker had when Modify began.
    void Save(TCustomOrm& AEdited, TEditState AState) override;
    void RecordShown(const TCustomOrm* ARecord) override;

private:
    void DefineCatalogues();
    void ReadFreeFieldSettings();
    void RegisterFreeFields();
    void SetUpDocuments();
    void SetDocumentTexts();

    TIntlWorkers FIntlWorkers;
    std::array<std::pair<bool, QString>, 10> FFreeFields;
    QString FOldCode;
    QString FDocumentsOwner;
};
