#pragma once

#include "ORMOrderMnf.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class TComponentOrdMnfView;
class TControllersManager;
class TOrdersMnfModel;
class TSetup;
class TWindowLayout;
class QWidget;

// The window of one component of an order line's tree, opened by the line window on a
// copy of the component (with its sub-tree). A change of the item, quantity, measures,
// placement, layout, colour, price or package expands the copy's sub-tree again; the
// orientation changes nothing else. Accept checks the item and hands the copy back
// through the result; Cancel hands back nothing. Show-only: Accept acts as Cancel. The
// window opens where and as large as the user left it, with the drawing switch as it was.
class TComponentOrdMnfController : public QObject {
    Q_OBJECT

public:
    // True: accepted (TakeComponent gives the edited copy).
    using TResult = std::function<void(bool AAccepted)>;

    TComponentOrdMnfController(TSetup& ASetup, TControllersManager* AManager, TOrdersMnfModel& AModel,
                               const TOrderMnfOrm& AOrder, TLinOrdMnfOrm& ALine,
                               std::unique_ptr<TCmpOrdMnfOrm> AComponent, QWidget* AOwner);
    ~TComponentOrdMnfController() override;

    void SetOnResult(TResult AValue) { FOnResult = std::move(AValue); }
    // Shows the component for a change, or only to be looked at.
    void ParticularRun(bool AOnlyShowing);
    void CloseView();
    TComponentOrdMnfView* View() const { return FView; }
    TCmpOrdMnfOrm& Component() const { return *FComponent; }
    std::unique_ptr<TCmpOrdMnfOrm> TakeComponent();
    bool OnlyShowingData() const { return FOnlyShowingData; }

    void OnClick_ListItems();
    // The item into the component: its code, a quantity of 0 made 1, the order's first
    // colour when the item's type needs one, the sub-tree expanded again, and the number
    // of its direct sub-components told.
    void SetItem(const QString& ACode);
    bool ItemExists(const QString& ACode) const;
    void OnClick_Accept();
    void OnClick_Cancel();
    void OnClick_DrawOpenSCAD();
    void OnClickRadioButtonLAYOUT(const QString& ALetter);
    void OnClickRadioButtonORIENTATION(const QString& ALetter);

private:
    void AssignValidations();
    void UnassignValidations();
    void OnValidateField(const TOrmField& AField);
    // The sub-tree again from the component's item and values.
    void Redeploy();
    void ApplyPriceMode();
    void Finish(bool AAccepted);
    void SetTexts();
    QString Text(const char* AEnglish, const char* ASpanish) const;
    void SaveLayout();

    TSetup& FSetup;
    TControllersManager* FManager;
    TOrdersMnfModel& FModel;
    const TOrderMnfOrm& FOrder;
    TLinOrdMnfOrm& FLine;
    std::unique_ptr<TCmpOrdMnfOrm> FComponent;
    QPointer<TComponentOrdMnfView> FView;
    std::unique_ptr<TWindowLayout> FLayout;
    TResult FOnResult;
    bool FOnlyShowingData = false;
    bool FBusy = false;
};
