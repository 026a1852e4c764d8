#pragma once

#include "Corvelan.ModuleController.h"

#include <QList>
#include <QScopeGuard>
#include <QStringList>

#include <memory>
#include <utility>

class TBasicDataView;
class TProgressMonitor;
class TShowProgressController;

// What the export and import screens of the basic-data folder share: four lists of
// tables, of which only the items tables' button works. It runs the ticked entries in
// the list's fixed order under a progress window; until that window closes the screen's
// controls are disabled and the screen refuses to close. The folder edit is kept, with
// the window's bounds, in the user's saved layout of the screen.
class TBasicDataController : public TViewController {
    Q_OBJECT

public:
    TBasicDataController(TSetup& ASetup, TAppModule AAppModule);
    ~TBasicDataController() override;

    void Run() override;
    // Message 2 (the language's texts renewed) sets the texts again.
    void MessageListener(int ASenderID, int AMessageID) override;
    bool QueryProgramClose() override { return !Running(); }
    TBasicDataView* BasicDataView() const;
    // From the items button's click until its progress window has closed.
    bool Running() const { return FProgress != nullptr; }

    void OnClick_Close();
    void OnClick_Path();
    void OnClick_ItemsTables();

    static const QStringList& TableNames();
    static const QStringList& ItemsTableNames();
    static const QStringList& Documents();

protected:
    struct TScreenTexts {
        QString CommonCaption;
        QString OpeningCaption;
        QString FolderTitle;
        QString RunInProgress;
        QString AuxTablesNotDeveloped;
        QString TablesNotDeveloped;
        QString DocumentsNotDeveloped;
        QList<std::pair<QString, QString>> Controls;
    };

    // The texts of a screen's texts class (TIntlExportData, TIntlImportData).
    template <class TIntl> static TScreenTexts TextsOf(const QString& ACommonCaption) {
        return {ACommonCaption,
                TIntl::Caption,
                TIntl::TitleSelectFolder,
                TIntl::TextRunInProgress,
                TIntl::TextAuxTablesNotDeveloped,
                TIntl::TextTablesNotDeveloped,
                TIntl::TextDocumentsNotDeveloped,
                TIntl::ControlTexts()};
    }
    // Runs the model's step of one entry with the progress window, taken back afterwards.
    template <class TModel>
    static void RunWithProgress(TModel& AModel, void (TModel::*AStep)(const QString&, const QString&),
                                const QString& AEntry, const QString& AFolder, TProgressMonitor& AProgress) {
        AModel.FProgress = &AProgress;
        const auto detach = qScopeGuard([&AModel] { AModel.FProgress = nullptr; });
        (AModel.*AStep)(AEntry, AFolder);
    }

    virtual TBasicDataView* CreateView() = 0;
    // The texts of the user's language, the screen's texts object renewed for it.
    virtual TScreenTexts ScreenTexts() = 0;
    virtual QStringList AuxTableNames() const = 0;
    // The folder a run works on; raising ends the click before anything runs.
    virtual QString RunFolder() = 0;
    virtual void BeforeRun() {}
    // Runs the ticked entries in the order given, each with its blanks trimmed.
    virtual void RunEntries(const QStringList& AEntries, const QString& AFolder,
                            TProgressMonitor& AProgress) = 0;
    // The ticked entries of the items list in the order they run (as ticked by default).
    virtual QStringList RunOrder(const QStringList& ATicked) const { return ATicked; }

    // Nothing for a layout without a size; otherwise the folder too.
    void ApplyViewLayout(TCustomViewLayout& ALayout) override;
    void SaveViewLayout(TCustomViewLayout& ALayout) override;

private:
    void InitializeView();
    void SetIntlViewTexts();
    void ShowData();
    void ShowNotDeveloped(const QString& AText);

    TScreenTexts FTexts;
    std::unique_ptr<TShowProgressController> FProgress;
};
