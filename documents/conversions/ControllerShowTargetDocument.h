#pragma once

#include "Corvelan.CustomView.h"
#include "Corvelan.ModuleController.h"

#include <memory>
#include <vector>

class TShowTargetDocumentView;
struct TIdDocument;

// The one window listing the documents conversions created. Callers get it from the
// controllers manager without forcing a new instance and hand it each description
// (SetDocument); rows accumulate until the user closes it, which frees the
// descriptions with the controller. A row's button opens the document's own screen
// by class name, located on its key (Shift: a new instance of that screen).
class TShowTargetDocumentController : public TViewController {
    Q_OBJECT

public:
    explicit TShowTargetDocumentController(TSetup& ASetup);
    ~TShowTargetDocumentController() override;

    void Run() override;
    // A change of the user's language reaches the window's tooltips.
    void MessageListener(int ASenderID, int AMessageID) override;
    // Appends a row for the description, which the window keeps.
    void SetDocument(std::unique_ptr<TIdDocument> ADocument);
    int DocumentCount() const { return static_cast<int>(FDocuments.size()); }
    TShowTargetDocumentView* TargetView() const;

    // The screen (controller class) and key column of a document kind's module;
    // empty for a module without a document screen.
    struct TTargetScreen {
        QString ClassName;
        QString KeyColumn;
    };
    static TTargetScreen TargetScreen(TAppModule AModule);

private:
    void OnClick_ShowDocument();

    std::vector<std::unique_ptr<TIdDocument>> FDocuments;
};
