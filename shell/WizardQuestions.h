#pragma once

#include <QString>

class QWidget;

// The questions a wizard asks the user in a box; tests answer them without a box.
class TWizardQuestions {
public:
    virtual ~TWizardQuestions() = default;
    // A confirmation with Yes and No, No being the default.
    virtual bool AskYesNo(QWidget* AParent, const QString& AText) = 0;
};

// The real boxes.
class TMessageBoxQuestions : public TWizardQuestions {
public:
    bool AskYesNo(QWidget* AParent, const QString& AText) override;
};
