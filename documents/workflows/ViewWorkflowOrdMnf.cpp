#include "ViewWorkflowOrdMnf.h"

#include "Corvelan.FormControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>

namespace {

// Each group's heading (empty: the group sits beside the one before it), group box,
// explanation and combo.
struct TGroupNames {
    const char* Heading;
    const char* Group;
    const char* Text;
    const char* Combo;
};

constexpr TGroupNames Names[TWorkflowOrdMnfView::Groups] = {
    {"TextDeliveryNotesGeneration", "GroupBoxGenerateDeliveryNotes", "TextGenerationDeliveryNotes",
     "ComboBoxCD_STATE_READY_FOR_01"},
    {"", "GroupBoxAfterGenerateDeliveryNotes", "TextAfterGenerateDeliveryNote",
     "ComboBoxCD_STATE_CONVERTED_01"},
    {"TextOrdersCanBeIncluded", "GroupBoxCanBeIncluded", "TextStateCanBeIncluded",
     "ComboBoxCD_STATE_READY_FOR_02"},
    {"TextBatchClosed", "GroupBoxAfterCloseTheBatch", "TextAfterCloseTheBatch",
     "ComboBoxCD_STATE_CONVERTED_02"},
    {"TextSomeItemsManufactured", "GroupBoxSomeItemsManufactured", "TextAfterSomeItemsManufactured",
     "ComboBoxCD_STATE_CONVERTED_03"},
    {"TextAllItemsManufactured", "GroupBoxAfterAllItemsManufactured", "TextAfterAllItemsManufactured",
     "ComboBoxCD_STATE_CONVERTED_04"},
    {"TextAllItemsSent", "GroupBoxAfterItemsSent", "TextAfterItemsSent", "ComboBoxCD_STATE_CONVERTED_05"}};

} // namespace

TWorkflowOrdMnfView::TWorkflowOrdMnfView(QWidget* AOwner) : TWorkflowsView(AOwner) {
    setObjectName(QStringLiteral("WorkflowOrdMnfView"));
    QWidget* pane = ScrollBoxCustom->widget();
    auto* grid = static_cast<QGridLayout*>(pane->layout());
    int row = grid->rowCount();
    for (int index = 0; index < Groups; ++index) {
        const TGroupNames& names = Names[index];
        TStateControls& controls = States[static_cast<size_t>(index)];
        controls.Group = StateGroup(pane, QLatin1String(names.Group), controls.Text,
                                    QLatin1String(names.Text), controls.Combo, QLatin1String(names.Combo));
        if (*names.Heading) {
            controls.Heading = NamedChild<QLabel>(pane, QLatin1String(names.Heading));
            grid->addWidget(controls.Heading, row++, 0, 1, 3);
            grid->addWidget(controls.Group, row++, 0, 1, 2);
        } else {
            grid->addWidget(controls.Group, row - 1, 2);
        }
    }
    resize(860, 700);
    // The state groups take more room than the quote's: give them most of the window.
    if (auto* splitter = findChild<QSplitter*>()) splitter->setSizes({340, 360});
}
