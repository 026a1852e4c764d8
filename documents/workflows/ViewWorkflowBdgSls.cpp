#include "ViewWorkflowBdgSls.h"

#include "Corvelan.FormControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>

namespace {

// The names of each pair's title, ready-for text and converted text.
constexpr const char* PairNames[][3] = {
    {"TextOrdersMnfGeneration", "TextGenerationOrdersMnf", "TextAfterGenerateOrderMnf"},
    {"TextOrdersGeneration", "TextGenerationOrders", "TextAfterGenerateOrder"},
    {"TextDeliveryNotesGeneration", "TextGenerationDeliveryNotes", "TextAfterGenerateDeliveryNote"},
    {"TextInvoicesGeneration", "TextGenerationInvoices", "TextAfterGenerateInvoice"}};

} // namespace

TWorkflowBdgSlsView::TWorkflowBdgSlsView(QWidget* AOwner) : TWorkflowsView(AOwner) {
    setObjectName(QStringLiteral("WorkflowBdgSlsView"));
    QWidget* pane = ScrollBoxCustom->widget();
    auto* grid = static_cast<QGridLayout*>(pane->layout());
    int row = grid->rowCount();
    for (int pair = 1; pair <= Pairs; ++pair) {
        const QString number = QStringLiteral("0%1").arg(pair);
        TPairControls& controls = PairControls[pair - 1];
        controls.Title = NamedChild<QLabel>(pane, QLatin1String(PairNames[pair - 1][0]));
        controls.ReadyGroup =
            StateGroup(pane, QStringLiteral("GroupBoxReadyFor") + number, controls.ReadyText,
                       QLatin1String(PairNames[pair - 1][1]), controls.ReadyFor,
                       QStringLiteral("ComboBoxCD_STATE_READY_FOR_") + number);
        controls.ConvertedGroup =
            StateGroup(pane, QStringLiteral("GroupBoxConverted") + number, controls.ConvertedText,
                       QLatin1String(PairNames[pair - 1][2]), controls.Converted,
                       QStringLiteral("ComboBoxCD_STATE_CONVERTED_") + number);
        grid->addWidget(controls.Title, row++, 0, 1, 3);
        grid->addWidget(controls.ReadyGroup, row, 0, 1, 2);
        grid->addWidget(controls.ConvertedGroup, row++, 2);
    }
}
