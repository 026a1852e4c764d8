#pragma once

#include "Corvelan.CustomView.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ReportEngine.h"
#include "Corvelan.ReportPreview.h"

#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class TClockTimer;

// The MIME type of an expression dragged from the data list onto the page.
inline constexpr const char* ReportExpressionMime = "application/x-corvelan-report-expression";

// A band of the template as the designer shows it, top to bottom.
struct TDesignBand {
    TReportBand* Band = nullptr;
    QString Caption;
    int Section = -1; // the data section of a data band or of a group band
    int Group = -1;   // the group of a group band
    int Detail = -1;  // the detail section of a detail band
    double Top = 0;   // mm from the top of the canvas, caption strip included
};

// What the mouse adds with its next click on a band.
enum class TDesignTool { Select, Text, Image, Line, Box };

// The page of a template with its bands one under the other; objects are selected, moved and
// resized with the mouse (the square at the bottom right corner resizes), added with the
// current tool or by dropping an expression, and deleted with Delete.
class TReportDesignCanvas : public QWidget {
    Q_OBJECT

public:
    static constexpr double CaptionHeight = 5; // mm above each band
    static constexpr double Grid = 0.5;        // mm

    explicit TReportDesignCanvas(TReportTemplate& ATemplate, QWidget* AParent = nullptr);

    double PixelsPerMm() const { return FScale; }
    void SetTool(TDesignTool ATool) { FTool = ATool; }
    TDesignTool Tool() const { return FTool; }
    // Rebuilds the band list after bands were added or removed; keeps a valid selection.
    void Relayout();
    const std::vector<TDesignBand>& Bands() const { return FBands; }

    int SelectedBand() const { return FBand; }
    int SelectedObject() const { return FObject; }
    TReportObject* SelectedReportObject() const;
    void Select(int ABand, int AObject);
    void DeleteSelected();
    // Adds an object of the kind at a point of a band (mm inside the band).
    void AddObject(int ABand, TReportObjectKind AKind, QPointF AAt, const QString& AText = QString());
    // Where a point of the canvas (pixels) lies: the band and the point inside it (mm).
    int BandAt(QPointF APixels, QPointF* AInBand = nullptr) const;
    // The pixel rectangle of an object of a band.
    QRectF ObjectRect(int ABand, int AObject) const;

signals:
    void SelectionChanged();
    void TemplateChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class TDrag { None, Move, Resize };

    double BandHeight(const TDesignBand& ABand) const;
    void PaintBand(QPainter& APainter, int AIndex) const;
    void PaintObject(QPainter& APainter, const TReportObject& AObject, QPointF AOrigin) const;
    int ObjectAt(int ABand, QPointF AInBand) const;
    static double Snap(double AValue);

    TReportTemplate& FTemplate;
    std::vector<TDesignBand> FBands;
    double FScale = 3.0;
    TDesignTool FTool = TDesignTool::Select;
    int FBand = -1;
    int FObject = -1;
    TDrag FDrag = TDrag::None;
    QPointF FPressAt;  // mm, in the band
    QRectF FStartRect; // mm, the object's rectangle when pressed
};

// The list of the caller's datasets with their fields, and of the report variables; an entry
// dragged onto the page becomes a text showing it.
class TReportDataTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit TReportDataTree(QWidget* AParent = nullptr);
    void Fill(const TReportDataRegistry& AData, const TReportVariables& AVariables,
              const QString& AVariablesCaption);
    // The expression an entry stands for; empty for a heading.
    static QString ExpressionOf(const QTreeWidgetItem* AItem);

protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& AItems) const override;
    QStringList mimeTypes() const override;
};

struct TReportDesignerTexts {
    QString Caption = QStringLiteral("Report designer: %1");
    QString Text = QStringLiteral("Text");
    QString Image = QStringLiteral("Image");
    QString Line = QStringLiteral("Line");
    QString Box = QStringLiteral("Box");
    QString Delete = QStringLiteral("Delete");
    QString AddBand = QStringLiteral("Add band");
    QString RemoveBand = QStringLiteral("Remove band");
    QString Save = QStringLiteral("Save");
    QString Close = QStringLiteral("Close");
    QString Variables = QStringLiteral("Variables");
    QString Preview = QStringLiteral("Preview");
    QString PreviewPages = QStringLiteral("Preview pages");
    QString Saved = QStringLiteral("Report saved");
    QString AskSave = QStringLiteral("The report has changed. Do you want to save it?");
    QString CannotSave = QStringLiteral("The report cannot be saved as it is, because it could not be loaded "
                                        "again to print it:\n%1");
    QStringList BandNames{QStringLiteral("Report title"), QStringLiteral("Page header"),
                          QStringLiteral("Master data"),  QStringLiteral("Group"),
                          QStringLiteral("Page footer"),  QStringLiteral("Summary"),
                          QStringLiteral("Detail data")};
    TReportPreviewTexts PreviewTexts;

    static TReportDesignerTexts Spanish();
};

// The designer of a template: the page with its bands, the data list, the properties of the
// selected object or band, and a live preview of the first page with the caller's data; every
// page opens in the preview window. A template without bands starts as the plain list (one
// dataset handed over) or document (header and lines) of the caller's data. It edits a copy;
// Save puts the copy into the engine and tells the caller.
class TReportDesignerView : public TFormCustomView {
    Q_OBJECT

public:
    TReportDesignerView(TReportEngine& AEngine, const TReportDesignerTexts& ATexts = {},
                        QWidget* AOwner = nullptr);
    ~TReportDesignerView() override;

    void SetOnSave(std::function<void()> AHandler) { FOnSave = std::move(AHandler); }
    const TReportTemplate& Template() const { return FTemplate; }
    bool Modified() const { return FModified; }
    // Puts the template into the engine; false, with the reason in the message line, when it
    // would not load again (a band without a dataset, say): the window then stays open.
    bool Save();
    // Runs the preview now instead of after the pause.
    void RefreshPreview();
    // Every page of the design with the caller's data, in the preview window.
    void ShowPreviewPages();

    TReportDesignCanvas* Canvas = nullptr;
    TReportDataTree* DataTree = nullptr;
    QPushButton* BtnSelect = nullptr;
    QPushButton* BtnAddText = nullptr;
    QPushButton* BtnAddImage = nullptr;
    QPushButton* BtnAddLine = nullptr;
    QPushButton* BtnAddBox = nullptr;
    QPushButton* BtnDeleteObject = nullptr;
    QComboBox* ComboBand = nullptr;
    QPushButton* BtnAddBand = nullptr;
    QPushButton* BtnRemoveBand = nullptr;
    QPushButton* BtnPreviewPages = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnClose = nullptr;
    QLineEdit* EditText = nullptr;
    QComboBox* ComboFont = nullptr;
    QDoubleSpinBox* SpinFontSize = nullptr;
    QCheckBox* CheckBold = nullptr;
    QCheckBox* CheckItalic = nullptr;
    QCheckBox* CheckUnderline = nullptr;
    QComboBox* ComboAlign = nullptr;
    QLineEdit* EditFormat = nullptr;
    QDoubleSpinBox* SpinLeft = nullptr;
    QDoubleSpinBox* SpinTop = nullptr;
    QDoubleSpinBox* SpinWidth = nullptr;
    QDoubleSpinBox* SpinHeight = nullptr;
    QDoubleSpinBox* SpinBandHeight = nullptr;
    QComboBox* ComboDataset = nullptr;
    QLabel* PreviewImage = nullptr;
    QLabel* PreviewMessage = nullptr;

protected:
    bool FormCloseQuery() override;

private:
    QWidget* BuildToolBar();
    QWidget* BuildProperties();
    QWidget* BuildPreview();
    void WireProperties();
    void ShowProperties();
    void ApplyProperties();
    void AddBand(int AKind);
    void RemoveBand();
    // The data section of the selected band, the first when none is selected.
    int SelectedSection() const;
    // The dataset a data or detail band prints.
    QString& DatasetOf(const TDesignBand& ABand);
    // A dataset that follows the rows of AMaster; empty when none does.
    QString FollowerOf(const QString& AMaster) const;
    void Changed();
    std::shared_ptr<const TPreparedReport> PrepareDesign() const;

    TReportEngine& FEngine;
    TReportDesignerTexts FTexts;
    TReportTemplate FTemplate;
    std::function<void()> FOnSave;
    std::unique_ptr<TClockTimer> FPreviewTimer;
    QScrollArea* FScroll = nullptr;
    bool FModified = false;
    bool FShowing = false; // filling the properties, not editing them
};

// Opens the designer on the engine's template and returns when it is closed. After each save
// the template is in the engine and `AOnSave` runs.
void DesignReportTemplate(TReportEngine& AEngine, QWidget* AParent, const std::function<void()>& AOnSave,
                          TLanguageLocation ALanguage = TLanguageLocation::en_GB);
