#pragma once

#include <QHash>
#include <QTreeWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class TCustomController;
class TCustomOrm;
class TControllersManager;
class TDBController;
class TDisplayFormats;
class TItemProperties;
class TSetup;

// The properties tree of the item screen: one styled row ("ItemPropertyStyle") per
// property not removed, its code and name beside one of three value editors chosen by
// its data type and range: "CheckBoxPROPERTY_VALUE", "ComboBoxPROPERTY_VALUE" or
// "EditPROPERTY_VALUE". While editing is on, what the user types or picks goes to the
// records and their states; otherwise the editors only show. Messages for the form's
// message line are sent by MessageShown.
class TItemPropertiesTree : public QTreeWidget {
    Q_OBJECT

public:
    static inline const QString PropertyTypesPicker = QStringLiteral("TPropertyTypesController");

    explicit TItemPropertiesTree(QWidget* AParent = nullptr);
    ~TItemPropertiesTree() override;

    // Shows the records, which stay the caller's and must outlive the tree's rows.
    void Show(TItemProperties& AProperties);
    // The code new properties are added for.
    void SetItemCode(const QString& ACode) { FItemCode = ACode; }
    void SetEditing(bool AEditing);
    // The name of the rows' style (the item screen's by default); for rows made from now on.
    void SetRowStyleName(const QString& AName) { FRowStyleName = AName; }
    bool Editing() const { return FEditing; }

    // Opens the property types screen as a picker whose choice is added here.
    void OpenPicker(TControllersManager& AManager, TSetup& ASetup, bool AForceNew);
    // A property type chosen in the picker: added, or revived when removed before.
    void AddPropertyType(const TCustomOrm* AType);
    void RemoveSelected();
    void Synchronize(TDBController& ADB, const TDisplayFormats& AFormats, const QString& AFamily);
    // Applies the labels of the current language.
    void ApplyTexts();
    // Takes what is typed in the value editor that has the focus, as leaving it does.
    void TakeTypedValue();

    // The row of the record at that index in the records' list, or -1.
    int RowOfRecord(int AIndex) const;
    QWidget* Style(int ARow) const;
    const QString& LastMessage() const { return FLastMessage; }

signals:
    void MessageShown(const QString& AText);

private:
    void InsertRow(int AIndex);
    // Shows the record at AIndex in the row.
    void FillRow(QTreeWidgetItem& AItem, int AIndex);
    void ApplyStyle(QTreeWidgetItem& AItem, QWidget& AStyle, int AIndex);
    void CheckedChanged(int AIndex, bool AChecked);
    void ChoiceChanged(int AIndex, const QString& AChoice);
    void TextChanged(int AIndex, const QString& AText);
    // The message of what was typed waits until the editor is left. Where a number past a
    // limit is set to the limit, the typed value itself is taken then, whole (a number half
    // typed may be past a limit), and the editor shows the value the record took.
    void EditorLeft(int AIndex);
    QLineEdit* EditorOf(int AIndex) const;
    bool Select(int AIndex);
    void Message(const QString& AText);

    TItemProperties* FProperties = nullptr;
    QString FItemCode;
    QString FRowStyleName = QStringLiteral("ItemPropertyStyle");
    QString FLastMessage;
    QHash<int, QString> FPending;
    QHash<int, QString> FTyped; // by record, what was typed and not yet taken
    bool FEditing = false;
};

class QPushButton;

// The item screen's group "Item Properties": the tree with its add, remove and
// synchronise buttons.
class TItemPropertiesPanel : public QWidget {
    Q_OBJECT

public:
    explicit TItemPropertiesPanel(QWidget* AParent = nullptr);
    void ApplyTexts();

    TItemPropertiesTree* Tree = nullptr;
    QPushButton* BtnAddItemProperty = nullptr;
    QPushButton* BtnRemoveItemProperty = nullptr;
    QPushButton* BtnSynchronizeProperties = nullptr;
};
