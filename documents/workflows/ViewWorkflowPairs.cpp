#include "ViewWorkflowPairs.h"

#include "Corvelan.FormControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>

#include <algorithm>

TWorkflowPairsView::TWorkflowPairsView(const QString& AObjectName,
                                       const std::vector<TWorkflowPairNames>& ANames, QWidget* AOwner)
    : TWorkflowsView(AOwner) {
    setObjectName(AObjectName);
    QWidget* pane = ScrollBoxCustom->widget();
    auto* grid = static_cast<QGridLayout*>(pane->layout());
    int row = grid->rowCount();
    PairControls.resize(ANames.size());
    for (size_t index = 0; index < ANames.size(); ++index) {
        const TWorkflowPairNames& names = ANames[index];
        const QString number = QStringLiteral("0%1").arg(index + 1);
        TPairControls& controls = PairControls[index];
        controls.Title = NamedChild<QLabel>(pane, QLatin1String(names.Title));
        controls.ReadyGroup = StateGroup(pane, QLatin1String(names.ReadyGroup), controls.ReadyText,
                                         QLatin1String(names.ReadyText), controls.ReadyFor,
                                         QStringLiteral("ComboBoxCD_STATE_READY_FOR_") + number);
        controls.ConvertedGroup =
            StateGroup(pane, QLatin1String(names.ConvertedGroup), controls.ConvertedText,
                       QLatin1String(names.ConvertedText), controls.Converted,
                       QStringLiteral("ComboBoxCD_STATE_CONVERTED_") + number);
        grid->addWidget(controls.Title, row++, 0, 1, 3);
        grid->addWidget(controls.ReadyGroup, row, 0, 1, 2);
        grid->addWidget(controls.ConvertedGroup, row++, 2);
    }
    // The conversion blocks take the room they need above the lists, up to a limit.
    resize(860, 700);
    const int blocks = std::min(140 + 110 * static_cast<int>(ANames.size()), 400);
    if (auto* splitter = findChild<QSplitter*>()) splitter->setSizes({blocks, 700 - blocks});
}
