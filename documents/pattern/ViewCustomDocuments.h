#pragma once

#include "Corvelan.ModuleView.h"

#include <QFrame>
#include <QScrollArea>

#include <functional>
#include <vector>

class QCheckBox;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class TAttachmentsPanel;

// A row of a document's lines: the line's texts, its three buttons and the picture of
// its state, each child named as the line style names it.
class TDocumentLineRow : public QFrame {
    Q_OBJECT

public:
    static const QStringList TextNames; // "textCD_ARTICULO" ...
    static const QStringList
        StateNames; // "img_unchanged", "img_modified", "img_new", "img_deleted", "img_unknown"

    // ANames: the row's texts, as the kind's line style names them.
    explicit TDocumentLineRow(QWidget* AParent, const QStringList& ANames = TextNames);

    QPushButton* BtnModifyLine = nullptr;
    QPushButton* BtnDuplicateLine = nullptr;
    QPushButton* BtnDeleteLine = nullptr;

    void SetText(const QString& AName, const QString& AText);
    QString Text(const QString& AName) const;
    void SetTextVisible(const QString& AName, bool AVisible);
    bool IsTextVisible(const QString& AName) const;
    // Shows the one picture of the state, by its index in StateNames.
    void ShowState(int AState);
    // The name of the picture shown.
    QString ShownState() const;
    bool IsCurrent() const { return FCurrent; }
    void SetCurrent(bool AValue);
    // The row of column headings: its texts bold, its state and buttons kept as blank
    // room, so that each heading stands over its column.
    void MakeHeading();
    // The text of that name is never narrower.
    void SetTextMinimumWidth(const QString& AName, int AWidth);
    // The label of the named text; null for a name the row lacks.
    QLabel* TextLabel(const QString& AName) const;

signals:
    void Clicked();
    void DoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;

private:
    QStringList FNames;
    std::vector<QLabel*> FTexts;
    std::vector<QLabel*> FStates;
    bool FCurrent = false;
};

// The lines of the shown or edited document, one row per line in list order. Rows are
// kept and refilled, so that moving from one document to the next builds no widget
// that the previous one already had. With the focus, the arrows, Home, End and the page
// keys move through the lines; Enter opens the current one, Delete deletes it, Insert
// asks for a new line and Ctrl+D duplicates; the rows' buttons take no focus of their own.
class TDocumentLinesTree : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int RowHeight = 52;
    static constexpr int HeadingHeight = 24;
    // The characters of a description the lines keep room for, however narrow the window.
    static constexpr int ReadableDescription = 20;

    // Whether the rows' buttons act.
    struct TRowButtons {
        bool Modify = false;
        bool Duplicate = false;
        bool Delete = false;
    };

    explicit TDocumentLinesTree(QWidget* AParent);

    int Count() const { return FCount; }
    // Shows ACount rows; rows beyond are hidden and kept.
    void SetCount(int ACount);
    // Shows ACount rows, their buttons as given, each row filled by AFill; the lines are
    // laid out once at the end, not at each text, picture or button a row changes.
    void Fill(int ACount, TRowButtons AButtons, const std::function<void(int, TDocumentLineRow&)>& AFill);
    TDocumentLineRow& Row(int AIndex) const { return *FRows.at(static_cast<size_t>(AIndex)); }
    int CurrentIndex() const { return FCurrent; }
    void SetCurrentIndex(int AIndex);
    // The tooltips of the rows' buttons, in the user's language.
    void SetButtonTexts(const QString& AModify, const QString& ADuplicate, const QString& ADelete);
    // The name of the rows, those shown and those made later.
    void SetRowStyle(const QString& AName);
    // The texts of the rows made from now on; none: TDocumentLineRow::TextNames.
    void SetTextNames(const QStringList& ANames);
    // The headings over the columns, one per text of the rows, in order; they stay in sight
    // as the lines scroll. None: no heading row (the screen has a header of its own).
    void SetHeadings(const QStringList& AHeadings);
    TDocumentLineRow* HeadingRow() const { return FHeading; }
    // The least width of each text of the rows, in order (the headings set them too).
    void SetColumnMinimumWidths(const QList<int>& AWidths);
    const QList<int>& ColumnMinimumWidths() const { return FMinimumWidths; }

signals:
    void CurrentChanged(int AIndex);
    void RowDoubleClicked(int AIndex);
    void ModifyClicked(int AIndex);
    void DuplicateClicked(int AIndex);
    void DeleteClicked(int AIndex);
    void NewLineRequested();

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    bool viewportEvent(QEvent* AEvent) override;

private:
    void PlaceHeading();
    // The least width of every column, from the headings and the rows shown.
    void FitColumns();
    // Each column of the row as wide as the headings ask at least.
    void ApplyMinimumWidths(TDocumentLineRow& ARow) const;
    void ApplyButtonTexts(TDocumentLineRow& ARow) const;
    void ApplyButtons(TDocumentLineRow& ARow) const;
    // Runs AChange with the rows laid out once after it.
    void Batched(const std::function<void()>& AChange);
    void ShowRows(int ACount);

    QWidget* FBody = nullptr;
    QWidget* FHeadingArea = nullptr; // above the lines, clipping the heading to their width
    TDocumentLineRow* FHeading = nullptr;
    QList<int> FMinimumWidths; // by text of the rows
    std::vector<TDocumentLineRow*> FRows;
    int FCount = 0;
    QString FRowStyle = QStringLiteral("PtoVtaLineStyle");
    QStringList FTextNames;
    int FCurrent = -1;
    TRowButtons FButtons;
    QString FModifyText;
    QString FDuplicateText;
    QString FDeleteText;
};

// The card of the shown document: one entry whose texts are named as the card style
// names them ("textSERIE", "textNUM_DOC", ...).
class TDocumentCard : public QFrame {
    Q_OBJECT

public:
    static const QStringList TextNames;
    // The texts cut (with "…") when the card is narrow; the others are always whole.
    static const QStringList CutTextNames;

    explicit TDocumentCard(QWidget* AParent);
    void SetText(const QString& AName, const QString& AText);
    QString Text(const QString& AName) const;
    // Every text emptied: no document is shown. The lit mark stays.
    void Clear();
    // Lights the texts of one order mark ("EffectNumDoc": series and number,
    // "EffectPersona": the party, "EffectState", "EffectFecha"; a remittance's
    // "EffectRemesa" and "EffectRemesaBanco"); empty: none is lit.
    void SetLit(const QString& AEffect);
    QString Lit() const { return FLit; }
    // Whether the text of that name is lit now.
    bool IsLit(const QString& AName) const;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    // The room of the party and the contact texts for the card's width now.
    void FitTexts();

    std::vector<QLabel*> FTexts;
    QString FLit;
};

// The module screen of a numbered document: the search page with the list and its
// buttons; the edit page with the document card, the header panel (the kind fills
// it), the current state with the previous ones, the details (lines, general and
// economic data that the kind fills, attached files), the clone group and the
// navigation buttons.
class TDocumentView : public TFormModuleView {
    Q_OBJECT

public:
    explicit TDocumentView(QWidget* AOwner = nullptr);

    // Search page.
    QToolButton* ImageRefresh = nullptr;
    QToolButton* ImageHelpSearch = nullptr;
    QPushButton* BtnGoEdition = nullptr;
    QPushButton* BtnQuickNew = nullptr;
    QPushButton* BtnDsgReports = nullptr;
    // The order-by and filter buttons; hidden until the list has its panels.
    QPushButton* BtnOrderBy = nullptr;
    QLabel* TextBtnOrderBy = nullptr;
    QPushButton* BtnFilter = nullptr;
    QLabel* TextBtnFilteredBy = nullptr;
    QPushButton* BtnClearFilter = nullptr;

    // Edit page.
    TDocumentCard* DragTreeView = nullptr;
    QWidget* PanelHeader = nullptr;
    QGridLayout* HeaderLayout = nullptr;
    QLabel* LabelCurrentState = nullptr;
    QLineEdit* EditDS_DOC_STATE = nullptr;
    QGroupBox* ExpanderPreviousStates = nullptr;
    QTreeWidget* TreeViewPreviousStates = nullptr;
    QTabWidget* TabControlDetails = nullptr;
    QWidget* TabLines = nullptr;
    QWidget* TabGeneral = nullptr;
    QWidget* TabEconomic = nullptr;
    QWidget* TabFiles = nullptr;
    QFormLayout* GeneralLayout = nullptr;
    QFormLayout* EconomicLayout = nullptr;
    QLabel* LabelNewLine = nullptr;
    QPushButton* BtnNewLine = nullptr;
    TDocumentLinesTree* TreeViewLines = nullptr;
    TAttachmentsPanel* ListBoxFILES = nullptr;
    QGroupBox* GroupBoxClone = nullptr;
    QCheckBox* CheckBoxCloneDocuments = nullptr;
    QPushButton* BtnFirst = nullptr;
    QPushButton* BtnPrior = nullptr;
    QPushButton* BtnNext = nullptr;
    QPushButton* BtnLast = nullptr;
    QToolButton* ImageClone = nullptr;
    QToolButton* ImageRefreshRow = nullptr;
    QPushButton* BtnGoSearch = nullptr;
    QToolButton* ImageHelpEdit = nullptr;

    // The shown document's commands: its next states, its conversions, its printing.
    QPushButton* BtnNextState = nullptr;
    QMenu* PopupMenuNextState = nullptr;
    QPushButton* BtnConvert = nullptr;
    QMenu* PopupMenuConvert = nullptr;
    QPushButton* BtnPrint = nullptr;
    QPushButton* BtnDsgDocuments = nullptr;

    // A labelled editor of the header at that cell; both get the names given.
    QLabel* AddHeaderEditor(const QString& ALabelName, QWidget* AEditor, const QString& AEditorName, int ARow,
                            int AColumn);

    // Puts the list's order-by and filter panels under the search buttons, hidden; each
    // button shows its panel or hides it again (a panel applies its choice when hidden).
    // Without a filter panel only the order-by button shows.
    void PlaceSearchPanels(QWidget* AOrderBy, QWidget* AFilter);
    // Tab walks the screen as it is seen: header, details, navigation, then the buttons.
    void SetVisualTabOrder() override;

protected:
    // The tool tip of a control of this screen other than a button folds the previous
    // states away, unless it belongs to them.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void BuildSearchButtons();
    QList<QWidget*> PanelButtons() const;
    void BuildEditPage();
    void BuildDocumentCommands();
};
