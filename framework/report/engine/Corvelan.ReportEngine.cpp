#include "Corvelan.ReportEngine.h"

#include "Corvelan.ReportExpression.h"
#include "Corvelan.ReportRender.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <map>
#include <optional>

namespace {

QString Key(const QString& name) {
    return name.toLower();
}

struct TCompiledObject {
    const TReportObject* Object = nullptr;
    TReportTextExpression Text;
    TReportDisplayFormat Format;
    TReportExpression Field;
    QImage Embedded;
};

struct TCompiledBand {
    std::vector<TCompiledObject> Objects;
};

// The page count of a run that fills it in afterwards, and the mark its texts hold meanwhile.
constexpr int TotalPagesMark = -1;
constexpr QChar TotalPagesMarkText(0xE000);

void FillInTotalPages(std::vector<TPreparedPage>& pages, const QString& total) {
    for (TPreparedPage& page : pages)
        for (TPreparedBand& band : page.Bands)
            for (TPreparedItem& item : band.Items)
                for (TPreparedTextLine& line : item.Lines)
                    line.Text.replace(TotalPagesMarkText, total);
}

struct TActiveGroup {
    int Start = -1;
    int End = -1;
    bool Active() const { return Start >= 0; }
};

// Where a run of a template stands on its page and in its data.
struct TLayoutState {
    QHash<QString, std::vector<int>> PageRows; // the rows printed on the page, by data key
    double Y = 0;
    bool Fresh = true; // nothing but headers on the page yet
    QHash<QString, int> Cursors;
    TReportBandKind BandKind = TReportBandKind::Data;
    const TReportDataSection* Section = nullptr;
    const TReportDetailSection* Detail = nullptr;
    int DetailLine = 0;
    // The rows each detail dataset holds while its master's rows print, by data key.
    QHash<QString, std::vector<int>> DetailRows;
    std::vector<TActiveGroup> Active;
    TActiveGroup GroupRange;
};

// One run of a template over the data: lays out bands into pages.
class TReportRun final : public TReportEvalContext {
public:
    TReportRun(const TReportTemplate& report, const TReportDataRegistry& datasets,
               const TReportVariables& variables, const TReportFormatSettings& formats,
               QHash<const char*, QImage>& images)
        : FReport(report), FDatasets(datasets), FVariables(variables), FFormats(formats), FImages(images) {
        ForEachBand(report, [this](const TReportBand& band) { Compile(band); });
        for (const TReportDataSection& section : report.Data)
            for (const TReportGroup& group : section.Groups)
                FConditions.emplace(&group, TReportExpression::Parse(group.Condition));
    }

    // A total of TotalPagesMark leaves the page count as the mark in the texts, to fill in.
    std::vector<TPreparedPage> Execute(int copy, int totalPages, const TReportProgress& progress) {
        FCopy = copy;
        FTotalPages = totalPages;
        FProgress = progress;
        StartPage(true);
        const std::vector<TReportDataSection>& sections = FReport.Data;
        bool summaryPlaced = false;
        for (size_t first = 0; first < sections.size();) {
            if (!sections[first].KeepTogether && !sections[first].KeepWithNext) {
                RunSection(sections[first++]);
                continue;
            }
            // The sections kept with the next one, the next one, and the summary after the last.
            size_t end = first + 1;
            while (sections[end - 1].KeepWithNext && end < sections.size())
                ++end;
            const bool withSummary =
                sections[end - 1].KeepWithNext && end == sections.size() && FReport.Summary;
            KeepOnOnePage([&] {
                for (size_t i = first; i < end; ++i)
                    RunSection(sections[i]);
                if (withSummary) PlaceSummary(*FReport.Summary);
            });
            summaryPlaced = withSummary;
            first = end;
        }
        if (FReport.Summary && !summaryPlaced) PlaceSummary(*FReport.Summary);
        FinishPage();
        return std::move(FPages);
    }

    // Evaluation context ------------------------------------------------------------------

    TReportValue FieldValue(const QString& dataset, const QString& field) override {
        const auto& [data, index] = ResolveField(dataset, field);
        const int row = Cursor(dataset);
        if (row >= data->RowCount()) return {};
        return TReportValue::FromVariant(data->Value(row, index), data->Field(index).Type);
    }

    TReportValue NameValue(const QString& name) override {
        const QString key = Key(name);
        if (key == QLatin1String("page")) return TReportDecimal::FromInteger(int(FPages.size()));
        if (key == QLatin1String("totalpages")) {
            if (FTotalPages == TotalPagesMark) return TReportValue(QString(TotalPagesMarkText));
            return TReportDecimal::FromInteger(std::max(FTotalPages, int(FPages.size())));
        }
        if (key == QLatin1String("copy")) return TReportDecimal::FromInteger(FCopy);
        if (key == QLatin1String("line")) {
            if (InDetailBand()) return TReportDecimal::FromInteger(FAt.DetailLine);
            return TReportDecimal::FromInteger(FAt.Section ? Cursor(FAt.Section->Dataset) + 1 : 0);
        }
        return VariableValue(name);
    }

    TReportValue Aggregate(TReportAggregate kind, const TReportExprNode* argument,
                           const QString& dataset) override {
        QString name = dataset;
        if (name.isEmpty()) {
            if (!FAt.Section)
                throw EReportError(
                    QStringLiteral("Outside a data band Count needs a dataset, as in Count(Lines)"));
            name = InDetailBand() ? FAt.Detail->Dataset : FAt.Section->Dataset;
        }
        const TReportDataset* data = Dataset(name);
        if (FAt.BandKind == TReportBandKind::PageFooter)
            return Fold(kind, argument, name, FAt.PageRows.value(DataKey(name)));
        // A detail within its master's rows: the rows of the master's current row.
        if (const auto detail = FAt.DetailRows.constFind(DataKey(name)); detail != FAt.DetailRows.constEnd())
            return Fold(kind, argument, name, *detail);
        int from = 0, to = data->RowCount() - 1;
        const bool inGroup =
            FAt.BandKind == TReportBandKind::GroupHeader || FAt.BandKind == TReportBandKind::GroupFooter;
        if (inGroup && FAt.Section && DataKey(FAt.Section->Dataset) == DataKey(name)) {
            from = FAt.GroupRange.Start;
            to = FAt.GroupRange.End;
        }
        std::vector<int> rows;
        for (int row = from; row <= to; ++row)
            rows.push_back(row);
        // A value that reads nothing but the rows folded is the same wherever it is asked for.
        if (!ReadsOnly(argument, name)) return Fold(kind, argument, name, rows);
        const auto memoKey = std::make_tuple(argument, int(kind), DataKey(name), from, to);
        const auto memo = FAggregates.find(memoKey);
        if (memo != FAggregates.end()) return memo->second;
        const TReportValue result = Fold(kind, argument, name, rows);
        FAggregates.emplace(memoKey, result);
        return result;
    }

    const TReportFormatSettings& Formats() const override { return FFormats; }

private:
    // Data --------------------------------------------------------------------------------

    const TReportDataset* Dataset(const QString& name) const {
        const TReportDatasetPtr data = FDatasets.Find(name);
        if (!data)
            throw EReportError(
                QStringLiteral("The report uses the dataset \"%1\", which was not handed to it").arg(name));
        return data.get();
    }

    std::pair<const TReportDataset*, int> ResolveField(const QString& dataset, const QString& field) {
        // The names as the template writes them first: no case folding on every value read.
        const auto written = FWrittenFields.constFind({dataset, field});
        if (written != FWrittenFields.constEnd()) return *written;
        const QString key = Key(dataset) + u'\n' + Key(field);
        auto it = FFields.constFind(key);
        if (it == FFields.constEnd()) {
            const TReportDataset* data = Dataset(dataset);
            const int index = data->FieldIndex(field);
            if (index < 0)
                throw EReportError(
                    QStringLiteral("The dataset \"%1\" has no field \"%2\"").arg(dataset, field));
            it = FFields.insert(key, {data, index});
        }
        return *FWrittenFields.insert({dataset, field}, *it);
    }

    bool ReadsOnly(const TReportExprNode* node, const QString& dataset) {
        if (!node) return true;
        if (node->Kind == TReportExprNode::TKind::Name) return false;
        if (node->Kind == TReportExprNode::TKind::Field && DataKey(node->Dataset) != DataKey(dataset))
            return false;
        return std::all_of(node->Args.begin(), node->Args.end(),
                           [&](const TReportExprNodePtr& arg) { return ReadsOnly(arg.get(), dataset); });
    }

    // One key per dataset, whichever of its names the template uses.
    QString DataKey(const QString& name) {
        const auto written = FWrittenDataKeys.constFind(name);
        if (written != FWrittenDataKeys.constEnd()) return *written;
        return *FWrittenDataKeys.insert(name, FoldedDataKey(name));
    }
    QString FoldedDataKey(const QString& name) {
        const QString key = Key(name);
        const auto it = FDataKeys.constFind(key);
        if (it != FDataKeys.constEnd()) return *it;
        const TReportDatasetPtr data = FDatasets.Find(name);
        return *FDataKeys.insert(key, data ? Key(data->UserName()) : key);
    }
    int Cursor(const QString& dataset) { return FAt.Cursors.value(DataKey(dataset), 0); }
    void SetCursor(const QString& dataset, int row) { FAt.Cursors.insert(DataKey(dataset), row); }

    TReportValue Fold(TReportAggregate kind, const TReportExprNode* argument, const QString& dataset,
                      const std::vector<int>& rows) {
        TReportAccumulator accumulator(kind);
        const int saved = Cursor(dataset);
        for (const int row : rows) {
            SetCursor(dataset, row);
            if (argument)
                accumulator.Add(TReportExpression::EvaluateNode(*argument, *this));
            else
                accumulator.CountRow();
        }
        SetCursor(dataset, saved);
        return accumulator.Result();
    }

    TReportValue VariableValue(const QString& name) {
        const QVariant expression = FVariables.Value(name);
        if (expression.isNull())
            throw EReportError(
                QStringLiteral("\"%1\" is neither a report variable nor a built-in name").arg(name));
        const QString key = Key(name);
        if (FEvaluating.contains(key))
            throw EReportError(QStringLiteral("The report variable \"%1\" refers to itself").arg(name));
        auto it = FVariableExpressions.find(key);
        if (it == FVariableExpressions.end()) {
            try {
                it = FVariableExpressions.insert(key, TReportExpression::Parse(expression.toString()));
            } catch (const EReportError& e) {
                throw EReportError(QStringLiteral("Report variable \"%1\": %2").arg(name, e.Message()));
            }
        }
        FEvaluating.insert(key);
        const TReportValue value = it->Evaluate(*this);
        FEvaluating.remove(key);
        return value;
    }

    // Compiling ---------------------------------------------------------------------------

    void Compile(const TReportBand& band) {
        TCompiledBand compiled;
        for (const TReportObject& object : band.Objects) {
            TCompiledObject item;
            item.Object = &object;
            if (object.Kind == TReportObjectKind::Text) {
                item.Text = TReportTextExpression::Parse(object.Text);
                item.Format = TReportDisplayFormat::Parse(object.Format);
            } else if (object.Kind == TReportObjectKind::Image) {
                if (!object.Field.isEmpty())
                    item.Field = TReportExpression::Parse(object.Field);
                else
                    item.Embedded = EmbeddedImage(object.ImageData);
            }
            compiled.Objects.push_back(std::move(item));
        }
        FBands.emplace(&band, std::move(compiled));
    }

    QImage EmbeddedImage(const QByteArray& data) {
        auto it = FImages.find(data.constData());
        if (it == FImages.end()) {
            const QImage image = QImage::fromData(data);
            if (image.isNull())
                throw EReportError(
                    QStringLiteral("An embedded picture of the report template cannot be read"));
            it = FImages.insert(data.constData(), image);
        }
        return *it;
    }

    // Band layout -------------------------------------------------------------------------

    TPreparedItem LayoutText(const TCompiledObject& compiled) {
        const TReportObject& object = *compiled.Object;
        TPreparedItem item;
        item.Rect = object.Rect;
        item.Font = object.Font.value_or(FReport.Font);
        item.HAlign = object.HAlign;
        item.Color = object.Color;
        item.Background = object.Background;
        item.Frame = object.Frame;
        const QString text = compiled.Text.Evaluate(*this, compiled.Format);
        if (text.isEmpty()) return item;
        item.Lines =
            LayoutReportText(text, item.Font, object.Rect.width() - 2 * ReportTextPaddingX, object.WordWrap);
        const double needed = TextHeight(item.Lines);
        if (object.CanGrow && needed > item.Rect.height()) item.Rect.setHeight(needed);
        return item;
    }

    static double TextHeight(const std::vector<TPreparedTextLine>& lines) {
        return lines.empty() ? 0 : lines.back().Top + lines.back().Height + 2 * ReportTextPaddingY;
    }

    // Keeps the lines that fit the object's final height, the last of them marked when some
    // are left out, and places them as aligned.
    static void AlignText(TPreparedItem& item, TReportVAlign align) {
        const double room = item.Rect.height() - 2 * ReportTextPaddingY;
        size_t fit = 0;
        while (fit < item.Lines.size() && item.Lines[fit].Top + item.Lines[fit].Height <= room + 0.01)
            ++fit;
        fit = std::max<size_t>(fit, std::min<size_t>(1, item.Lines.size()));
        if (fit < item.Lines.size()) {
            TPreparedTextLine& last = item.Lines[fit - 1];
            last.Text = ReportLineCut(last.Text, item.Font, item.Rect.width() - 2 * ReportTextPaddingX);
        }
        item.Lines.resize(fit);
        const double used = item.Lines.empty() ? 0 : item.Lines.back().Top + item.Lines.back().Height;
        double offset = ReportTextPaddingY;
        if (align == TReportVAlign::Center)
            offset += std::max(0.0, (room - used) / 2);
        else if (align == TReportVAlign::Bottom)
            offset += std::max(0.0, room - used);
        for (TPreparedTextLine& line : item.Lines)
            line.Top += offset;
    }

    std::optional<TPreparedItem> LayoutObject(const TCompiledObject& compiled) {
        const TReportObject& object = *compiled.Object;
        if (object.Kind == TReportObjectKind::Text) return LayoutText(compiled);
        TPreparedItem item;
        item.Kind = object.Kind;
        item.Rect = object.Rect;
        item.Color = object.Color;
        item.LineWidth = object.LineWidth;
        item.Fill = object.Fill;
        if (object.Kind == TReportObjectKind::Image) {
            item.Fit = object.Fit;
            item.Image = compiled.Field.IsEmpty()
                             ? compiled.Embedded
                             : QImage::fromData(compiled.Field.Evaluate(*this).AsBytes());
            if (item.Image.isNull()) return std::nullopt;
        }
        return item;
    }

    using TLaidObjects = std::vector<std::pair<const TReportObject*, TPreparedItem>>;

    TPreparedBand LayoutBand(const TReportBand& band) {
        FAt.BandKind = band.Kind;
        const bool grows = band.CanGrow && band.Kind != TReportBandKind::PageFooter;
        TLaidObjects laid;
        double designLowest = 0;
        for (const TCompiledObject& object : FBands.at(&band).Objects) {
            designLowest = std::max(designLowest, object.Object->Rect.normalized().bottom());
            if (auto item = LayoutObject(object)) {
                // A band that keeps its height lets a text grow only as far as its bottom.
                if (!grows && item->Kind == TReportObjectKind::Text)
                    item->Rect.setHeight(
                        std::min(item->Rect.height(),
                                 std::max(object.Object->Rect.height(), band.Height - item->Rect.top())));
                laid.emplace_back(object.Object, std::move(*item));
            }
        }
        ShiftBelowGrown(laid);
        double lowest = 0;
        for (const auto& [object, item] : laid)
            lowest = std::max(lowest, item.Rect.normalized().bottom());
        TPreparedBand prepared;
        prepared.Kind = band.Kind;
        // A band that grows keeps the room its design leaves below its lowest object.
        prepared.Height =
            grows ? std::max(band.Height, lowest + std::max(0.0, band.Height - designLowest)) : band.Height;
        prepared.Clipped = lowest > prepared.Height + 0.01;
        for (auto& [object, item] : laid) {
            if (object->StretchToBand && object->Kind != TReportObjectKind::Line)
                item.Rect.setHeight(std::max(item.Rect.height(), prepared.Height - item.Rect.top()));
            if (item.Kind == TReportObjectKind::Text) {
                // The lines a fixed band would cut off are marked as left out instead.
                if (!grows && item.Rect.top() < prepared.Height - 0.01 &&
                    item.Rect.bottom() > prepared.Height + 0.01)
                    item.Rect.setBottom(prepared.Height);
                AlignText(item, object->VAlign);
            }
            prepared.Items.push_back(std::move(item));
        }
        return prepared;
    }

    // Moves every object down by what grew above it (where the two share some width) and
    // makes every box as much taller as what it holds reaches further down. Objects keep
    // their places where nothing grew.
    static void ShiftBelowGrown(TLaidObjects& laid) {
        const size_t count = laid.size();
        std::vector<double> grown(count, 0);
        bool any = false;
        for (size_t i = 0; i < count; ++i) {
            if (laid[i].second.Kind != TReportObjectKind::Text) continue;
            grown[i] = std::max(0.0, laid[i].second.Rect.height() - laid[i].first->Rect.height());
            any = any || grown[i] > 0.01;
        }
        if (!any) return;
        TBandShifts shifts(laid, std::move(grown));
        for (size_t i = 0; i < count; ++i) {
            TPreparedItem& item = laid[i].second;
            item.Rect.translate(0, shifts.Shift(i));
            if (item.Kind == TReportObjectKind::Box)
                item.Rect.setHeight(item.Rect.height() + shifts.Growth(i));
        }
    }

    // How far each object of a band moves down and how much taller each box becomes: an
    // object moves as far as the lowest end of what lies above it and of any box around it.
    class TBandShifts {
    public:
        TBandShifts(const TLaidObjects& laid, std::vector<double> grown)
            : FLaid(laid), FGrown(std::move(grown)), FShift(laid.size()), FGrowth(laid.size()) {}

        double Shift(size_t i) {
            if (auto known = Known(FShift[i])) return *known;
            double shift = 0;
            for (size_t j = 0; j < FLaid.size(); ++j) {
                if (j == i) continue;
                if (Encloses(j, i))
                    shift = std::max(shift, Shift(j));
                else if (Above(j, i))
                    shift = std::max(shift, Shift(j) + Growth(j));
            }
            return FShift[i].Set(shift);
        }

        double Growth(size_t i) {
            if (auto known = Known(FGrowth[i])) return *known;
            double growth = FGrown[i];
            if (FLaid[i].second.Kind == TReportObjectKind::Box) {
                const double own = Shift(i);
                for (size_t k = 0; k < FLaid.size(); ++k)
                    if (k != i && Encloses(i, k)) growth = std::max(growth, Shift(k) + Growth(k) - own);
            }
            return FGrowth[i].Set(growth);
        }

    private:
        struct TValue {
            int State = 0; // 0 not known, 1 being found, 2 known
            double Value = 0;
            double Set(double value) {
                State = 2;
                Value = value;
                return value;
            }
        };

        // The value when known; 0 for one asked for while it is being found (objects that
        // lie on one another's edges).
        static std::optional<double> Known(TValue& value) {
            if (value.State == 2) return value.Value;
            if (value.State == 1) return 0.0;
            value.State = 1;
            return std::nullopt;
        }

        QRectF Design(size_t i) const { return FLaid[i].first->Rect.normalized(); }

        bool Above(size_t j, size_t i) const {
            const QRectF upper = Design(j), lower = Design(i);
            return upper.bottom() <= lower.top() + 0.01 && upper.left() < lower.right() &&
                   lower.left() < upper.right();
        }

        bool Encloses(size_t box, size_t i) const {
            if (FLaid[box].second.Kind != TReportObjectKind::Box) return false;
            const QRectF outer = Design(box), inner = Design(i);
            constexpr double slack = 0.01;
            if (FLaid[i].second.Kind == TReportObjectKind::Box && inner == outer) return false;
            return inner.left() >= outer.left() - slack && inner.right() <= outer.right() + slack &&
                   inner.top() >= outer.top() - slack && inner.bottom() <= outer.bottom() + slack;
        }

        const TLaidObjects& FLaid;
        std::vector<double> FGrown;
        std::vector<TValue> FShift, FGrowth;
    };

    // Pages -------------------------------------------------------------------------------

    const TReportPage& Page() const { return FReport.Page; }
    double FooterHeight() const { return FReport.PageFooter ? FReport.PageFooter->Height : 0; }
    double BottomLimit() const { return Page().Height - Page().Bottom - FooterHeight(); }
    double Available() const { return BottomLimit() - FAt.Y; }

    void StartPage(bool first) {
        if (FProgress && !FProgress(int(FPages.size()), std::max(FTotalPages, 0))) throw ESilentAbort();
        FPages.push_back(TPreparedPage{Page().Width, Page().Height, int(FPages.size()) + 1, {}});
        FAt.PageRows.clear();
        FAt.Y = Page().Top;
        FAt.Fresh = true;
        if (Available() <= 1)
            throw EReportError(QStringLiteral("The page footer of the report leaves no room on the page"));
        if (first && FReport.ReportTitle) PlaceBand(*FReport.ReportTitle);
        if (FReport.PageHeader) PlaceFixed(*FReport.PageHeader);
        ReprintGroupHeaders();
        if (Available() <= 1)
            throw EReportError(
                QStringLiteral("The page header and footer of the report leave no room for the data"));
    }

    // The headers read the first row of their group, as when they were printed first.
    void ReprintGroupHeaders() {
        if (!FAt.Section) return;
        const TReportBandKind saved = FAt.BandKind;
        const TActiveGroup savedRange = FAt.GroupRange;
        const int savedRow = Cursor(FAt.Section->Dataset);
        for (size_t level = 0; level < FAt.Section->Groups.size(); ++level) {
            const TReportGroup& group = FAt.Section->Groups[level];
            if (FAt.Active[level].Active() && group.ReprintHeader && group.Header) {
                FAt.GroupRange = FAt.Active[level];
                SetCursor(FAt.Section->Dataset, FAt.GroupRange.Start);
                PlaceFixed(*group.Header);
                FPages.back().Bands.back().Repeated = true;
            }
        }
        SetCursor(FAt.Section->Dataset, savedRow);
        FAt.BandKind = saved;
        FAt.GroupRange = savedRange;
    }

    void FinishPage() {
        if (!FReport.PageFooter) return;
        TPreparedBand footer = LayoutBand(*FReport.PageFooter);
        footer.Clipped = true;
        Put(std::move(footer), Page().Height - Page().Bottom - FooterHeight());
    }

    void NewPage() {
        FinishPage();
        StartPage(false);
    }

    void Put(TPreparedBand band, double top) {
        band.Top = top;
        const QPointF offset(Page().Left, top);
        for (TPreparedItem& item : band.Items) {
            item.Rect.translate(offset);
            if (!item.Clip.isEmpty()) item.Clip.translate(offset);
        }
        FPages.back().Bands.push_back(std::move(band));
    }

    void PutBody(TPreparedBand band, int dataRow) {
        if (dataRow >= 0)
            FAt.PageRows[DataKey(InDetailBand() ? FAt.Detail->Dataset : FAt.Section->Dataset)].push_back(
                dataRow);
        const double height = band.Height;
        Put(std::move(band), FAt.Y);
        FAt.Y += height;
        FAt.Fresh = false;
    }

    // Headers printed at the top of a page: cut to the room there is.
    void PlaceFixed(const TReportBand& band) {
        TPreparedBand prepared = LayoutBand(band);
        if (prepared.Height > Available()) {
            prepared.Height = std::max(Available(), 0.0);
            prepared.Clipped = true;
        }
        const double height = prepared.Height;
        Put(std::move(prepared), FAt.Y);
        FAt.Y += height;
    }

    void PlaceBand(const TReportBand& band, int dataRow = -1) {
        TPreparedBand prepared = LayoutBand(band);
        if (prepared.Height <= Available()) {
            PutBody(std::move(prepared), dataRow);
            return;
        }
        if (!FAt.Fresh) {
            NewPage();
            prepared = LayoutBand(band);
            if (prepared.Height <= Available()) {
                PutBody(std::move(prepared), dataRow);
                return;
            }
        }
        PlaceSplit(std::move(prepared), dataRow);
    }

    // A band taller than an empty page: as much as fits on each page.
    void PlaceSplit(TPreparedBand band, int dataRow) {
        while (true) {
            const double cut = Available();
            TPreparedBand head, rest;
            SplitBand(band, cut, head, rest);
            if (rest.Height >= band.Height) {
                band.Height = cut;
                band.Clipped = true;
                PutBody(std::move(band), dataRow);
                return;
            }
            PutBody(std::move(head), dataRow);
            dataRow = -1;
            NewPage();
            band = std::move(rest);
            if (band.Height <= Available()) {
                PutBody(std::move(band), -1);
                return;
            }
        }
    }

    static void SplitText(const TPreparedItem& item, double cut, TPreparedItem& head, TPreparedItem& rest) {
        head = item;
        rest = item;
        head.Lines.clear();
        rest.Lines.clear();
        const double room = cut - item.Rect.top();
        for (const TPreparedTextLine& line : item.Lines)
            (line.Top + line.Height <= room + 0.01 ? head.Lines : rest.Lines).push_back(line);
        head.Rect.setHeight(room);
        const double shift = rest.Lines.empty() ? 0 : rest.Lines.front().Top - ReportTextPaddingY;
        for (TPreparedTextLine& line : rest.Lines)
            line.Top -= shift;
        rest.Rect = QRectF(item.Rect.left(), 0, item.Rect.width(),
                           std::max(item.Rect.bottom() - cut, TextHeight(rest.Lines) - ReportTextPaddingY));
    }

    static void SplitOther(const TPreparedItem& item, double cut, TPreparedItem& head, TPreparedItem& rest) {
        head = item;
        rest = item;
        if (item.Kind == TReportObjectKind::Line) {
            const QLineF line(item.Rect.topLeft(), item.Rect.bottomRight());
            const QPointF at = line.pointAt((cut - line.y1()) / (line.y2() - line.y1()));
            const bool down = line.y1() < line.y2();
            head.Rect = QRectF(down ? line.p1() : at, down ? at : line.p2());
            rest.Rect = QRectF(down ? at : line.p1(), down ? line.p2() : at).translated(0, -cut);
            return;
        }
        if (item.Kind == TReportObjectKind::Image) {
            head.Clip = QRectF(item.Rect.left(), item.Rect.top(), item.Rect.width(), cut - item.Rect.top());
            rest.Rect.translate(0, -cut);
            rest.Clip = QRectF(rest.Rect.left(), 0, rest.Rect.width(), rest.Rect.bottom());
            return;
        }
        head.Rect.setBottom(cut);
        rest.Rect = QRectF(item.Rect.left(), 0, item.Rect.width(), item.Rect.bottom() - cut);
    }

    static void SplitBand(const TPreparedBand& band, double cut, TPreparedBand& head, TPreparedBand& rest) {
        head.Kind = rest.Kind = band.Kind;
        head.Height = cut;
        rest.Height = band.Height - cut;
        for (const TPreparedItem& item : band.Items) {
            const double top = std::min(item.Rect.top(), item.Rect.bottom());
            const double bottom = std::max(item.Rect.top(), item.Rect.bottom());
            if (bottom <= cut) {
                head.Items.push_back(item);
            } else if (top >= cut) {
                rest.Items.push_back(item);
                rest.Items.back().Rect.translate(0, -cut);
            } else {
                TPreparedItem first, second;
                if (item.Kind == TReportObjectKind::Text)
                    SplitText(item, cut, first, second);
                else
                    SplitOther(item, cut, first, second);
                head.Items.push_back(std::move(first));
                rest.Items.push_back(std::move(second));
            }
        }
        for (const TPreparedItem& item : rest.Items)
            rest.Height = std::max(rest.Height, std::max(item.Rect.top(), item.Rect.bottom()));
        head.Clipped = band.Clipped;
        rest.Clipped = band.Clipped;
    }

    void PlaceSummary(const TReportBand& band) {
        FAt.Section = nullptr;
        if (!band.AtBottom) {
            PlaceBand(band);
            return;
        }
        TPreparedBand prepared = LayoutBand(band);
        if (prepared.Height > Available()) {
            NewPage();
            prepared = LayoutBand(band);
        }
        if (prepared.Height > Available()) {
            PlaceSplit(std::move(prepared), -1);
            return;
        }
        FAt.Y = BottomLimit() - prepared.Height;
        PutBody(std::move(prepared), -1);
    }

    // Keeping together ---------------------------------------------------------------------

    // Where the run stands: what laying out more bands changes.
    struct TRunState {
        size_t Pages = 0;
        TPreparedPage Last;
        TLayoutState At;
    };

    TRunState State() const { return {FPages.size(), FPages.back(), FAt}; }

    void Restore(const TRunState& state) {
        FPages.resize(state.Pages);
        FPages.back() = state.Last;
        FAt = state.At;
    }

    // Lays out what `step` places on one page: when it runs over the end of a page that
    // already holds something, it starts again from the top of the next one. What is taller
    // than a whole page stays where it began.
    template <typename TStep> void KeepOnOnePage(TStep step) {
        const TRunState before = State();
        step();
        if (FPages.size() == before.Pages || before.At.Fresh) return;
        Restore(before);
        NewPage();
        const size_t moved = FPages.size();
        step();
        if (FPages.size() == moved) return;
        Restore(before);
        step();
    }

    // Data sections -----------------------------------------------------------------------

    // For each group level, the index of the last row of the group that starts at each row.
    std::vector<std::vector<int>> GroupEnds(const TReportDataSection& section, int rows) {
        const size_t levels = section.Groups.size();
        std::vector<std::vector<bool>> starts(levels, std::vector<bool>(rows, false));
        for (size_t level = 0; level < levels; ++level) {
            const TReportExpression& condition = FConditions.at(&section.Groups[level]);
            TReportValue previous;
            for (int row = 0; row < rows; ++row) {
                SetCursor(section.Dataset, row);
                FAt.BandKind = TReportBandKind::Data;
                TReportValue value = condition.Evaluate(*this);
                starts[level][row] =
                    row == 0 || (level > 0 && starts[level - 1][row]) || !value.Equals(previous);
                previous = std::move(value);
            }
        }
        std::vector<std::vector<int>> ends(levels, std::vector<int>(rows, -1));
        for (size_t level = 0; level < levels; ++level)
            for (int row = rows - 1, end = rows - 1; row >= 0; --row) {
                ends[level][row] = end;
                if (starts[level][row]) end = row - 1;
            }
        for (size_t level = 0; level < levels; ++level)
            for (int row = 0; row < rows; ++row)
                if (!starts[level][row]) ends[level][row] = -1;
        return ends;
    }

    void RunSection(const TReportDataSection& section) {
        const int rows = Dataset(section.Dataset)->RowCount();
        FAt.Section = &section;
        const std::vector<TFollower> followers = Followers(section);
        const std::vector<std::vector<int>> ends = GroupEnds(section, rows);
        const size_t levels = section.Groups.size();
        FAt.Active.assign(levels, TActiveGroup());
        for (int row = 0; row < rows; ++row) {
            SetCursor(section.Dataset, row);
            for (const TFollower& follower : followers)
                Follow(follower, row);
            for (size_t level = 0; level < levels; ++level)
                if (ends[level][row] >= 0) OpenGroup(section.Groups[level], level, row, ends[level][row]);
            PlaceBand(section.Row, row);
            for (const TReportDetailSection& detail : section.Details)
                RunDetail(detail);
            for (size_t level = levels; level-- > 0;)
                if (FAt.Active[level].End == row) CloseGroup(section.Groups[level], level);
        }
        for (const TFollower& follower : followers) {
            FAt.DetailRows.remove(follower.Key);
            SetCursor(follower.Name, 0);
        }
        FAt.Active.clear();
        FAt.Section = nullptr;
    }

    // Detail datasets ----------------------------------------------------------------------

    struct TFollower {
        QString Name;
        QString Key;
        const TReportDataset* Data = nullptr;
        std::vector<int> MasterFields;
        // The detail's rows by the text of their link fields.
        QHash<QString, std::vector<int>> Rows;
    };

    static QString LinkText(const TReportDataset& data, int row, const std::vector<int>& fields) {
        QString text;
        for (const int field : fields)
            text += data.Value(row, field).toString() + QChar(0x1f);
        return text;
    }

    std::vector<int> LinkFields(const QString& dataset, const QStringList& fields) {
        std::vector<int> indexes;
        for (const QString& field : fields)
            indexes.push_back(ResolveField(dataset, field).second);
        return indexes;
    }

    // The datasets that follow the section's rows, each with its rows by link.
    std::vector<TFollower> Followers(const TReportDataSection& section) {
        std::vector<TFollower> followers;
        const QString master = DataKey(section.Dataset);
        for (const QString& name : FDatasets.Names()) {
            const TReportMasterLink link = FDatasets.Find(name)->MasterLink();
            if (!link.IsSet() || DataKey(link.Master) != master) continue;
            if (link.MasterFields.size() != link.DetailFields.size() || link.MasterFields.isEmpty())
                throw EReportError(QStringLiteral("The dataset \"%1\" names no fields to follow \"%2\" by")
                                       .arg(name, link.Master));
            TFollower follower;
            follower.Name = name;
            follower.Key = DataKey(name);
            follower.Data = Dataset(name);
            follower.MasterFields = LinkFields(section.Dataset, link.MasterFields);
            const std::vector<int> own = LinkFields(name, link.DetailFields);
            for (int row = 0; row < follower.Data->RowCount(); ++row)
                follower.Rows[LinkText(*follower.Data, row, own)].push_back(row);
            followers.push_back(std::move(follower));
        }
        for (const TReportDetailSection& detail : section.Details)
            if (std::none_of(followers.begin(), followers.end(),
                             [&](const TFollower& f) { return f.Key == DataKey(detail.Dataset); }))
                throw EReportError(QStringLiteral("The dataset \"%1\" does not follow the rows of \"%2\"")
                                       .arg(detail.Dataset, section.Dataset));
        return followers;
    }

    void Follow(const TFollower& follower, int masterRow) {
        const std::vector<int> rows =
            follower.Rows.value(LinkText(*Dataset(FAt.Section->Dataset), masterRow, follower.MasterFields));
        SetCursor(follower.Name, rows.empty() ? follower.Data->RowCount() : rows.front());
        FAt.DetailRows.insert(follower.Key, rows);
    }

    void RunDetail(const TReportDetailSection& detail) {
        const std::vector<int> rows = FAt.DetailRows.value(DataKey(detail.Dataset));
        FAt.Detail = &detail;
        for (size_t i = 0; i < rows.size(); ++i) {
            SetCursor(detail.Dataset, rows[i]);
            FAt.DetailLine = int(i) + 1;
            PlaceBand(detail.Row, rows[i]);
        }
        FAt.Detail = nullptr;
        if (!rows.empty()) SetCursor(detail.Dataset, rows.front());
    }

    bool InDetailBand() const { return FAt.Detail && FAt.BandKind == TReportBandKind::DetailData; }

    void OpenGroup(const TReportGroup& group, size_t level, int start, int end) {
        if (group.StartNewPage && start > 0 && !FAt.Fresh) NewPage();
        FAt.GroupRange = {start, end};
        if (group.Header) PlaceBand(*group.Header);
        FAt.Active[level] = {start, end};
    }

    void CloseGroup(const TReportGroup& group, size_t level) {
        FAt.GroupRange = FAt.Active[level];
        if (group.Footer) PlaceBand(*group.Footer);
        FAt.Active[level] = TActiveGroup();
    }

    const TReportTemplate& FReport;
    const TReportDataRegistry& FDatasets;
    const TReportVariables& FVariables;
    TReportFormatSettings FFormats;
    QHash<const char*, QImage>& FImages;
    std::map<const TReportBand*, TCompiledBand> FBands;
    std::map<const TReportGroup*, TReportExpression> FConditions;
    QHash<QString, std::pair<const TReportDataset*, int>> FFields;
    QHash<QString, TReportExpression> FVariableExpressions;
    QSet<QString> FEvaluating;
    QHash<QString, QString> FDataKeys;
    QHash<QString, QString> FWrittenDataKeys;
    QHash<std::pair<QString, QString>, std::pair<const TReportDataset*, int>> FWrittenFields;
    std::map<std::tuple<const TReportExprNode*, int, QString, int, int>, TReportValue> FAggregates;

    int FCopy = 1;
    int FTotalPages = 0;
    TReportProgress FProgress;
    std::vector<TPreparedPage> FPages;
    TLayoutState FAt;
};

} // namespace

TReportEngine::TReportEngine() : FPrepared(std::make_shared<TPreparedReport>()) {}

void TReportEngine::Clear() {
    SetTemplate(TReportTemplate());
}

namespace {

// Runs a step of the template; its failures become template failures.
template <typename TStep> auto TemplateStep(TStep step) {
    try {
        return step();
    } catch (const EReportTemplateError&) {
        throw;
    } catch (const EReportError& e) {
        throw EReportTemplateError(e.Message());
    }
}

} // namespace

void TReportEngine::LoadTemplate(const QByteArray& bytes) {
    FTemplate = TemplateStep([&bytes] { return TReportTemplate::FromXml(bytes); });
    FEmbeddedImages.clear();
}

void TReportEngine::SetTemplate(const TReportTemplate& report) {
    report.Validate();
    FTemplate = report;
    FEmbeddedImages.clear();
}

void TReportEngine::LoadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EReportError(
            QStringLiteral("The report file %1 cannot be read: %2").arg(path, file.errorString()));
    LoadTemplate(file.readAll());
}

void TReportEngine::SaveToFile(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(SaveTemplate()) < 0 || !file.commit())
        throw EReportError(
            QStringLiteral("The report file %1 cannot be written: %2").arg(path, file.errorString()));
}

void TReportEngine::ClearPreparedPages() {
    FPrepared = std::make_shared<TPreparedReport>();
    FPrepared->Name = FTemplate.Name;
}

int TReportEngine::Prepare(int copy) {
    return TemplateStep([this, copy] { return PrepareCopy(copy); });
}

int TReportEngine::PrepareCopy(int copy) {
    TReportFormatSettings formats = FFormats.value_or(FTemplate.Formats);
    if (FDisplayFormats) formats.Display = *FDisplayFormats;
    if (FLocale) formats.UseSeparatorsOf(*FLocale);
    TReportRun run(FTemplate, FDatasets, FVariables, formats, FEmbeddedImages);
    const bool countsPages = FTemplate.UsesTotalPages();
    const bool fillsIn = countsPages && FTemplate.FillsInTotalPages();
    std::vector<TPreparedPage> pages = run.Execute(copy, fillsIn ? TotalPagesMark : 0, FProgress);
    if (fillsIn)
        FillInTotalPages(
            pages, TReportDisplayFormat{}.Apply(TReportDecimal::FromInteger(int(pages.size())), formats));
    // Otherwise the page count is known only after a run; a second run prints it.
    for (int pass = 0; pass < 2 && countsPages && !fillsIn; ++pass) {
        const int counted = int(pages.size());
        pages = TReportRun(FTemplate, FDatasets, FVariables, formats, FEmbeddedImages)
                    .Execute(copy, counted, FProgress);
        if (int(pages.size()) == counted) break;
    }
    FPrepared->Name = FTemplate.Name;
    for (TPreparedPage& page : pages)
        FPrepared->Pages.push_back(std::move(page));
    return int(pages.size());
}
