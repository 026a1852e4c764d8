#pragma once

#include "Corvelan.CustomView.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The form the export and import screens share: the folder edit and its button, four
// lists of tables each under its tick box and above its button, the close button and the
// help icon. AWord ("Export" or "Import") is part of the names of the controls that carry
// it (LabelExportPath, BtnImportItemsTables).
class TBasicDataView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TBasicDataView(const QString& AWord, QWidget* AOwner = nullptr);

    QWidget* Panel1 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* LabelPath = nullptr;
    QLineEdit* EditPATH_NAME = nullptr;
    QPushButton* BtnPath = nullptr;
    QToolButton* ImageHelp = nullptr;
    QCheckBox* CheckBoxAuxTables = nullptr;
    QCheckBox* CheckBoxTables = nullptr;
    QCheckBox* CheckBoxItems = nullptr;
    QCheckBox* CheckBoxDocuments = nullptr;
    QListWidget* ListBoxAuxTables = nullptr;
    QListWidget* ListBoxTables = nullptr;
    QListWidget* ListBoxItemsTables = nullptr;
    QListWidget* ListBoxDocuments = nullptr;
    QPushButton* BtnAuxTables = nullptr;
    QPushButton* BtnTables = nullptr;
    QPushButton* BtnItemsTables = nullptr;
    QPushButton* BtnDocuments = nullptr;
    QPushButton* BtnClose = nullptr;

    // While a run goes on the panel's controls are disabled and closing the window is
    // refused with ARefusal in the status line.
    void SetRunning(bool AValue, const QString& ARefusal = {});
    bool Running() const { return FRunning; }

    // Adds the names, each an unticked entry.
    static void FillList(QListWidget& AList, const QStringList& ANames);
    static void TickAll(QListWidget& AList, bool AChecked);
    // The texts of the ticked entries, top to bottom.
    static QStringList Ticked(const QListWidget& AList);

protected:
    // The column right of the lists, above the close button.
    QVBoxLayout* SideColumn() const { return FSideColumn; }
    // The panel's own layout: a screen adds its rows under the lists.
    QVBoxLayout* PanelLayout() const { return FPanelLayout; }
    // The layout of the whole form, holding the panel.
    QVBoxLayout* BodyLayout() const { return FBodyLayout; }
    bool FormCloseQuery() override;

private:
    QVBoxLayout* FBodyLayout = nullptr;
    QVBoxLayout* FPanelLayout = nullptr;
    QVBoxLayout* FSideColumn = nullptr;
    bool FRunning = false;
    QString FRefusal;
};
