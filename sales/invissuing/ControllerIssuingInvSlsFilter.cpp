#include "ControllerIssuingInvSlsFilter.h"

#include "DocumentPrintSettings.h"
#include "ModelIssuingInvSls.h"
#include "ORMHeader.h"
#include "ViewIssuingInvSls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

// The filter's pairs of lists, in the view's order: the filter's column, the picker's class.
struct TPairColumn {
    const char* Column;
    const char* Picker;
    const char* Record; // the class of the records dropped on the pair
};
constexpr TPairColumn PairColumns[] = {{"CD_SERIES", "TSeriesInvSlsController", "TSeriesOrm"},
                                       {"CD_CUSTOMER", "TCustomersController", "TCustomerOrm"},
                                       {"CD_AGENT", "TAgentsController", "TAgentOrm"},
                                       {"CD_PAYMENT_FORM", "TPaymentFormsController", "TPaymentFormOrm"}};

QString Text(const TCustomOrm& ARecord, const QString& AColumn) {
    return TrimmedColumnText(&ARecord, AColumn);
}

} // namespace

TIssuingInvSlsFilterPanel::TIssuingInvSlsFilterPanel(TIssuingInvSlsModel& AModel,
                                                     const TDisplayFormats& AFormats, bool& AFence)
    : FModel(AModel), FFence(AFence), FFilter(std::make_unique<TFilterIssuingInvSlsOrm>(AFormats)) {
    FFilter->New();
    FFilter->Post();
}

void TIssuingInvSlsFilterPanel::SetView(TIssuingInvSlsView* AView) {
    FView = AView;
}

QString TIssuingInvSlsFilterPanel::State() const {
    return Text(*FFilter, QStringLiteral("CD_DOC_STATE"));
}

QString TIssuingInvSlsFilterPanel::PickerClass(int APair) {
    return QLatin1String(PairColumns[APair].Picker);
}

QString TIssuingInvSlsFilterPanel::RecordClass(int APair) {
    return QLatin1String(PairColumns[APair].Record);
}

int TIssuingInvSlsFilterPanel::PairOf(const QObject* AWidget) const {
    if (!FView) return -1;
    const QList<TIssuingInvSlsView::TPair> pairs = FView->Pairs();
    for (int i = 0; i < pairs.size(); ++i)
        if (AWidget == pairs.at(i).Codes || AWidget == pairs.at(i).Descriptions) return i;
    return -1;
}

void TIssuingInvSlsFilterPanel::FillStates() {
    if (!FView) return;
    FFence = true;
    const auto done = qScopeGuard([this] { FFence = false; });
    const QString chosen = State();
    FView->ComboDocStates->clear();
    int index = -1;
    const TIssuingInvSlsModel::TRows& states = FModel.DocStates();
    for (int i = 0; i < states.size(); ++i) {
        FView->ComboDocStates->addItem(states.at(i).second, states.at(i).first);
        if (states.at(i).first == chosen) index = i;
    }
    FView->ComboDocStates->setCurrentIndex(index);
}

void TIssuingInvSlsFilterPanel::ChooseState(int AIndex) {
    if (FFence) return;
    WriteInEdit(*FFilter, [this, AIndex] {
        FFilter->Field(QStringLiteral("CD_DOC_STATE")).SetAsString(FModel.GetSelectedCD_DOC_STATE(AIndex));
    });
}

void TIssuingInvSlsFilterPanel::FillPair(int APair, const QString& ACode) {
    if (!FView) return;
    const TIssuingInvSlsView::TPair pair = FView->Pairs().at(APair);
    const TIssuingInvSlsModel::TRows& rows = APair == 0   ? FModel.Series()
                                             : APair == 1 ? FModel.Customers()
                                             : APair == 2 ? FModel.Agents()
                                                          : FModel.PaymentForms();
    FFence = true;
    const auto done = qScopeGuard([this] { FFence = false; });
    pair.Codes->clear();
    pair.Descriptions->clear();
    // The first entry stands for no condition.
    pair.Codes->addItem(QString());
    pair.Descriptions->addItem(QString());
    int index = 0;
    for (int i = 0; i < rows.size(); ++i) {
        pair.Codes->addItem(rows.at(i).first, rows.at(i).first);
        pair.Descriptions->addItem(rows.at(i).second, rows.at(i).first);
        if (!ACode.isEmpty() && rows.at(i).first == ACode) index = i + 1;
    }
    pair.Codes->setCurrentIndex(index);
    pair.Descriptions->setCurrentIndex(index);
}

void TIssuingInvSlsFilterPanel::Show() {
    if (!FView) return;
    TIssuingInvSlsView* view = FView;
    view->setUpdatesEnabled(false);
    FFence = true;
    const auto done = qScopeGuard([this, view] {
        FFence = false;
        view->setUpdatesEnabled(true);
    });
    for (int i = 0; i < 4; ++i)
        FillPair(i, Text(*FFilter, QLatin1String(PairColumns[i].Column)));
    FFence = true;
    const QString state = State();
    view->ComboDocStates->setCurrentIndex(state.isEmpty() ? -1 : view->ComboDocStates->findData(state));
    view->EditNM_DOC_SINCE->setText(FFilter->Field(QStringLiteral("NM_DOC_SINCE")).EditText());
    view->EditDTE_SINCE->setText(FFilter->Field(QStringLiteral("DTE_SINCE")).EditText());
    view->EditDTE_UNTIL->setText(FFilter->Field(QStringLiteral("DTE_UNTIL")).EditText());
    view->EditHIS_DOCUMENT->setText(FFilter->Field(QStringLiteral("HIS_DOCUMENT")).AsString());
}

void TIssuingInvSlsFilterPanel::SetFilter(std::unique_ptr<TFilterIssuingInvSlsOrm> AFilter) {
    if (!AFilter) return;
    FFilter = std::move(AFilter);
    Show();
}

void TIssuingInvSlsFilterPanel::ChoosePair(int APair, bool AFromDescriptions, int AIndex) {
    if (FFence || !FView) return;
    const TIssuingInvSlsView::TPair pair = FView->Pairs().at(APair);
    const QString code = (AFromDescriptions ? pair.Descriptions : pair.Codes)->itemData(AIndex).toString();
    FFence = true;
    (AFromDescriptions ? pair.Codes : pair.Descriptions)->setCurrentIndex(AIndex);
    FFence = false;
    WriteInEdit(*FFilter, [this, APair, &code] {
        TOrmField& field = FFilter->Field(QLatin1String(PairColumns[APair].Column));
        if (code.isEmpty())
            field.Clear();
        else
            field.SetAsString(code);
    });
}

void TIssuingInvSlsFilterPanel::ApplyPicked(int APair, const TCustomOrm* ARecord) {
    ApplyCode(APair, ARecord ? Text(*ARecord, QLatin1String(PairColumns[APair].Column)) : QString());
}

void TIssuingInvSlsFilterPanel::ApplyCode(int APair, const QString& ACode) {
    const QString column = QLatin1String(PairColumns[APair].Column);
    if (APair == 0) FModel.RefreshSeries();
    if (APair == 1) FModel.RefreshCustomers();
    if (APair == 2) FModel.RefreshAgents();
    if (APair == 3) FModel.RefreshPaymentForms();
    WriteInEdit(*FFilter, [this, &column, &ACode] {
        if (ACode.isEmpty())
            FFilter->Field(column).Clear();
        else
            FFilter->Field(column).SetAsString(ACode);
    });
    FillPair(APair, ACode);
}

void TIssuingInvSlsFilterPanel::TakeEdits() {
    TIssuingInvSlsView* view = FView;
    const auto take = [this](const char* AColumn, const QLineEdit* AEdit) {
        TOrmField& field = FFilter->Field(QLatin1String(AColumn));
        const QString text = AEdit->text();
        if (text.trimmed().isEmpty())
            field.Clear();
        else
            field.SetEditText(AColumn == QLatin1String("HIS_DOCUMENT") ? text : text.trimmed());
    };
    WriteInEdit(*FFilter, [view, &take] {
        take("NM_DOC_SINCE", view->EditNM_DOC_SINCE);
        take("DTE_SINCE", view->EditDTE_SINCE);
        take("DTE_UNTIL", view->EditDTE_UNTIL);
        take("HIS_DOCUMENT", view->EditHIS_DOCUMENT);
    });
}
