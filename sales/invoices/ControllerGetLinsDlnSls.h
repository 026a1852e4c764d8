#pragma once

#include "Corvelan.ModuleController.h"
#include "ModelGetLinsDlnSls.h"

#include <functional>
#include <memory>

class TDocumentLinesEditing;
class TGetLinsDlnSlsView;
class THeaderOrm;

// The delivery-note lines still to invoice, for the invoice being edited. One window for
// the program, opened by the name "TGetLinsDlnSlsController" with a callback; the caller
// then hands it the filter it filled from the invoice and the invoice with its lines'
// editing. The list is read again whenever a filter is installed (on opening and on each
// check box). Lines start marked; the marked ones are imported as new lines of the
// invoice, each for what is left to invoice of it, and the callback then rebuilds the
// invoice's lines and totals; the window closes. Lines the invoice already holds are
// left out. Closing or Cancel imports nothing.
class TGetLinsDlnSlsController : public TViewController {
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("TGetLinsDlnSlsController");
    static inline const QString Caption = QStringLiteral("Lineas de Albarán Pendientes de Facturar");

    explicit TGetLinsDlnSlsController(TSetup& ASetup);
    ~TGetLinsDlnSlsController() override;

    void Run() override;
    void BringToFront() override;
    // Takes the filter, shows it and reads the lines.
    void SetFilter(std::unique_ptr<TFilterDlnSlsOrm> AFilter);
    // Where imported lines go: the lines' editing of the invoice being edited, nullptr
    // once none is. The invoice edited now becomes the current document.
    using TEditedLines = std::function<TDocumentLinesEditing*()>;
    void SetCurrentDocument(TEditedLines AEdited);
    // The current document while it is still the one being edited; nullptr otherwise.
    THeaderOrm* CurrentDocument() const;

    TGetLinsDlnSlsModel& Model() const { return *FModel; }
    TGetLinsDlnSlsView* LinesView() const;
    const TFilterDlnSlsOrm* Filter() const { return FFilter.get(); }
    const TGetLinDlnSlsList& Lines() const { return FLines; }

    // A new filter whose flags follow the six check boxes; nothing while the panel is filled.
    void OnChange_AnyCheckBox();
    void OnClick_SelectAll();
    void OnClick_UnselectAll();
    void OnClick_SwapSelection();
    // The mark of the line at the row, inverted.
    void ToggleLine(int ARow);
    void OnClick_Import();

protected:
    void ViewClosing() override;

private:
    void ShowFilter();
    void LoadLines();
    void SetMarks(const std::function<bool(bool)>& AMark);
    // Whether a live line of the edited invoice already comes from the note line.
    bool InDocument(const TGetLinDlnSlsOrm& ALine) const;
    void ImportLine(const TGetLinDlnSlsOrm& APending);

    std::unique_ptr<TGetLinsDlnSlsModel> FModel;
    std::unique_ptr<TFilterDlnSlsOrm> FFilter;
    TGetLinDlnSlsList FLines;
    TEditedLines FEdited;
    QString FDocumentId;
    bool FFilling = false;
};
