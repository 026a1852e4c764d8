#pragma once

#include "Corvelan.ModuleView.h"

#include <QStyledItemDelegate>

#include <functional>

class QFormLayout;
class QPixmap;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class TComboPair;

// A catalogue looked up on an edit page: its label, code/description pair and the button
// that opens the catalogue's screen as a picker.
struct TCatalogueRow {
    QLabel* Label = nullptr;
    TComboPair* Pair = nullptr;
    QPushButton* BtnList = nullptr;
};

// Builds a catalogue row into AParent: the pair APairName and the button AButtonName on a
// panel APanelName, added to ALayout under the label ALabelName.
TCatalogueRow AddCatalogueRow(QWidget* AParent, QFormLayout* ALayout, const QString& APanelName,
                              const QString& APairName, const QString& AButtonName,
                              const QString& ALabelName);

// One line of a block of a list row: a caption lying on a flat button that sorts by
// Field, a grey caption that sorts nothing, a picture, or the value of Field followed by
// Suffix. A line may sit beside the one before it instead of under it.
struct TMasterRowLine {
    QString Name;   // the value's label ("textCD_TAX") or the caption's button ("BtnOrderByCodigo")
    QString Field;  // the column shown, or sorted by the caption
    QString Suffix; // a value's text after it
    QString Effect; // a caption's glow effect ("EffectCodigo"); empty for a value
    QString Caption;
    bool Label = false;  // a grey caption of its own, named Name
    int Width = 0;       // 0: what is left of its line
    bool Beside = false; // on the line of the one before it
    int Height = 0;      // a picture's; 0 for the other lines

    bool IsCaption() const { return !Effect.isEmpty(); }
    bool IsPicture() const { return Height > 0; }
    bool IsValue() const { return !IsCaption() && !Label && !IsPicture(); }
    // A caption named "BtnOrderBy<AName>" with the effect "Effect<AName>".
    static TMasterRowLine SortCaption(const QString& AName, const QString& AField, const QString& AText = {});
    // A value named "text<AField>".
    static TMasterRowLine ValueOf(const QString& AField, const QString& ASuffix = {});
    // A grey caption named AName ("LabelFirstPayment") that sorts nothing.
    static TMasterRowLine CaptionOf(const QString& AName, const QString& AText = {});
    // A picture named AName ("ImageIMG_PHOTO") of that size, filled by SetPicture.
    static TMasterRowLine PictureOf(const QString& AName, const QSize& ASize);
    // This line AWidth wide; placed beside the line before it.
    TMasterRowLine Sized(int AWidth) const;
    TMasterRowLine PlacedBeside(int AWidth = 0) const;
};

// A block of a list row, its lines one over the other; width 0 takes what is left.
struct TMasterRowBlock {
    int Width = 0;
    QList<TMasterRowLine> Lines;
};

// The look of a list row of a master-data screen.
struct TMasterRowStyle {
    QString Name;
    int RowHeight = 42;
    QSize Size{400, 40};
    QList<TMasterRowBlock> Blocks;
};

// A list row drawn from its style: the captions on their buttons, each with its glow
// effect, and the value labels, all named as the style names them.
class TMasterRowWidget : public QWidget {
    Q_OBJECT

public:
    explicit TMasterRowWidget(const TMasterRowStyle& AStyle, QWidget* AParent = nullptr);

    const TMasterRowStyle& Style() const { return FStyle; }
    // The value of a line (the text before its suffix), by line name.
    void SetValue(const QString& AName, const QString& AText);
    // The text of a sort caption (by its button's name) or of a grey caption.
    void SetCaption(const QString& AName, const QString& AText);
    // A picture line's picture, scaled into it keeping its proportions; none empties it.
    void SetPicture(const QString& AName, const QPixmap& APicture);
    // The caption whose field is AField glows; the others do not.
    void SetSortedField(const QString& AField);
    // The sort field of the caption at the point; empty elsewhere.
    QString SortFieldAt(const QPoint& APoint) const;
    // The whole text of the value at the point when it is cut; empty otherwise.
    QString CutTextAt(const QPoint& APoint) const;

private:
    TMasterRowStyle FStyle;
};

// Draws every row of the list with one row widget, filled for the row by AFill; a
// click on a caption calls AOnSort with its field.
class TMasterRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using TFillRow = std::function<void(TMasterRowWidget& ARow, int AIndex)>;
    using TSort = std::function<void(const QString& AField)>;

    TMasterRowDelegate(const TMasterRowStyle& AStyle, TFillRow AFill, TSort AOnSort, QObject* AParent);
    ~TMasterRowDelegate() override;

    // The row widget filled for that row and laid out at the row's size.
    TMasterRowWidget& RowWidget(int AIndex, const QSize& ASize) const;

    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
               const QModelIndex& AIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;
    // A value cut with "…" shows whole in its tooltip.
    bool helpEvent(QHelpEvent* AEvent, QAbstractItemView* AView, const QStyleOptionViewItem& AOption,
                   const QModelIndex& AIndex) override;
    bool editorEvent(QEvent* AEvent, QAbstractItemModel* AModel, const QStyleOptionViewItem& AOption,
                     const QModelIndex& AIndex) override;

private:
    std::unique_ptr<TMasterRowWidget> FRow;
    TFillRow FFill;
    TSort FOnSort;
};

// The common form of the master-data screens: the search page with the list of styled
// rows, the search box and the report, design, help, refresh, go-to-edit and quick-new
// buttons; the edit page with the screen's editors (AddEditor), the navigation, clone,
// refresh and help buttons and the edit buttons. BtnConfirm is the picker's "BtnOK".
class TMasterDataView : public TFormModuleView {
    Q_OBJECT

public:
    explicit TMasterDataView(QWidget* AOwner = nullptr);

    QToolButton* ImageRefresh = nullptr;
    QPushButton* BtnDsgReports = nullptr;
    QToolButton* ImageHelpSearch = nullptr;
    QPushButton* BtnGoEdition = nullptr;
    QPushButton* BtnQuickNew = nullptr;

    QPushButton* BtnFirst = nullptr;
    QPushButton* BtnPrior = nullptr;
    QPushButton* BtnNext = nullptr;
    QPushButton* BtnLast = nullptr;
    QPushButton* BtnGoSearch = nullptr;
    QToolButton* ImageClone = nullptr;
    QToolButton* ImageRefreshRow = nullptr;
    QToolButton* ImageHelpEdit = nullptr;

    // A labelled editor row of the edit page; both get the names given.
    QLabel* AddEditor(const QString& ALabelName, QWidget* AEditor, const QString& AEditorName);
    // An editor row without a label of its own (a check box).
    void AddEditor(QWidget* AEditor, const QString& AEditorName);
    QFormLayout* EditorsLayout() const { return FEditors; }
    // The tabs as the edit page's last row, in a scroll area named AScrollName, so the
    // form fits a small screen.
    void AddScrolledTabs(QTabWidget* ATabs, const QString& AScrollName);

private:
    void BuildSearchButtons();
    void BuildNavigation();

    QFormLayout* FEditors = nullptr;
};
