#pragma once

#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ReportValue.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

// A report template, stored whole as the bytes of one XML document (UTF-8). The same bytes
// live in the REPORT column and in ".fr3" files. Lengths are millimetres; colours are
// "#rrggbb" (or "#aarrggbb"); booleans are "true"/"false". Unknown elements or attributes
// are refused, and a template that names a table, a query, a connection or a script is
// refused with its own message: a template sees only the datasets and variables that the
// caller hands over.
//
//   <CorvelanReport version="1" name="Sales quote" language="en">   the language of its
//                                                        texts ("es", "en"); none: any
//     <Page width="210" height="297" left="10" top="10" right="10" bottom="10"/>
//     <Formats decimalSeparator="," thousandSeparator="." date="dd/MM/yyyy"
//              dateTime="dd/MM/yyyy HH:mm" time="HH:mm"/>
//     <Font family="Liberation Sans" size="9"/>          default font; objects that set only
//                                                        some font attributes take the rest from it
//     <ReportTitle height="20"> objects </ReportTitle>  first page only, above the page header
//     <PageHeader height="30"> objects </PageHeader>    top of every page
//     <MasterData dataset="Lines" height="5" canGrow="true" keepTogether="false" keepWithNext="false">
//       <Group condition="Lines.FAMILY" startNewPage="false" reprintHeader="true">
//         <GroupHeader height="6"> objects </GroupHeader>
//         <GroupFooter height="6"> objects </GroupFooter>
//       </Group>                                        outermost group first
//       objects                                         printed once per row
//       <DetailData dataset="Parts" height="5"> objects </DetailData>
//                                                       after each row: the rows of a detail
//                                                       dataset of this one (see TReportMasterLink)
//     </MasterData>                                     several may follow each other
//                                                       keepTogether: the section's bands on one
//                                                       page when they fit on one, else from the
//                                                       top of the next; keepWithNext: the same
//                                                       for the section together with the one
//                                                       after it (or the summary after the last),
//                                                       as a totals block of several sections
//     <PageFooter height="10"> objects </PageFooter>    bottom of every page
//     <Summary height="25" atBottom="true"> objects </Summary>  after the last row
//   </CorvelanReport>
//
// Every band element takes height (its design height) and canGrow (grow to fit texts that
// wrap, keeping the room below its lowest object; page footers never grow). A band taller
// than a whole page is split across pages at text-line boundaries; a band that does not fit
// the rest of a page moves whole to the next.
//
// Inside a band, an object below a text that grew moves down by as much (when the two share
// some width), and a box around such texts grows with them. A text whose lines do not all
// fit its height (or its band's, when the band does not grow) ends its last line shown with
// "…": nothing is left out without a mark.
//
// Objects (position left, top, width, height inside the band; stretchToBand="true" makes an
// object as tall as its band, for ruled tables):
//   <Text align="left|center|right" valign="top|center|bottom" wrap="true" canGrow="false"
//         font="Arial" size="9" bold="false" italic="false" underline="false"
//         color="#000000" background="#ffffff" frame="left top right bottom"
//         frameWidth="0.2" frameColor="#000000" format="number:#,##0.00">Total: [Sum(Lines.TOTAL)]</Text>
//   <Image field="Items.PICTURE" fit="keepAspect|stretch|none"/>   picture from a field, or
//   <Image fit="keepAspect">base64 of a PNG or JPEG</Image>       an embedded picture
//   <Line x1="0" y1="0" x2="190" y2="0" width="0.3" color="#000000"/>
//   <Box left top width height lineWidth="0.2" color="#000000" fill="#eeeeee"/>
// Texts hold expressions in square brackets (see Corvelan.ReportExpression.h); format
// applies to the numbers and dates they give. Arial, Helvetica and the other Windows fonts
// are drawn with the matching Liberation font.
//
// Aggregates (Sum, Count, ...) cover the rows of the group in group bands, the rows printed
// on the page in the page footer, and all rows of the dataset elsewhere.

enum class TReportBandKind {
    ReportTitle,
    PageHeader,
    GroupHeader,
    Data,
    GroupFooter,
    PageFooter,
    Summary,
    DetailData
};
enum class TReportObjectKind { Text, Image, Line, Box };
enum class TReportHAlign { Left, Center, Right };
enum class TReportVAlign { Top, Center, Bottom };
enum class TReportImageFit { KeepAspect, Stretch, None };

struct TReportFont {
    QString Family = QStringLiteral("Liberation Sans");
    double Size = 9;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool operator==(const TReportFont&) const = default;
};

struct TReportFrame {
    bool Left = false, Top = false, Right = false, Bottom = false;
    double Width = 0.2;
    quint32 Color = 0xff000000;
    bool Any() const { return Left || Top || Right || Bottom; }
    bool operator==(const TReportFrame&) const = default;
};

struct TReportObject {
    TReportObjectKind Kind = TReportObjectKind::Text;
    QRectF Rect; // a line runs from Rect.topLeft() to Rect.bottomRight()
    bool StretchToBand = false;
    // Text
    QString Text;
    std::optional<TReportFont> Font; // none: the report's font
    TReportHAlign HAlign = TReportHAlign::Left;
    TReportVAlign VAlign = TReportVAlign::Top;
    bool WordWrap = true;
    bool CanGrow = false;
    QString Format; // "number:#,##0.00", "date:dd/MM/yyyy" or empty
    quint32 Color = 0xff000000;
    quint32 Background = 0; // transparent
    TReportFrame Frame;
    // Image
    QString Field; // "Dataset.Field"
    QByteArray ImageData;
    TReportImageFit Fit = TReportImageFit::KeepAspect;
    // Line and box
    double LineWidth = 0.2;
    quint32 Fill = 0; // transparent

    bool operator==(const TReportObject&) const = default;
};

struct TReportBand {
    TReportBandKind Kind = TReportBandKind::Data;
    double Height = 5;
    bool CanGrow = false;
    bool AtBottom = false; // summary only: placed just above the page footer
    std::vector<TReportObject> Objects;
    bool operator==(const TReportBand&) const = default;
};

struct TReportGroup {
    QString Condition; // an expression; a new group starts where its value changes
    bool StartNewPage = false;
    bool ReprintHeader = false; // repeat the header at the top of a page the group runs onto
    std::optional<TReportBand> Header;
    std::optional<TReportBand> Footer;
    bool operator==(const TReportGroup&) const = default;
};

// Printed after each row of its section, once per row of its dataset that belongs to it.
struct TReportDetailSection {
    QString Dataset;
    TReportBand Row;
    bool operator==(const TReportDetailSection&) const = default;
};

struct TReportDataSection {
    QString Dataset;
    bool KeepTogether = false; // all of it on one page when it fits on one
    bool KeepWithNext = false; // on one page with the section or summary after it
    std::vector<TReportGroup> Groups;
    TReportBand Row;
    std::vector<TReportDetailSection> Details;
    bool operator==(const TReportDataSection&) const = default;
};

struct TReportPage {
    double Width = 210, Height = 297;
    double Left = 10, Top = 10, Right = 10, Bottom = 10;
    bool operator==(const TReportPage&) const = default;
};

struct TReportTemplate {
    static constexpr int CurrentVersion = 1;

    QString Name;
    QString Language; // "es", "en"; empty when the texts are of no language in particular
    TReportPage Page;
    TReportFormatSettings Formats;
    TReportFont Font;
    std::optional<TReportBand> ReportTitle, PageHeader, PageFooter, Summary;
    std::vector<TReportDataSection> Data;

    // Raises EReportError with the reason and the line of the document.
    static TReportTemplate FromXml(const QByteArray& bytes);
    QByteArray ToXml() const;
    // Parses every expression and display format; raises EReportError on the first fault.
    void Validate() const;
    // Whether any text needs the page count, which costs a second pass.
    bool UsesTotalPages() const;
    // Whether every text that needs it shows the bare count without a display format, so that
    // it can be filled in once the pages are laid out.
    bool FillsInTotalPages() const;
};

// The language a template's root names; empty when it names none or the bytes are no
// template. Reads the root element only.
QString ReportTemplateLanguage(const QByteArray& bytes);
// The templates' code of a language: "es" for every Spanish one, "en" for every other.
QString ReportLanguageCode(TLanguageLocation language);

bool operator==(const TReportFormatSettings& a, const TReportFormatSettings& b);
inline bool operator==(const TReportTemplate& a, const TReportTemplate& b) {
    return a.Name == b.Name && a.Language == b.Language && a.Page == b.Page && a.Formats == b.Formats &&
           a.Font == b.Font && a.ReportTitle == b.ReportTitle && a.PageHeader == b.PageHeader &&
           a.PageFooter == b.PageFooter && a.Summary == b.Summary && a.Data == b.Data;
}

// Calls `visit` for every band of the template, data sections and groups included.
template <typename TVisit> void ForEachBand(const TReportTemplate& report, TVisit&& visit) {
    for (const auto* band : {&report.ReportTitle, &report.PageHeader, &report.PageFooter, &report.Summary})
        if (*band) visit(**band);
    for (const TReportDataSection& section : report.Data) {
        visit(section.Row);
        for (const TReportDetailSection& detail : section.Details)
            visit(detail.Row);
        for (const TReportGroup& group : section.Groups) {
            if (group.Header) visit(*group.Header);
            if (group.Footer) visit(*group.Footer);
        }
    }
}
