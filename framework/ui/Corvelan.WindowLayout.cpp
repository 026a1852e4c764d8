#include "Corvelan.WindowLayout.h"

#include "Corvelan.CustomView.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Setup.h"

#include <QAbstractButton>

// The bounds are the window's inside, without the frame the window manager adds: a
// window not yet shown has no frame to place, so a frame position kept would come back
// a title bar higher at every opening.
bool ApplyWindowBounds(QWidget& AWindow, const TCustomViewLayout& ALayout) {
    if (ALayout.Width == 0 || ALayout.Height == 0) return false;
    AWindow.setGeometry(ALayout.Left, ALayout.Top, ALayout.Width, ALayout.Height);
    return true;
}

void KeepWindowBounds(const QWidget& AWindow, TCustomViewLayout& ALayout) {
    const QRect inside = AWindow.geometry();
    ALayout.Left = inside.x();
    ALayout.Top = inside.y();
    ALayout.Width = inside.width();
    ALayout.Height = inside.height();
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
        AWindow.KeepOnScreen();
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
