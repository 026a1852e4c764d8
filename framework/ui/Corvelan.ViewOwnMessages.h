#pragma once

#include "Corvelan.CustomView.h"

#include <QStyle>

#include <vector>

class QPushButton;

// The message box: a picture on the left, the text beside it and the buttons at
// the bottom, built per message by TMessage::CreateMsgBox. Enter presses the
// focused button, or the default one when no button has the focus; Esc presses
// the cancel button. A button with a modal result other than 0 closes the box.
class TOwnMessagesView : public TFormCustomView {
    Q_OBJECT

public:
    static constexpr int LayoutBottomHeight = 50;
    static constexpr int LayoutLeftWidth = 59;

    explicit TOwnMessagesView(QWidget* AOwner = nullptr);

    QWidget* LayoutBottom = nullptr;
    QWidget* LayoutLeft = nullptr;
    QLabel* ImageError = nullptr;
    QLabel* ImageAttention = nullptr;
    QLabel* ImageInformation = nullptr;
    QLabel* ImageUser = nullptr;
    QLabel* ImageConfirmation = nullptr;

    // Set while the box is built.
    void SetText(const QString& AText);
    QLabel* MessageLabel() const { return FMessage; }
    QPushButton* AddButton(const QString& ACaption, const QString& AName, int AModalResult);
    void SetDefaultButton(QPushButton* AButton) { FDefaultButton = AButton; }
    void SetCancelButton(QPushButton* AButton) { FCancelButton = AButton; }

    QString MessageText() const;
    // The modal result a button of the box gives.
    static int ResultOf(const QPushButton* AButton);
    const std::vector<QPushButton*>& Buttons() const { return FButtons; }
    QPushButton* DefaultButton() const { return FDefaultButton; }
    QPushButton* CancelButton() const { return FCancelButton; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* NewImage(QStyle::StandardPixmap APicture, const QString& AName);

    QLabel* FMessage = nullptr;
    std::vector<QPushButton*> FButtons;
    QPushButton* FDefaultButton = nullptr;
    QPushButton* FCancelButton = nullptr;
    bool FWidened = false;
};
