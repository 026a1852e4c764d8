#pragma once

#include "ControllerDocumentLines.h"

#include <functional>

class TCustomOrm;
class TLinSettlCommissionsView;
class TSettlCommissionsModel;

// The line window of a commission settlement, docked to the right of the settlement
// screen: a new line opens the customers' picker at once, the chosen customer brings the
// agent's percentage for him, and accepting a new line starts the next one.
class TLinSettlCommissionsController : public TDocumentLinesController {
    Q_OBJECT

public:
    // Opens the customers' picker standing on that code.
    using TCustomerPicker = std::function<void(const QString& ACode)>;

    TLinSettlCommissionsController(TDocumentLinesHost AHost, TSettlCommissionsModel& AModel,
                                   THeaderOrm& ADocument, std::unique_ptr<TDocumentLinesEditing> AEditing,
                                   TLanguageLocation ALanguage, bool ADocumentEditing,
                                   TCustomerPicker APicker);
    ~TLinSettlCommissionsController() override;

    TLinSettlCommissionsView* LineView() const;
    // The customer into the edited line with the agent's percentage for him; nothing
    // without a line being edited.
    void SetCliente(const TCustomOrm& ACustomer);
    // Whether a line is being edited, so that a customer may be given to it.
    bool TakesCustomer() const;
    void OnClick_ListClientes();

protected:
    TDocumentLinesView* CreateView(QWidget* AOwner) override;
    void SetViewTexts(TDocumentLinesView& AView) override;
    void PrepareView(TDocumentLinesView& AView) override;
    void StartNewLine() override;
    // Settlements have no price schema to wait for.
    QString CannotEditLines() const override { return {}; }
    bool NewLineFollows(bool AWasNew) const override { return AWasNew; }
    bool HeaderFollowsLine() const override { return true; }

private:
    void FocusDescription();

    TSettlCommissionsModel& FModel;
    THeaderOrm& FDocument;
    TCustomerPicker FPicker;
};
