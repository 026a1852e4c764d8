#include "ControllerLinInvSls.h"

#include "IntlLinInvSls.h"

TLinInvSlsController::TLinInvSlsController(TDocumentLinesHost AHost, TInvSlsModel& AModel,
                                           TInvoiceSlsOrm& AInvoice, bool ADocumentEditing, TSetup* ASetup,
                                           TControllersManager* AManager)
    : TPricedLinesController(std::move(AHost), AModel, AInvoice, ADocumentEditing, TAppModule::amInvoicesSls,
                             ASetup, AManager) {}

TLinInvSlsController::~TLinInvSlsController() = default;

bool TLinInvSlsController::Duplicate(const TCustomOrm& ALine) {
    const TDocumentKind& kind = InvSlsKind();
    Editing().AddLine([&ALine, &kind](TCustomOrm& ACopy) {
        for (int i = 0; i < ALine.DataSet().FieldCount(); ++i) {
            const TOrmField& from = ALine.DataSet().Field(i);
            if (from.FieldName() == kind.IdColumn() || from.FieldName() == kind.LineNumberColumn) continue;
            if (TOrmField* to = ACopy.FindField(from.FieldName())) to->Assign(from);
        }
        ClearInvoiceOrigins(ACopy);
    });
    return true;
}

TDocumentLinesView* TLinInvSlsController::CreateView(QWidget* AOwner) {
    return new TLinInvSlsView(AOwner);
}

void TLinInvSlsController::SetViewTexts(TDocumentLinesView& AView) {
    AView.ApplyTexts(IntlLinInvSls::Texts(Language()));
}

QString TLinInvSlsController::WindowCaption() const {
    return IntlLinInvSls::Caption;
}

TLinInvSlsView::TLinInvSlsView(QWidget* AOwner)
    : TDocumentLinesView(AOwner, TLineTabs::ltPriced, TDescription::dsMemo) {
    setObjectName(QStringLiteral("LinInvSlsView"));
    setWindowTitle(IntlLinInvSls::Caption);
}
