#include "Corvelan.WindowLayout.h"

#include "Corvelan.CustomView.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Setup.h"

#include <QAbstractButton>

// The place is the frame's, as everywhere else; a platform that puts the window's inside
// there instead is corrected once the frame is known (TFormCustomView::KeepPlace).
bool ApplyWindowBounds(QWidget& AWindow, const TCustomViewLayout& ALayout) {
    if (ALayout.Width == 0 || ALayout.Height == 0) return false;
    AWindow.move(ALayout.Left, ALayout.Top);
    AWindow.resize(ALayout.Width, ALayout.Height);
    if (auto* form = qobject_cast<TFormCustomView*>(&AWindow)) {
        form->KeepPlace();
        form->KeepOnScreen();
    }
    return true;
}

void KeepWindowBounds(const QWidget& AWindow, TCustomViewLayout& ALayout) {
    ALayout.Left = AWindow.x();
    ALayout.Top = AWindow.y();
    ALayout.Width = AWindow.width();
    ALayout.Height = AWindow.height();
}

TWindowLayout::TWindowLayout(TSetup& ASetup, TAppModule AModule, TAppGroup AGroup) {
    if (!ASetup.DBController()) return;
    FModuleMng = std::make_unique<TModuleMng>(ASetup);
    FModuleMng->SetAppModule(AModule);
    FModuleMng->SetAppGroup(AGroup);
}

TWindowLayout::~TWindowLayout() = default;

bool TWindowLayout::Restore(TFormCustomView& AWindow, QAbstractButton* AAutoDraw) {
    if (!FModuleMng) return false;
    bool applied = false;
    FModuleMng->SetOnApplyViewLayout([&](TCustomViewLayout& ALayout) {
        if (!ApplyWindowBounds(AWindow, ALayout)) return;
        applied = true;
        if (AAutoDraw) AAutoDraw->setChecked(ALayout.AutoDraw);
    });
    FModuleMng->LoadViewLayout();
    FModuleMng->SetOnApplyViewLayout({});
    return applied;
}

void TWindowLayout::Save(const QWidget& AWindow, const QAbstractButton* AAutoDraw) {
    if (!FModuleMng) return;
    FModuleMng->SetOnSaveViewLayout([&](TCustomViewLayout& ALayout) {
        KeepWindowBounds(AWindow, ALayout);
        ALayout.AutoDraw = AAutoDraw && AAutoDraw->isChecked();
    });
    FModuleMng->SaveCurrentViewLayout();
    FModuleMng->SetOnSaveViewLayout({});
}
