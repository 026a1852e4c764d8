#include "ConfigurationsHost.h"

#include "ViewConfigurations.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>

TConfigurationsView* TConfigurationsHost::View() const {
    return static_cast<TConfigurationsView*>(Screen.View());
}

bool TConfigurationsHost::InEditMode() const {
    return View() && View()->Mode() == TMode::fmEdit;
}

void TConfigurationsHost::DrawIfAutoDrawing() const {
    if (View()->SwitchAutoDrawing->isChecked()) Draw();
}

void TConfigurationsHost::ConnectEntry(const QMenu* AMenu, const char* AName,
                                       const std::function<void()>& ABody) const {
    for (QAction* action : AMenu->actions())
        if (action->objectName() == QLatin1String(AName)) Connect(action, &QAction::triggered, ABody);
}
