#pragma once

#include "Corvelan.ModuleController.h"
#include "Corvelan.ModuleView.h"
#include "Corvelan.ORMClasses.h"

#include <QStandardItemModel>

#include <utility>
#include <vector>

class QLineEdit;

// A worked example of a module screen: a catalogue of codes and descriptions,
// searched by text, edited in place and usable as a picker. Its model keeps
// the rows in memory; a real screen's model reads them from the database.

class TCodeOrm final : public TCustomOrm {
public:
    TCodeOrm() : TCustomOrm(TDisplayFormats()) { Construct(); }

protected:
    void Initialize() override {
        TMemDataSet& data = DataSet();
        RegisterField(CreateWideStringField(data, QStringLiteral("CD_CODE"), 5, true));
        RegisterField(CreateWideStringField(data, QStringLiteral("DS_CODE"), 40, false));
        data.CreateDataSet();
    }
};

class TCodesModel {
public:
    TCodesModel();

    // Shows the rows whose code or description holds the text.
    void Search(const QString& AText);
    void Save(const QString& ACode, const QString& ADescription);
    void Delete(const QString& ACode);
    QStandardItemModel& Rows() { return FRows; }
    int Searches() const { return FSearches; }
    const QString& LastSearch() const { return FLastSearch; }

private:
    std::vector<std::pair<QString, QString>> FStored;
    QStandardItemModel FRows;
    int FSearches = 0;
    QString FLastSearch;
};

class TCodesView final : public TFormModuleView {
    Q_OBJECT

public:
    explicit TCodesView(QWidget* AOwner = nullptr);

    QLineEdit* EditCode = nullptr;
    QLineEdit* EditDescription = nullptr;
};

class TCodesController : public TModelController<TCodesModel> {
    Q_OBJECT

public:
    static constexpr int ModuleID = 26;

    explicit TCodesController(TSetup& ASetup);

    void BringToFront() override;
    void Locate(const QString& KeyFields, const QVariant& KeyValues, TLocateOptions Options) override;
    void MessageListener(int ASenderID, int AMessageID) override;

    TCodesView* CodesView() const { return static_cast<TCodesView*>(View()); }

    // What the tests look at.
    int BringToFrontCalls = 0;
    int ReportRequests = 0;
    std::vector<std::pair<int, int>> Messages;

protected:
    TFormModuleView* CreateModuleView() override;
    void RegisterControls() override;
    void SetIntlViewTexts() override;
    void Search(const QString& AText) override;
    TCustomOrm* SelectedRecord() override;
    QString HelpAddress() const override;

    void OnClick_New() override;
    void OnClick_Modify() override;
    void OnClick_Delete() override;
    void OnClick_Report() override;
    void OnClick_Accept() override;
    void OnClick_Cancel() override;

private:
    QString CurrentCode() const;
    // The chosen row on the edit page.
    void ShowCurrent();
    void BackToList();

    TCodeOrm FChosen;
};

// Registers the example under "TCodesController".
void RegisterExampleControllers();
