#include "Corvelan.InputDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>

namespace {

class TSystemInputDialogs final : public TInputDialogs {
public:
    bool InputText(QWidget* AParent, const QString& ACaption, const QString& ALabel,
                   QString& AValue) override {
        bool ok = false;
        const QString text = QInputDialog::getText(AParent, ACaption, ALabel, QLineEdit::Normal, AValue, &ok);
        if (ok) AValue = text;
        return ok;
    }

    QString OpenFileName(QWidget* AParent, const QString& ATitle, const QString& AFolder,
                         const QString& AFilter) override {
        return QFileDialog::getOpenFileName(AParent, ATitle, AFolder, AFilter);
    }

    QString SaveFileName(QWidget* AParent, const QString& ATitle, const QString& AFolder,
                         const QString& AFileName, const QString& AFilter) override {
        return QFileDialog::getSaveFileName(AParent, ATitle, QDir(AFolder).filePath(AFileName), AFilter,
                                            nullptr, QFileDialog::DontConfirmOverwrite);
    }

    QString FolderName(QWidget* AParent, const QString& ATitle, const QString& AFolder) override {
        return QFileDialog::getExistingDirectory(AParent, ATitle, AFolder);
    }
};

} // namespace

std::shared_ptr<TInputDialogs> TInputDialogs::CreateSystem() {
    return std::make_shared<TSystemInputDialogs>();
}

std::optional<QString> AskGivenText(QWidget* AParent, const QString& ACaption, const QString& ALabel,
                                    const QString& AInitial) {
    QString answer = AInitial;
    const bool accepted = TInputDialogs::Current().InputText(AParent, ACaption, ALabel, answer);
    return TBulkListActions::GivenAnswer(accepted, answer);
}
