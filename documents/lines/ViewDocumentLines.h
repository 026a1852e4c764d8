#pragma once

#include "Corvelan.BindDataSet.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.LanguageLocation.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <functional>

class QComboBox;
class QDataWidgetMapper;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

// A text of a line window's control in both languages.
struct TLineControlText {
    const char* Control;
    const char* English;
    const char* Spanish;
};

// The texts by control name in the language (Spanish for every Spanish code).
QHash<QString, QString> LineTextsIn(const QList<TLineControlText>& ATexts, TLanguageLocation ALanguage);

// The window where one line of a priced document is entered or changed, over the
// document's window. It shows the line through its one-row dataset (each edit goes
// into the bound line when the control is left, the tax choice at once) and registers
// every control's mode: editable in edit mode, or always read-only. Numbers show in the
// display formats, and as plain numbers while they are being edited; a typed text that
// does not read as the field's number is refused and stays typed. Enter accepts the line
// (or presses the focused button). A kind's own window derives from it and adds its
// fields with AddEdit.
class TDocumentLinesView : public TFormCustomView {
    Q_OBJECT

public:
    explicit TDocumentLinesView(QWidget* AOwner = nullptr);
    ~TDocumentLinesView() override;

    // What the line tab holds: the priced line with its other-data tab, or only the
    // grid a kind fills with its own fields (the priced controls are then none).
    enum class TLineTabs { ltPriced, ltOwn };
    // The description of a priced line: a one-line edit, or a memo of a long text that its
    // button enlarges and shrinks (the invoices').
    enum class TDescription { dsEdit, dsMemo };

    QTabWidget* PageControl = nullptr;
    QWidget* TabLine = nullptr;
    QWidget* TabOtherData = nullptr;
    QPushButton* BtnAcceptLine = nullptr;
    QPushButton* BtnCancelLine = nullptr;
    QLineEdit* EditCD_ITEM = nullptr;
    QToolButton* BtnListItems = nullptr;
    QLineEdit* EditDESCRIPTION = nullptr;
    QPlainTextEdit* MemoDESCRIPTION = nullptr;
    QToolButton* BtnDSExpand = nullptr;
    QLineEdit* EditQTY_QUANTITY = nullptr;
    QLineEdit* EditPRI_POINTS = nullptr;
    QLineEdit* EditPRI_WITH_TAX = nullptr;
    QLineEdit* EditPRI_UNIT = nullptr;
    QLabel* LabelPRICE_TYPE = nullptr;
    QComboBox* ComboCD_TAX = nullptr;
    QLineEdit* EditPRC_TAX = nullptr;
    QLineEdit* EditPRC_DISC = nullptr;
    QLineEdit* EditIMP_TOTAL = nullptr;
    QLineEdit* EditIMP_NET = nullptr;
    QLineEdit* EditIMP_REAL_NET = nullptr;
    QLineEdit* EditPRI_REAL_UNIT = nullptr;

    // The line's dataset: its columns are the line record's (DefineFields).
    TBindDataSet& DataSet() { return FDataSet; }
    void DefineFields(const TCustomOrm& ALine);
    // Shows the dataset's values in the controls again.
    void Refresh();
    // A field of the shown line as text; empty when the line has no such field.
    QString Value(const QString& AField);
    // Writes a value chosen by the user into the line's field (a null for an empty text)
    // and shows the line again.
    void WriteValue(const QString& AField, const QString& AValue);
    // Writes what was typed into the dataset; false when a typed value was refused.
    bool Submit();
    // Tab walks the controls as they are laid out (after a kind added its own).
    void OrderTabAsLaidOut();
    // Asked first when Enter is pressed; true when it took the key.
    void SetEnterFirst(std::function<bool()> AValue) { FEnterFirst = std::move(AValue); }

    // The tax codes offered, an empty choice first; the open list names each code's tax
    // beside it (code, text), while the box holds and shows the code.
    void SetTaxChoices(const QList<std::pair<QString, QString>>& AChoices);
    // The choice at that index as the open list shows it: "1   General (21,00 %)".
    QString TaxChoiceText(int AIndex) const;
    // The price control the document's price type makes editable ("N" unit price,
    // "P" points, "T" price with tax); AEditing only while the document is edited.
    void ApplyPriceType(const QString& APriceType, bool AEditing);
    // Texts by control name (labels, buttons, group boxes, tabs).
    void ApplyTexts(const QHash<QString, QString>& ATexts);

    // Enlarges the description memo to read a long text, or shrinks it back to one line.
    void OnClick_dsExpand();

protected:
    TDocumentLinesView(QWidget* AOwner, TLineTabs ATabs, TDescription ADescription = TDescription::dsEdit);
    // The line tab's grid, for a kind's own fields.
    QGridLayout& LineGrid() const { return *FLineGrid; }
    // A control shown from the field by that property ("text" for a label).
    void MapProperty(QWidget* AControl, const QString& AField, const QByteArray& AProperty);
    // After the controls showed the dataset's values again.
    virtual void Refreshed() {}

    // A new edit showing the field, on the grid of the page, with its label; AEditable
    // registers it as editable in edit mode, otherwise it is always read-only.
    QLineEdit* AddEdit(QGridLayout& AGrid, const QString& ALabel, const QString& AField, bool AEditable,
                       const QString& AName = {});

    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    bool EnterPressed();
    void ShowFieldText(QLineEdit* AEdit) const;
    void ValueNotReadable(int AColumn, const QString& AText, bool ADate, int AMaxDecimals);
    void BuildLineTab(TDescription ADescription);
    void BuildDescriptionMemo(QGridLayout& AGrid);
    void BuildOtherDataTab();
    void RegisterModes();
    void Map(QWidget* AControl, const QString& AField);

    struct TMapped {
        QWidget* Control;
        QString Field;
        QByteArray Property = {};
    };

    TBindDataSet FDataSet;
    QGridLayout* FLineGrid = nullptr;
    QDataWidgetMapper* FMapper = nullptr;
    QList<TMapped> FMapped;
    bool FBuilt = false;
    int FDescriptionSize = 0;         // the memo's most characters, the field's width
    bool FRefused = false;            // the last failed write was a refused text
    QPointer<QLineEdit> FRefusedEdit; // keeps its typed text until typed again
    std::function<bool()> FEnterFirst;
};
