#pragma once

#include "Corvelan.ModuleController.h"
#include "ORMUserEnterpriseProfile.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class TAdminScreenView;
class TDBListModel;
class TListProfilesController;
class TStyledRow;
struct TAssignmentRowStyle;

// The rows of a screen's list, read from the screen's records on demand.
class TAdminListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The text of a cell of the records' list.
    using TCell = std::function<QString(int ARow, int AColumn)>;

    void SetHeaders(const QStringList& AHeaders);
    // The list now holds ARows records.
    void Reset(int ARows, TCell ACell);

    int rowCount(const QModelIndex& AParent = {}) const override;
    int columnCount(const QModelIndex& AParent = {}) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation,
                        int ARole = Qt::DisplayRole) const override;

private:
    QStringList FHeaders;
    int FRows = 0;
    TCell FCell;
};

// The common part of the users and enterprises screens: the list of records with
// its navigation buttons, the shown record's profile assignments, and the small
// windows the screen opens itself (an assignment picker, the password dialog).
// While such a window is open the screen's body is disabled and it refuses to
// close; whichever way the window closes enables it again. The window is freed
// when it closes, also when this screen has gone before it.
class TAdminScreenController : public TModuleController {
    Q_OBJECT

public:
    using TModuleController::TModuleController;
    ~TAdminScreenController() override;

    // Message 2 also reaches the open window, which the manager does not know.
    void MessageListener(int ASenderID, int AMessageID) override;
    TAdminScreenView* AdminView() const;
    // The open picker or dialog; null when none.
    TViewController* Child() const { return FChild; }
    // The assignments listed for the shown record.
    const TUserEnterpriseProfileList& Assignments() const { return FAssignments; }

protected:
    // Searches the list's model with the window's painting held, then lists its rows.
    void Search(const QString& AText) final;
    virtual TDBListModel& ListModel() const = 0;
    // Reads the rows of the model's open list into the list and selects the first.
    virtual void ReadList() = 0;
    // Reads the list again, as the last search left it.
    void FillList();
    // Validates the form; the first faulty control takes the focus.
    bool ValidateView();
    // The list's rows: row i shows the screen's record i.
    TAdminListModel& Rows() { return FRows; }
    int SelectedRow() const;
    void SelectRow(int ARow);
    // The selected row changed: show its record.
    virtual void ShowSelected() = 0;
    // Wires the list, the navigation and page buttons, the help images and the
    // assignment buttons.
    void WireAdminView();

    // The result handler of a window this screen opens: it enables the screen
    // again, runs AOnResult while the screen lives, and frees the window.
    TResultModalEvent ChildResult(std::function<void(int AResult)> AOnResult = {});
    // Disables the screen and runs the window, whose result handler is ChildResult.
    void RunChild(TViewController* AChild);
    // Runs the picker with AssignmentChosen as its hook.
    void OpenPicker(TListProfilesController* APicker);
    // The picker's choice; null never reaches it.
    virtual void AssignmentChosen(const TUserEnterpriseProfileOrm& AAssignment) = 0;
    virtual void IncludeAssignment() = 0;
    virtual void DeleteAssignment(const TUserEnterpriseProfileOrm& AAssignment) = 0;
    virtual QString TextSelectAProfile() const = 0;
    // Lists the assignments, each as a styled row of AStyle.
    void ShowAssignments(TUserEnterpriseProfileList AAssignments, const TAssignmentRowStyle& AStyle);
    // The list draws its rows with ARow, filled for the row's record by AFill.
    void SetRowStyle(std::unique_ptr<TStyledRow> ARow,
                     std::function<void(TStyledRow& ARow, int ARecord)> AFill);

    void GoToEditPage();

private:
    void ExcludeAssignment();
    void Navigate(int ARow);

    TAdminListModel FRows;
    TUserEnterpriseProfileList FAssignments;
    QPointer<TViewController> FChild;
};
