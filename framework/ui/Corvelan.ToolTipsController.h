#pragma once

#include "Corvelan.CustomController.h"
#include "Corvelan.ToolTipsModel.h"

#include <QFrame>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class TClockTimer;
class TModuleMng;

// The callout with a control's help text. Every 500 ms it looks at the mouse: once
// the mouse has rested for about a second over a control whose name has a text,
// the panel shows below the mouse, and it hides about four seconds later or as soon
// as the mouse moves. It shows again only after the mouse has moved and rested.
// Over a control without a name, the form's focused control is asked for instead.
class TToolTipPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int TimerInterval = 500;
    static constexpr quint32 IdleCounter = 1000;
    static constexpr int BorderWidth = 10;

    // Answers the text of a control name; empty shows nothing.
    using TAssignToolTipEvent = std::function<QString(const QString& AName)>;

    // A child of AOwner, hidden, with its timer running.
    explicit TToolTipPanel(QWidget* AOwner);
    ~TToolTipPanel() override;

    QString ToolTipText() const;
    void SetToolTipText(const QString& AText);
    void SetAssignToolTip(TAssignToolTipEvent Value) { FAssignToolTip = std::move(Value); }

    // Sized to the text with the margin around it, centred on X, its top at Y + 8
    // (AOwner's coordinates), and shown.
    void ShowToolTip(int X, int Y);
    // The same size; the left edge at X minus half the control's width (X + 1 without
    // a control), the top at Y + 10.
    void ShowToolTip(int X, int Y, const QWidget* AControl);

    // The control whose name was last looked up.
    QWidget* CurrentObject() const { return FCurrentObject; }
    quint32 Counter() const { return FCounter; }

private:
    void OnTimer();
    void LookUpToolTip();
    // The name of the control under the mouse, or else of the focused control; sets
    // the current control.
    QString NameToLookUp(QWidget& AForm);
    QString FocusedControlName(QWidget& AForm);
    void SizeToText();

    TAssignToolTipEvent FAssignToolTip;
    QLabel* FLabel = nullptr;
    QPoint FMousePoint;
    QPointer<QWidget> FActiveControl;
    std::unique_ptr<TClockTimer> FTimer;
    quint32 FCounter = IdleCounter;
    QPointer<QWidget> FCurrentObject;
};

// The tooltip texts of one screen, keyed by control name, and its panel. A screen's
// controller makes one in Run:
//
//   FToolTips = std::make_unique<TToolTipsController>(Setup());
//   FToolTips->SetModule(FModuleMng->ModuleName());
//   FToolTips->SetOwner(View());
class TToolTipsController : public TCustomController {
    Q_OBJECT

public:
    // Called with the control under the mouse before its text is looked up.
    using TBeforeToolTipEvent = std::function<void(QObject* Sender)>;

    // Needs a database connection in the settings object, like every module identity.
    explicit TToolTipsController(TSetup& ASetup);
    ~TToolTipsController() override;

    const TToolTipTexts& ToolTips() const { return FToolTips; }
    const QString& Module() const { return FModule; }
    // A different module adds its texts.
    void SetModule(const QString& Value);
    QWidget* Owner() const { return FOwner; }
    // A different form gets a panel of its own.
    void SetOwner(QWidget* Value);
    TToolTipPanel* ToolTipPanel() const { return FToolTipPanel; }
    void SetBeforeToolTip(TBeforeToolTipEvent Value) { FBeforeToolTip = std::move(Value); }

    // The text of that control name; empty when there is none.
    QString AssignToolTip(const QString& AName);
    // A name already present: Exception.
    void AddToolTip(const QString& AComponentName, const QString& AToolTip);
    void DeleteToolTip(const QString& AComponentName);

private:
    std::unique_ptr<TModuleMng> FModuleMng;
    TToolTipTexts FToolTips;
    QString FModule;
    QPointer<QWidget> FOwner;
    QPointer<TToolTipPanel> FToolTipPanel;
    TBeforeToolTipEvent FBeforeToolTip;
};
