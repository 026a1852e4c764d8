#include "ShippedCatalogue.h"

#include "BasicDataFolders.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "EnterpriseTables.h"
#include "ModelExportData.h"
#include "StationPhoto.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

namespace ShippedCatalogue {

namespace {

using Row = QVariantMap;

// A text in both languages: Spanish, English.
struct TText {
    const char* Es;
    const char* En;
    QString In(bool ASpanish) const { return QString::fromUtf8(ASpanish ? Es : En); }
};

QString S(const char* AText) {
    return QString::fromUtf8(AText);
}

// A stored multi-line text as the import stores it: every line followed by CR LF.
QString Lines(const QStringList& ALines) {
    QString text;
    for (const QString& line : ALines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// A picture as the import stores it: decoded and written again as PNG (twice, so that
// the stored bytes are those a later import of the exported file writes again).
QByteArray StoredPng(const QImage& AImage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    if (!AImage.save(path, "PNG")) throw Exception(QStringLiteral("A picture cannot be written."));
    QByteArray png;
    for (int pass = 0; pass < 2; ++pass) {
        if (ReadPhotoAsPng(path, png) != TPhotoRead::Read)
            throw Exception(QStringLiteral("A picture cannot be read back."));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(png) != png.size())
            throw Exception(QStringLiteral("A picture cannot be written."));
    }
    return png;
}

QImage Canvas(int AWidth, int AHeight, const QColor& AColor) {
    QImage image(AWidth, AHeight, QImage::Format_RGB32);
    image.fill(AColor);
    return image;
}

// --- Units, stations, warnings, package types ---------------------------------------

struct TUnit {
    const char* Code;
    TText Name;
};
const TUnit Units[] = {
    {"UD", {"Unidad", "Unit"}},
    {"M2", {"Metro cuadrado", "Square metre"}},
    {"ML", {"Metro lineal", "Linear metre"}},
    {"H", {"Hora", "Hour"}},
};

struct TStation {
    const char* Code;
    TText Name;
    QRgb Tone;
};
const TStation Stations[] = {
    {"COR", {"Corte de tableros", "Board cutting"}, 0xFFB0483C},
    {"CAN", {"Canteado", "Edge banding"}, 0xFF3C7AB0},
    {"TAL", {"Taladrado y mecanizado", "Drilling and machining"}, 0xFF4E9A4E},
    {"MON", {"Montaje", "Assembly"}, 0xFFB08A3C},
    {"EMB", {"Embalaje", "Packing"}, 0xFF7A5AA0},
};

// A pictogram of the station's work: a saw blade, a roll of edge band, a drill, a cabinet
// being assembled, a parcel.
QImage StationPicture(int AIndex, QRgb ATone) {
    QImage image = Canvas(160, 120, QColor(0xF4, 0xF1, 0xEA));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 3));
    painter.setBrush(QColor::fromRgb(ATone));
    switch (AIndex) {
    case 0:
        painter.drawEllipse(QPointF(80, 60), 42, 42);
        for (int tooth = 0; tooth < 16; ++tooth) {
            const double angle = tooth * 2 * M_PI / 16;
            painter.drawLine(QPointF(80 + 42 * std::cos(angle), 60 + 42 * std::sin(angle)),
                             QPointF(80 + 50 * std::cos(angle + 0.2), 60 + 50 * std::sin(angle + 0.2)));
        }
        painter.setBrush(QColor(0xF4, 0xF1, 0xEA));
        painter.drawEllipse(QPointF(80, 60), 8, 8);
        break;
    case 1:
        painter.drawEllipse(QPointF(60, 60), 40, 40);
        painter.drawRect(QRectF(60, 92, 90, 8));
        painter.setBrush(QColor(0xF4, 0xF1, 0xEA));
        painter.drawEllipse(QPointF(60, 60), 15, 15);
        break;
    case 2:
        painter.drawRect(QRectF(40, 20, 80, 30));
        painter.drawRect(QRectF(70, 50, 20, 20));
        painter.drawLine(QPointF(80, 70), QPointF(80, 105));
        break;
    case 3:
        painter.drawRect(QRectF(40, 15, 80, 90));
        painter.drawLine(QPointF(80, 15), QPointF(80, 105));
        painter.drawLine(QPointF(72, 55), QPointF(72, 65));
        painter.drawLine(QPointF(88, 55), QPointF(88, 65));
        break;
    default:
        painter.drawRect(QRectF(30, 40, 100, 65));
        painter.drawLine(QPointF(30, 40), QPointF(55, 20));
        painter.drawLine(QPointF(130, 40), QPointF(105, 20));
        painter.drawLine(QPointF(80, 40), QPointF(80, 105));
        break;
    }
    return image;
}

struct TWarning {
    const char* Code;
    TText Text;
    int Pattern;
};
const TWarning Warnings[] = {
    {"FRAG", {"Frágil: manipular con cuidado", "Fragile: handle with care"}, 255},
    {"PESO", {"Pesado: levantar entre dos personas", "Heavy: lift with two people"}, 65535},
};

struct TPackage {
    const char* Code;
    TText Name;
    const char* Units;
    const char* Weight;
    const char* Volume;
    TText Notes;
};
const TPackage Packages[] = {
    {"CAJ",
     {"Caja de cartón", "Cardboard box"},
     "1",
     "1.20",
     "0.25",
     {"Caja de doble canal para un mueble desmontado", "Double-wall box for one flat-packed piece"}},
    {"PAL",
     {"Palé", "Pallet"},
     "12",
     "22.00",
     "1.50",
     {"Palé europeo de 1200 x 800 mm", "Euro pallet of 1200 x 800 mm"}},
};

// --- Colours ---------------------------------------------------------------------------

struct TColor {
    const char* Code;
    TText Name;
    QRgb Argb;
    bool Grain;
};
const TColor Colors[] = {
    {"BLA", {"Blanco", "White"}, 0xFFF5F5F0, false},
    {"NEG", {"Negro", "Black"}, 0xFF202020, false},
    {"GRI", {"Gris ceniza", "Ash grey"}, 0xFF9A9A98, false},
    {"ARE", {"Arena", "Sand"}, 0xFFD8C8A0, false},
    {"AZU", {"Azul marino", "Navy blue"}, 0xFF22365A, false},
    {"VER", {"Verde salvia", "Sage green"}, 0xFF8FA58A, false},
    {"ROB", {"Roble natural", "Natural oak"}, 0xFFC09060, true},
    {"NOG", {"Nogal", "Walnut"}, 0xFF6B4428, true},
};
// The colours boards, back panels and edge bands come in.
const char* const BoardColors[] = {"BLA", "NEG", "GRI", "ROB", "NOG"};

QString AlphaColor(QRgb AArgb) {
    return QStringLiteral("#%1").arg(AArgb, 8, 16, QLatin1Char('0')).toUpper();
}

// A square of the colour; the wood colours carry a grain along their length.
QImage ColorPicture(const TColor& AColor) {
    QImage image = Canvas(64, 64, QColor::fromRgb(AColor.Argb));
    if (AColor.Grain) {
        QPainter painter(&image);
        painter.setPen(QPen(QColor::fromRgb(AColor.Argb).darker(125), 1));
        for (int y = 3; y < 64; y += 6)
            for (int x = 0; x < 64; ++x)
                painter.drawPoint(x, y + int(std::lround(1.5 * std::sin((x + y * 3) / 9.0))));
    }
    return image;
}

// --- Item types ----------------------------------------------------------------------

// The types whose component rows a batch counts as pieces: boards, back panels and the
// fittings drawn with their own script.
const char* const BoardType = "010";
const char* const BackPanelType = "011";
const char* const DrawnFittingType = "012";

struct TItemType {
    const char* Code;
    TText Name;
    const char* Unit;
    const char* Station; // none: ""
    const char* Package;
    const char* Warning;
    const char* Csg;
    bool ColorRequired;
    bool Measures;
    bool Labour;
    bool Stock;
    bool Divisible;
};
const TItemType ItemTypes[] = {
    {"001",
     {"Producto final", "Final product"},
     "UD",
     "MON",
     "CAJ",
     "FRAG",
     "00",
     false,
     true,
     false,
     true,
     false},
    {BoardType, {"Tablero", "Board"}, "M2", "COR", "PAL", "PESO", "03", true, true, false, true, true},
    {BackPanelType, {"Trasera", "Back panel"}, "M2", "COR", "PAL", "", "02", true, true, false, true, true},
    {"CAN", {"Canto", "Edge band"}, "ML", "CAN", "", "", "05", true, true, false, true, true},
    {"HER", {"Herraje", "Hardware"}, "UD", "TAL", "", "", "00", false, false, false, true, false},
    {DrawnFittingType,
     {"Herraje con dibujo propio", "Hardware with its own drawing"},
     "UD",
     "TAL",
     "",
     "",
     "04",
     false,
     true,
     false,
     true,
     false},
    {"MOD", {"Mano de obra", "Labour"}, "H", "", "", "", "00", false, false, true, false, true},
    {"EMB", {"Embalaje", "Packaging"}, "UD", "EMB", "", "", "00", false, false, false, true, false},
};

// --- Properties, families, catalogues, synonyms ------------------------------------

struct TPropertyType {
    const char* Code;
    TText Name;
    const char* DataType;
    int MaxLength;
    const char* Range; // "" none
    int Min;
    int Max;
    bool HasLimits;
    const char* Default;
};
const TPropertyType PropertyTypes[] = {
    {"WIDTH", {"Ancho (mm)", "Width (mm)"}, "N", 8, "", 300, 1600, true, "800"},
    {"HEIGHT", {"Alto (mm)", "Height (mm)"}, "N", 8, "", 300, 2200, true, "900"},
    {"DEPTH", {"Fondo (mm)", "Depth (mm)"}, "N", 8, "", 200, 800, true, "450"},
    {"THICKNESS", {"Grueso del tablero (mm)", "Board thickness (mm)"}, "I", 2, "16,19", 16, 19, true, "19"},
    {"BOARD_COLOR", {"Color del tablero", "Board colour"}, "V", 3, "BLA,NEG,GRI,ROB,NOG", 0, 0, false, "BLA"},
    {"SHELVES", {"Número de baldas", "Number of shelves"}, "I", 1, "", 1, 6, true, "2"},
    {"DOORS", {"Número de puertas", "Number of doors"}, "I", 1, "1,2", 1, 2, true, "2"},
    {"PLINTH", {"Con zócalo", "With plinth"}, "B", 1, "", 0, 0, false, "Y"},
};

struct TGroup {
    const char* Code;
    TText Name;
    QStringList Types;
};
const TGroup Groups[] = {
    {"MEASURES", {"Medidas", "Measures"}, {"WIDTH", "HEIGHT", "DEPTH"}},
    {"FINISH", {"Acabado", "Finish"}, {"THICKNESS", "BOARD_COLOR"}},
    {"CABINET",
     {"Mueble de cuerpo", "Carcase furniture"},
     {"WIDTH", "HEIGHT", "DEPTH", "THICKNESS", "BOARD_COLOR", "SHELVES", "DOORS", "PLINTH"}},
};

struct TFamily {
    const char* Code;
    TText Name;
    const char* Parent;
    const char* Group; // "": inherited from the parent
};
const TFamily Families[] = {
    {"MOB", {"Mobiliario", "Furniture"}, "", "MEASURES"},
    {"MOB-ARM", {"Armarios", "Cabinets"}, "MOB", "CABINET"},
    {"MOB-MES", {"Mesas", "Tables"}, "MOB", ""},
    {"MOB-EST", {"Estanterías", "Shelving"}, "MOB", "CABINET"},
    {"MOB-CAJ", {"Cajoneras y cajones", "Drawer units and drawers"}, "MOB-ARM", ""},
    {"MAT", {"Materiales", "Materials"}, "", "FINISH"},
    {"MAT-TAB", {"Tableros y traseras", "Boards and back panels"}, "MAT", ""},
    {"MAT-CAN", {"Cantos", "Edge bands"}, "MAT", ""},
    {"HER", {"Herrajes", "Hardware"}, "", ""},
    {"SER", {"Servicios y embalaje", "Services and packaging"}, "", ""},
};

struct TCatalogue {
    const char* Code;
    TText Name;
};
const TCatalogue Catalogues[] = {
    {"TALLER", {"Catálogo del taller", "Workshop catalogue"}},
    {"SUMINIS", {"Suministros y herrajes", "Supplies and hardware"}},
};

struct TSynonym {
    const char* Field;
    const char* Name;
    const char* Two;
};
const TSynonym Synonyms[] = {
    {"QTY_QUANTITY", "CANTIDAD", "QUANTITY"},
    {"DIM_X", "LARGO", "LENGTH_X"},
    {"DIM_Z", "GRUESO", "THICK_Z"},
};

// --- Items ---------------------------------------------------------------------------

struct TItem {
    QString Code;
    QString Catalogue;
    QString Family;
    QString Name;
    QString Type;
    QString Color;
    QString DimX, DimY, DimZ;
    QString Cost;  // purchase schema
    QString Price; // sale schema
};

QString Decimal(double AValue) {
    return QString::number(AValue, 'f', 2);
}

QList<TItem> Items(bool ASpanish) {
    QList<TItem> items;
    const auto name = [ASpanish](const TText& AText) { return AText.In(ASpanish); };
    const auto colorName = [ASpanish](const char* ACode) {
        for (const TColor& color : Colors)
            if (qstrcmp(color.Code, ACode) == 0) return color.Name.In(ASpanish).toLower();
        return QString();
    };
    for (const int thickness : {16, 19})
        for (const char* color : BoardColors) {
            const bool wood = qstrcmp(color, "ROB") == 0 || qstrcmp(color, "NOG") == 0;
            const double cost = (thickness == 16 ? 9.40 : 11.20) + (wood ? 6.5 : 0);
            items << TItem{QStringLiteral("TAB%1%2").arg(thickness).arg(S(color)),
                           S("SUMINIS"),
                           S("MAT-TAB"),
                           (ASpanish ? QStringLiteral("Tablero melamina %1 mm %2")
                                     : QStringLiteral("Melamine board %1 mm %2"))
                               .arg(thickness)
                               .arg(colorName(color)),
                           S(BoardType),
                           S(color),
                           S("2800"),
                           S("2070"),
                           QString::number(thickness),
                           Decimal(cost),
                           Decimal(cost * 1.65)};
        }
    for (const char* color : BoardColors)
        items << TItem{S("FON") + S(color),
                       S("SUMINIS"),
                       S("MAT-TAB"),
                       (ASpanish ? QStringLiteral("Trasera de fibra 3 mm %1")
                                 : QStringLiteral("Fibre back panel 3 mm %1"))
                           .arg(colorName(color)),
                       S(BackPanelType),
                       S(color),
                       S("2440"),
                       S("1220"),
                       S("3"),
                       Decimal(3.10),
                       Decimal(5.20)};
    for (const char* color : BoardColors)
        items << TItem{S("CAN") + S(color),
                       S("SUMINIS"),
                       S("MAT-CAN"),
                       (ASpanish ? QStringLiteral("Canto ABS 22 x 1 mm %1")
                                 : QStringLiteral("ABS edge band 22 x 1 mm %1"))
                           .arg(colorName(color)),
                       S("CAN"),
                       S(color),
                       S("100000"),
                       S("22"),
                       S("1"),
                       Decimal(0.28),
                       Decimal(0.55)};
    struct TPart {
        const char* Code;
        const char* Type;
        TText Name;
        const char* Color;
        const char* X;
        const char* Y;
        const char* Z;
        double Cost;
    };
    const TPart parts[] = {
        {"BIS110",
         "HER",
         {"Bisagra cazoleta 35 mm 110°", "Concealed hinge 35 mm 110°"},
         "",
         "45",
         "35",
         "12",
         1.35},
        {"TIR128",
         DrawnFittingType,
         {"Tirador barra 128 mm", "Bar handle 128 mm"},
         "NEG",
         "160",
         "12",
         "30",
         2.10},
        {"SOP5", "HER", {"Soporte de balda 5 mm", "Shelf support 5 mm"}, "", "16", "5", "8", 0.06},
        {"GUI400",
         "HER",
         {"Par de guías de cajón 400 mm", "Pair of drawer runners 400 mm"},
         "",
         "400",
         "13",
         "45",
         4.80},
        {"PAT710",
         DrawnFittingType,
         {"Pata de mesa metálica 710 mm", "Steel table leg 710 mm"},
         "NEG",
         "60",
         "60",
         "710",
         7.90},
        {"PATNIV", "HER", {"Pie nivelador", "Levelling foot"}, "", "30", "30", "25", 0.45},
        {"TOR440", "HER", {"Tornillo 4 x 40 mm", "Screw 4 x 40 mm"}, "", "40", "4", "4", 0.02},
        {"TOR316", "HER", {"Tornillo 3,5 x 16 mm", "Screw 3.5 x 16 mm"}, "", "16", "3.5", "3.5", 0.01},
        {"ESP8", "HER", {"Espiga de madera 8 x 35 mm", "Wooden dowel 8 x 35 mm"}, "", "35", "8", "8", 0.02},
        {"MOTALLER", "MOD", {"Hora de taller", "Workshop hour"}, "", "", "", "", 18.00},
        {"MOMONTAJE", "MOD", {"Hora de montaje", "Assembly hour"}, "", "", "", "", 21.00},
        {"EMBCAJA",
         "EMB",
         {"Caja de embalaje a medida", "Made-to-measure packing box"},
         "",
         "",
         "",
         "",
         3.20},
        {"EMBFILM", "EMB", {"Film de burbujas (m²)", "Bubble wrap (m²)"}, "", "", "", "", 0.40},
        {"EMBCANT", "EMB", {"Cantonera de cartón", "Cardboard corner protector"}, "", "", "", "", 0.08},
    };
    for (const TPart& part : parts) {
        const bool hardware = qstrcmp(part.Type, "HER") == 0 || qstrcmp(part.Type, DrawnFittingType) == 0;
        items << TItem{S(part.Code),
                       S("SUMINIS"),
                       hardware ? S("HER") : S("SER"),
                       name(part.Name),
                       S(part.Type),
                       S(part.Color),
                       S(part.X),
                       S(part.Y),
                       S(part.Z),
                       Decimal(part.Cost),
                       Decimal(part.Cost * (qstrcmp(part.Type, "MOD") == 0 ? 1.8 : 1.9))};
    }
    struct TProduct {
        const char* Code;
        const char* Family;
        TText Name;
        const char* X;
        const char* Y;
        const char* Z;
        double Price;
    };
    const TProduct products[] = {
        {"ARM2P", "MOB-ARM", {"Armario de dos puertas", "Two-door cabinet"}, "800", "450", "900", 245.00},
        {"MESA", "MOB-MES", {"Mesa de comedor", "Dining table"}, "1200", "800", "750", 310.00},
        {"ESTPARED", "MOB-EST", {"Estante de pared", "Wall shelf"}, "900", "250", "600", 95.00},
        {"LIBRERIA", "MOB-EST", {"Librería", "Bookcase"}, "800", "300", "1800", 265.00},
        {"CAJONERA",
         "MOB-CAJ",
         {"Cajonera de tres cajones", "Chest of three drawers"},
         "600",
         "450",
         "800",
         395.00},
        {"CAJON", "MOB-CAJ", {"Cajón", "Drawer"}, "500", "400", "150", 58.00},
    };
    for (const TProduct& product : products)
        items << TItem{S(product.Code),
                       S("TALLER"),
                       S(product.Family),
                       name(product.Name),
                       S("001"),
                       QString(),
                       S(product.X),
                       S(product.Y),
                       S(product.Z),
                       Decimal(product.Price * 0.55),
                       Decimal(product.Price)};
    return items;
}

// --- Configurations ------------------------------------------------------------------

// One configuration row: the formulas by the names of their columns without the prefix
// ("DIM_X" for FORMULA_DIM_X), and the placement of drawing 1.
struct TMember {
    QString Component;
    QString Quantity;
    QString X, Y, Z;
    QString Layout, Orientation;
    QString PosX, PosY, PosZ;
    QString Color;
    QString Price, Cost;
    QString ProgramId;
    QString Explanation;
    QString Piece;
    QStringList Initial, Final;
    bool HiddenInDrawing2 = false;
    int Package = 0; // 0: none
};

QString Quoted(const QString& AText) {
    return u'"' + AText + u'"';
}

// The price or cost of a board of that area (mm², a formula) for the quantity.
QString AreaAmount(const char* AAmount, const QString& AArea) {
    return QStringLiteral("%1 * QTY_QUANTITY * (%2) / 1000000").arg(S(AAmount), AArea);
}

// A board of the product's thickness and colour, placed flat and turned by its layout.
TMember Board(const QString& APiece, const QString& AQuantity, const QString& AX, const QString& AY,
              const QString& ALayout, const QString& APosX, const QString& APosY, const QString& APosZ) {
    TMember member;
    member.Component = QStringLiteral("\"TAB\" + STR(THICKNESS) + BOARD_COLOR");
    member.Quantity = AQuantity;
    member.X = AX;
    member.Y = AY;
    member.Z = QStringLiteral("THICKNESS");
    member.Layout = ALayout;
    member.Orientation = QStringLiteral("H");
    member.PosX = APosX;
    member.PosY = APosY;
    member.PosZ = APosZ;
    member.Color = QStringLiteral("BOARD_COLOR");
    const QString area = QStringLiteral("(%1) * (%2)").arg(AX, AY);
    member.Price = AreaAmount("PRICE", area);
    member.Cost = AreaAmount("COST", area);
    member.ProgramId = QStringLiteral("\"CNC-\" + STR(THICKNESS)");
    member.Piece = APiece;
    return member;
}

TMember Part(const QString& APiece, const QString& ACode, const QString& AQuantity) {
    TMember member;
    member.Component = Quoted(ACode);
    member.Quantity = AQuantity;
    member.Price = QStringLiteral("PRICE * QTY_QUANTITY");
    member.Cost = QStringLiteral("COST * QTY_QUANTITY");
    member.Piece = APiece;
    return member;
}

// Hardware with its own fixed measures.
TMember Fitting(const QString& APiece, const QString& ACode, const QString& AQuantity, const QString& AX,
                const QString& AY, const QString& AZ) {
    TMember member = Part(APiece, ACode, AQuantity);
    member.X = AX;
    member.Y = AY;
    member.Z = AZ;
    return member;
}

// Edge band of the board colour: the quantity in metres for that length in mm.
TMember Edge(const QString& APiece, const QString& ALength) {
    TMember member = Part(APiece, QString(), QStringLiteral("QTY_QUANTITY * (%1) / 1000").arg(ALength));
    member.Component = QStringLiteral("\"CAN\" + BOARD_COLOR");
    member.X = ALength;
    member.Y = QStringLiteral("22");
    member.Z = QStringLiteral("1");
    member.Color = QStringLiteral("BOARD_COLOR");
    return member;
}

// Hours of labour: the price and cost of the hour times the hours.
TMember Labour(const QString& APiece, const QString& ACode, const QString& AHours,
               const QString& AExplanation) {
    TMember member = Part(APiece, ACode, QStringLiteral("QTY_QUANTITY * (%1)").arg(AHours));
    member.Price = QStringLiteral("PRICE * QTY_QUANTITY * (%1)").arg(AHours);
    member.Cost = QStringLiteral("COST * QTY_QUANTITY * (%1)").arg(AHours);
    member.Explanation = AExplanation;
    return member;
}

// The packing box of the product's outer measures; its final script adds the allowance.
TMember Packing(const QString& APiece, const QString& AWidth, const QString& ADepth, const QString& AHeight) {
    TMember member = Part(APiece, QStringLiteral("EMBCAJA"), QStringLiteral("QTY_QUANTITY"));
    member.X = AWidth;
    member.Y = ADepth;
    member.Z = AHeight;
    member.Package = 1;
    member.Final = {QStringLiteral("{ 30 mm of padding on every side }"),
                    QStringLiteral("DIM_X := PARENT_%1 + 60;").arg(AWidth),
                    QStringLiteral("DIM_Y := PARENT_%1 + 60;").arg(ADepth),
                    QStringLiteral("DIM_Z := PARENT_%1 + 60;").arg(AHeight)};
    return member;
}

const QString PlinthHeight = QStringLiteral("IFTE(PLINTH = \"Y\", 80, 20)");

// The carcase shared by the cabinet, the bookcase and the chest of drawers: two sides,
// top, bottom on the plinth, the plinth board, the back and the edge of the front.
QList<TMember> Carcase(bool ASpanish) {
    const auto t = [ASpanish](const char* AEs, const char* AEn) { return S(ASpanish ? AEs : AEn); };
    return {
        Board(t("Costado izquierdo", "Left side"), S("QTY_QUANTITY"), S("DEPTH"), S("HEIGHT"), S("L"), S("0"),
              S("0"), S("0")),
        Board(t("Costado derecho", "Right side"), S("QTY_QUANTITY"), S("DEPTH"), S("HEIGHT"), S("L"),
              S("WIDTH - THICKNESS"), S("0"), S("0")),
        Board(t("Techo", "Top"), S("QTY_QUANTITY"), S("WIDTH - 2 * THICKNESS"), S("DEPTH"), S("D"),
              S("THICKNESS"), S("0"), S("HEIGHT - THICKNESS")),
        Board(t("Suelo", "Bottom"), S("QTY_QUANTITY"), S("WIDTH - 2 * THICKNESS"), S("DEPTH - 20"), S("D"),
              S("THICKNESS"), S("0"), PlinthHeight),
        Board(t("Zócalo", "Plinth"), S("QTY_QUANTITY"), S("WIDTH - 2 * THICKNESS"), PlinthHeight, S("F"),
              S("THICKNESS"), S("40"), S("0")),
        [&] {
            TMember back = Board(t("Trasera", "Back"), S("QTY_QUANTITY"), S("WIDTH - 2"), S("HEIGHT - 2"),
                                 S("F"), S("1"), S("DEPTH - 3"), S("1"));
            back.Component = S("\"FON\" + BOARD_COLOR");
            back.Z = S("3");
            back.ProgramId.clear();
            return back;
        }(),
        Edge(t("Canto frontal", "Front edge"), S("2 * HEIGHT + 2 * WIDTH")),
    };
}

struct TProductRows {
    QString Code;
    QList<TMember> Members;
    // The default property values, by property type.
    QList<std::pair<QString, QString>> Properties;
};

QList<TProductRows> Configurations(bool ASpanish) {
    const auto t = [ASpanish](const char* AEs, const char* AEn) { return S(ASpanish ? AEs : AEn); };
    QList<TProductRows> products;

    // Two-door cabinet: shelves from the height, hinges by the door height, doors left
    // out of drawing 2 to show the inside.
    TProductRows cabinet{S("ARM2P"), Carcase(ASpanish), {}};
    {
        TMember shelves = Board(t("Baldas", "Shelves"), S("QTY_QUANTITY * (TRUNC(HEIGHT / 400) + 1)"),
                                S("WIDTH - 2 * THICKNESS - 2"), S("DEPTH - 30"), S("D"), S("THICKNESS + 1"),
                                S("0"), S("HEIGHT / 2"));
        shelves.Explanation =
            t("\"Una balda por cada 40 cm de alto\"", "\"One shelf for every 40 cm of height\"");
        TMember doors = Board(t("Puertas", "Doors"), S("QTY_QUANTITY * DOORS"), S("(WIDTH - 4) / DOORS - 2"),
                              S("HEIGHT - 4 - ") + PlinthHeight, S("F"), S("2"), S("0 - THICKNESS"),
                              PlinthHeight + S(" + 2"));
        doors.HiddenInDrawing2 = true;
        cabinet.Members << shelves << doors
                        << Fitting(t("Bisagras", "Hinges"), S("BIS110"),
                                   S("QTY_QUANTITY * DOORS * IFTE(HEIGHT > 1500, 3, 2)"), S("45"), S("35"),
                                   S("12"))
                        << Fitting(t("Soportes de balda", "Shelf supports"), S("SOP5"),
                                   S("QTY_QUANTITY * 4 * (TRUNC(HEIGHT / 400) + 1)"), S("16"), S("5"), S("8"))
                        << Fitting(t("Pies niveladores", "Levelling feet"), S("PATNIV"), S("CANTIDAD * 4"),
                                   S("30"), S("30"), S("25"))
                        << Fitting(t("Tornillería", "Screws"), S("TOR440"), S("QTY_QUANTITY * 24"), S("40"),
                                   S("4"), S("4"));
        TMember handle = Fitting(t("Tiradores", "Handles"), S("TIR128"), S("QTY_QUANTITY * DOORS"), S("160"),
                                 S("12"), S("30"));
        handle.Layout = S("F");
        handle.Orientation = S("H");
        handle.PosX = S("WIDTH / 2 - 200");
        handle.PosY = S("0 - THICKNESS - 30");
        handle.PosZ = S("HEIGHT / 2");
        handle.Color = S("\"NEG\"");
        cabinet.Members << handle
                        << Labour(t("Mecanizado", "Machining"), S("MOTALLER"),
                                  S("0.5 + WIDTH * HEIGHT / 2000000"),
                                  t("\"Corte, canteado y taladros\"", "\"Cutting, edging and drilling\""))
                        << Labour(t("Montaje", "Assembly"), S("MOMONTAJE"), S("0.75 + 0.25 * DOORS"),
                                  t("\"Montaje y ajuste de puertas: \" + STR(DOORS)",
                                    "\"Assembly and door fitting: \" + STR(DOORS)"))
                        << Packing(t("Embalaje", "Packing"), S("WIDTH"), S("DEPTH"), S("HEIGHT"));
        cabinet.Properties = {{S("WIDTH"), S("800")},    {S("HEIGHT"), S("900")},      {S("DEPTH"), S("450")},
                              {S("THICKNESS"), S("19")}, {S("BOARD_COLOR"), S("BLA")}, {S("DOORS"), S("2")},
                              {S("PLINTH"), S("Y")}};
    }
    products << cabinet;

    // Dining table: top, aprons, four legs (counted through a synonym), top edge.
    TProductRows table{S("MESA"), {}, {}};
    {
        table.Members << Board(t("Tablero de mesa", "Table top"), S("QTY_QUANTITY"), S("WIDTH"), S("DEPTH"),
                               S("D"), S("0"), S("0"), S("HEIGHT - THICKNESS"))
                      << Board(t("Faldón largo", "Long apron"), S("QTY_QUANTITY * 2"), S("WIDTH - 120"),
                               S("100"), S("F"), S("60"), S("50"), S("HEIGHT - THICKNESS - 100"))
                      << Board(t("Faldón corto", "Short apron"), S("QTY_QUANTITY * 2"), S("DEPTH - 120"),
                               S("100"), S("L"), S("50"), S("60"), S("HEIGHT - THICKNESS - 100"));
        // One leg in each corner, under the top.
        const struct {
            TText Piece;
            const char* X;
            const char* Y;
        } corners[] = {{{"Pata delantera izquierda", "Front left leg"}, "0", "0"},
                       {{"Pata delantera derecha", "Front right leg"}, "WIDTH - 60", "0"},
                       {{"Pata trasera izquierda", "Back left leg"}, "0", "DEPTH - 60"},
                       {{"Pata trasera derecha", "Back right leg"}, "WIDTH - 60", "DEPTH - 60"}};
        for (const auto& corner : corners) {
            TMember leg = Fitting(corner.Piece.In(ASpanish), S("PAT710"), S("CANTIDAD"), S("60"), S("60"),
                                  S("HEIGHT - THICKNESS"));
            leg.Layout = S("D");
            leg.Orientation = S("H");
            leg.PosX = S(corner.X);
            leg.PosY = S(corner.Y);
            leg.PosZ = S("0");
            leg.Color = S("\"NEG\"");
            leg.Explanation = t("\"Pata de \" + STR(HEIGHT - THICKNESS) + \" mm\"",
                                "\"Leg of \" + STR(HEIGHT - THICKNESS) + \" mm\"");
            table.Members << leg;
        }
        table.Members << Edge(t("Canto del tablero", "Top edge"), S("2 * WIDTH + 2 * DEPTH"))
                      << Fitting(t("Espigas", "Dowels"), S("ESP8"), S("QTY_QUANTITY * 16"), S("35"), S("8"),
                                 S("8"))
                      << Fitting(t("Tornillería", "Screws"), S("TOR440"), S("QTY_QUANTITY * 16"), S("40"),
                                 S("4"), S("4"))
                      << Labour(t("Mecanizado", "Machining"), S("MOTALLER"),
                                S("0.75 + WIDTH * DEPTH / 4000000"),
                                t("\"Corte y canteado del tablero\"", "\"Cutting and edging of the top\""))
                      << Labour(t("Montaje", "Assembly"), S("MOMONTAJE"), S("0.5"),
                                t("\"Montaje de patas y faldones\"", "\"Fitting legs and aprons\""))
                      << Packing(t("Embalaje", "Packing"), S("WIDTH"), S("DEPTH"), S("HEIGHT"));
        table.Properties = {{S("WIDTH"), S("1200")},
                            {S("DEPTH"), S("800")},
                            {S("HEIGHT"), S("750")},
                            {S("THICKNESS"), S("19")},
                            {S("BOARD_COLOR"), S("ROB")}};
    }
    products << table;

    // Wall shelf: two sides, top and bottom, the number of shelves chosen.
    TProductRows wall{S("ESTPARED"), {}, {}};
    {
        TMember shelves =
            Board(t("Baldas", "Shelves"), S("QTY_QUANTITY * SHELVES"), S("WIDTH - 2 * THICKNESS"), S("DEPTH"),
                  S("D"), S("THICKNESS"), S("0"), S("HEIGHT / (SHELVES + 1)"));
        shelves.Explanation = t("\"Baldas: \" + STR(SHELVES)", "\"Shelves: \" + STR(SHELVES)");
        wall.Members << Board(t("Costado izquierdo", "Left side"), S("QTY_QUANTITY"), S("DEPTH"), S("HEIGHT"),
                              S("L"), S("0"), S("0"), S("0"))
                     << Board(t("Costado derecho", "Right side"), S("QTY_QUANTITY"), S("DEPTH"), S("HEIGHT"),
                              S("L"), S("WIDTH - THICKNESS"), S("0"), S("0"))
                     << Board(t("Techo", "Top"), S("QTY_QUANTITY"), S("WIDTH - 2 * THICKNESS"), S("DEPTH"),
                              S("D"), S("THICKNESS"), S("0"), S("HEIGHT - THICKNESS"))
                     << Board(t("Suelo", "Bottom"), S("QTY_QUANTITY"), S("WIDTH - 2 * THICKNESS"), S("DEPTH"),
                              S("D"), S("THICKNESS"), S("0"), S("0"))
                     << shelves
                     << Edge(t("Canto frontal", "Front edge"), S("2 * HEIGHT + (SHELVES + 2) * WIDTH"))
                     << Fitting(t("Espigas", "Dowels"), S("ESP8"), S("QTY_QUANTITY * 4 * (SHELVES + 2)"),
                                S("35"), S("8"), S("8"))
                     << Fitting(t("Tornillos de colgar", "Hanging screws"), S("TOR440"),
                                S("QTY_QUANTITY * 4"), S("40"), S("4"), S("4"))
                     << Labour(t("Mecanizado y montaje", "Machining and assembly"), S("MOTALLER"),
                               S("0.5 + 0.1 * SHELVES"),
                               t("\"Corte, canteado y encolado\"", "\"Cutting, edging and gluing\""))
                     << Packing(t("Embalaje", "Packing"), S("WIDTH"), S("DEPTH"), S("HEIGHT"));
        wall.Properties = {{S("WIDTH"), S("900")},    {S("HEIGHT"), S("600")},      {S("DEPTH"), S("250")},
                           {S("THICKNESS"), S("16")}, {S("BOARD_COLOR"), S("NOG")}, {S("SHELVES"), S("2")}};
    }
    products << wall;

    // Bookcase: the shelf count follows the height and is kept from 1 to 4 by the
    // initial script of the shelves.
    TProductRows bookcase{S("LIBRERIA"), Carcase(ASpanish), {}};
    {
        const QString count = S("IFTE(TRUNC(HEIGHT / 350) - 1 > 4, 4, IFTE(TRUNC(HEIGHT / 350) - 1 < 1, 1, "
                                "TRUNC(HEIGHT / 350) - 1))");
        TMember shelves = Board(t("Baldas", "Shelves"), S("QTY_QUANTITY * (TRUNC(HEIGHT / 350) - 1)"),
                                S("WIDTH - 2 * THICKNESS - 2"), S("DEPTH - 20"), S("D"), S("THICKNESS + 1"),
                                S("0"), S("HEIGHT / 2"));
        shelves.Initial = {S("{ one shelf every 35 cm, from 1 to 4 shelves }"),
                           S("var Count: Integer;"),
                           S("begin"),
                           S("  Count := Trunc(PARENT_HEIGHT / 350) - 1;"),
                           S("  if Count > 4 then Count := 4;"),
                           S("  if Count < 1 then Count := 1;"),
                           S("  QTY_QUANTITY := PARENT_QTY_QUANTITY * Count;"),
                           S("end.")};
        shelves.Explanation = t("\"Baldas según el alto, de 1 a 4\"", "\"Shelves by the height, 1 to 4\"");
        bookcase.Members << shelves
                         << Fitting(t("Soportes de balda", "Shelf supports"), S("SOP5"),
                                    S("QTY_QUANTITY * 4 * ") + count, S("16"), S("5"), S("8"))
                         << Fitting(t("Tornillería", "Screws"), S("TOR440"), S("QTY_QUANTITY * 16"), S("40"),
                                    S("4"), S("4"))
                         << Labour(t("Mecanizado", "Machining"), S("MOTALLER"), S("0.5 + HEIGHT / 2000"),
                                   t("\"Corte, canteado y taladros\"", "\"Cutting, edging and drilling\""))
                         << Labour(t("Montaje", "Assembly"), S("MOMONTAJE"), S("0.5"),
                                   t("\"Montaje del cuerpo\"", "\"Carcase assembly\""))
                         << Packing(t("Embalaje", "Packing"), S("WIDTH"), S("DEPTH"), S("HEIGHT"));
        bookcase.Properties = {{S("WIDTH"), S("800")},       {S("HEIGHT"), S("1800")},
                               {S("DEPTH"), S("300")},       {S("THICKNESS"), S("19")},
                               {S("BOARD_COLOR"), S("ROB")}, {S("PLINTH"), S("Y")}};
    }
    products << bookcase;

    // Chest of drawers: the carcase and three drawers, each a configured item of its own.
    TProductRows chest{S("CAJONERA"), Carcase(ASpanish), {}};
    {
        const QString drawerHeight = S("(HEIGHT - 2 * THICKNESS - ") + PlinthHeight + S(") / 3 - 4");
        const TText names[] = {{"Cajón inferior", "Bottom drawer"},
                               {"Cajón central", "Middle drawer"},
                               {"Cajón superior", "Top drawer"}};
        for (int drawer = 0; drawer < 3; ++drawer) {
            TMember member = Part(names[drawer].In(ASpanish), S("CAJON"), S("QTY_QUANTITY"));
            member.X = S("WIDTH - 2 * THICKNESS - 26");
            member.Y = S("DEPTH - 30");
            member.Z = drawerHeight;
            member.Layout = S("D");
            member.Orientation = S("H");
            member.PosX = S("THICKNESS + 13");
            member.PosY = S("0");
            member.PosZ = PlinthHeight +
                          S(" + THICKNESS + 2 + %1 * ((HEIGHT - 2 * THICKNESS - ").arg(drawer) +
                          PlinthHeight + S(") / 3)");
            member.Color = S("BOARD_COLOR");
            // The drawer's price is its members' sum.
            member.Price = S("SUM_PRICES");
            member.Cost = S("SUM_COSTS");
            chest.Members << member;
        }
        chest.Members << Labour(t("Mecanizado", "Machining"), S("MOTALLER"),
                                S("1 + WIDTH * HEIGHT / 2000000"),
                                t("\"Corte, canteado y taladros\"", "\"Cutting, edging and drilling\""))
                      << Labour(t("Montaje", "Assembly"), S("MOMONTAJE"), S("1.5"),
                                t("\"Montaje del cuerpo y de tres cajones\"",
                                  "\"Carcase and three drawers assembly\""))
                      << Packing(t("Embalaje", "Packing"), S("WIDTH"), S("DEPTH"), S("HEIGHT"));
        chest.Properties = {{S("WIDTH"), S("600")},    {S("HEIGHT"), S("800")},      {S("DEPTH"), S("450")},
                            {S("THICKNESS"), S("19")}, {S("BOARD_COLOR"), S("GRI")}, {S("PLINTH"), S("Y")}};
    }
    products << chest;

    // The drawer, under its chest or on its own: its measures are its precursor's.
    TProductRows drawer{S("CAJON"), {}, {}};
    {
        TMember front = Board(t("Frente", "Front"), S("QTY_QUANTITY"), S("DIM_X + 22"), S("DIM_Z"), S("F"),
                              S("0 - 11"), S("0 - THICKNESS"), S("0"));
        TMember sides = Board(t("Laterales", "Sides"), S("QTY_QUANTITY * 2"), S("DIM_Y"), S("DIM_Z - 20"),
                              S("L"), S("0"), S("0"), S("10"));
        sides.Component = S("\"TAB16\" + BOARD_COLOR");
        sides.Z = S("16");
        TMember back = Board(t("Trasera del cajón", "Drawer back"), S("QTY_QUANTITY"), S("DIM_X - 32"),
                             S("DIM_Z - 30"), S("F"), S("16"), S("DIM_Y - 16"), S("10"));
        back.Component = S("\"TAB16\" + BOARD_COLOR");
        back.Z = S("16");
        TMember bottom = Board(t("Fondo del cajón", "Drawer bottom"), S("QTY_QUANTITY"), S("DIM_X - 20"),
                               S("DIM_Y - 10"), S("D"), S("10"), S("0"), S("6"));
        bottom.Component = S("\"FON\" + BOARD_COLOR");
        bottom.Z = S("3");
        bottom.ProgramId.clear();
        TMember handle =
            Fitting(t("Tirador", "Handle"), S("TIR128"), S("QTY_QUANTITY"), S("160"), S("12"), S("30"));
        handle.Layout = S("F");
        handle.Orientation = S("H");
        handle.PosX = S("DIM_X / 2 - 80");
        handle.PosY = S("0 - THICKNESS - 30");
        handle.PosZ = S("DIM_Z / 2 - 15");
        handle.Color = S("\"NEG\"");
        drawer.Members << front << sides << back << bottom
                       << Fitting(t("Guías", "Runners"), S("GUI400"), S("QTY_QUANTITY"), S("DIM_Y"), S("13"),
                                  S("45"))
                       << handle
                       << Edge(t("Canto del frente", "Front edge"), S("2 * (DIM_X + 22) + 2 * DIM_Z"))
                       << Fitting(t("Tornillería", "Screws"), S("TOR316"), S("QTY_QUANTITY * 12"), S("16"),
                                  S("3.5"), S("3.5"));
        drawer.Properties = {{S("THICKNESS"), S("16")}, {S("BOARD_COLOR"), S("BLA")}};
    }
    products << drawer;
    return products;
}

// --- Per-item texts and pictures ------------------------------------------------------

QString ExpandedText(const QString& ACode, bool ASpanish) {
    struct TDescription {
        const char* Code;
        TText Text;
    };
    const TDescription texts[] = {
        {"ARM2P",
         {"Armario de dos puertas en tablero melamina, con baldas según el alto y zócalo opcional.",
          "Two-door cabinet in melamine board, with shelves by its height and an optional plinth."}},
        {"MESA",
         {"Mesa de comedor con tablero de 19 mm, faldones y patas metálicas.",
          "Dining table with a 19 mm top, aprons and steel legs."}},
        {"ESTPARED",
         {"Estante de pared con el número de baldas que elija el cliente.",
          "Wall shelf with as many shelves as the customer chooses."}},
        {"LIBRERIA",
         {"Librería de pie con una balda cada 35 cm de alto, de una a cuatro.",
          "Standing bookcase with a shelf every 35 cm of height, one to four."}},
        {"CAJONERA",
         {"Cajonera de tres cajones con guías de extracción y tiradores de barra.",
          "Chest of three drawers on pull-out runners with bar handles."}},
        {"CAJON",
         {"Cajón de frente aplicado, laterales de 16 mm y fondo de fibra.",
          "Drawer with an overlay front, 16 mm sides and a fibre bottom."}},
    };
    for (const TDescription& text : texts)
        if (ACode == QLatin1String(text.Code)) return Lines({text.Text.In(ASpanish)});
    return QString();
}

QString TechnicalText(const QString& ACode, bool ASpanish) {
    if (ACode.startsWith(QLatin1String("TAB")))
        return Lines({S(ASpanish ? "Tablero de partículas revestido de melamina por las dos caras."
                                 : "Particle board faced with melamine on both sides."),
                      S(ASpanish ? "Formato 2800 x 2070 mm." : "Sheet of 2800 x 2070 mm.")});
    if (ACode == QLatin1String("TIR128"))
        return Lines({S(ASpanish ? "Tirador de barra de acero negro, entre ejes 128 mm."
                                 : "Black steel bar handle, 128 mm between centres.")});
    if (ACode == QLatin1String("PAT710"))
        return Lines(
            {S(ASpanish ? "Pata de tubo de acero de 60 x 60 mm lacada en negro, con placa de fijación."
                        : "Black lacquered steel tube leg of 60 x 60 mm, with its fixing plate.")});
    if (ACode == QLatin1String("BIS110"))
        return Lines({S(ASpanish ? "Bisagra de cazoleta de 35 mm con cierre suave, apertura de 110°."
                                 : "35 mm concealed hinge with soft close, 110° opening.")});
    return QString();
}

// The bar handle drawn from our module library.
QString HandleScript() {
    return Lines({S("use <CorvelanLibrary.scad>;"), QString(),
                  S("/* Bar handle: two posts and the bar, DIM_X long, DIM_Z deep */"),
                  S("module ModTIR128() {"), S("    CorvelanBox(DIM_X, DIM_Y, 6);"),
                  S("    translate([14, 0, 0]) CorvelanBox(8, DIM_Y, DIM_Z);"),
                  S("    translate([DIM_X - 22, 0, 0]) CorvelanBox(8, DIM_Y, DIM_Z);"), S("}")});
}

// The steel table leg: a square tube under its fixing plate.
QString LegScript() {
    return Lines({S("use <CorvelanLibrary.scad>;"), QString(),
                  S("/* Table leg: a square tube DIM_Z high, its plate under the top */"),
                  S("module ModPAT710() {"),
                  S("    translate([4, 4, 0]) CorvelanBox(DIM_X - 8, DIM_Y - 8, DIM_Z - 4);"),
                  S("    translate([0, 0, DIM_Z - 4]) CorvelanBox(DIM_X, DIM_Y, 4);"), S("}")});
}

// A front view of the product: its boards in the board colour on a light ground.
QImage ProductPicture(const QString& ACode) {
    QImage image = Canvas(200, 160, QColor(0xFA, 0xFA, 0xF7));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
    const QColor wood(0xC0, 0x90, 0x60);
    const QColor white(0xF0, 0xF0, 0xEA);
    const QColor grey(0x9A, 0x9A, 0x98);
    if (ACode == QLatin1String("ARM2P")) {
        painter.setBrush(white);
        painter.drawRect(50, 20, 100, 120);
        painter.drawLine(100, 20, 100, 132);
        painter.drawRect(50, 132, 100, 8);
        painter.drawLine(94, 70, 94, 86);
        painter.drawLine(106, 70, 106, 86);
    } else if (ACode == QLatin1String("MESA")) {
        painter.setBrush(wood);
        painter.drawRect(20, 50, 160, 10);
        painter.setBrush(QColor(0x20, 0x20, 0x20));
        painter.drawRect(30, 60, 8, 80);
        painter.drawRect(162, 60, 8, 80);
    } else if (ACode == QLatin1String("ESTPARED")) {
        painter.setBrush(QColor(0x6B, 0x44, 0x28));
        painter.drawRect(30, 40, 140, 80);
        painter.setBrush(QColor(0xFA, 0xFA, 0xF7));
        painter.drawRect(38, 48, 124, 28);
        painter.drawRect(38, 84, 124, 28);
    } else if (ACode == QLatin1String("LIBRERIA")) {
        painter.setBrush(wood);
        painter.drawRect(60, 10, 80, 140);
        for (int shelf = 1; shelf < 5; ++shelf)
            painter.drawLine(64, 10 + shelf * 27, 136, 10 + shelf * 27);
    } else {
        painter.setBrush(ACode == QLatin1String("CAJON") ? white : grey);
        const int drawers = ACode == QLatin1String("CAJON") ? 1 : 3;
        const int top = ACode == QLatin1String("CAJON") ? 60 : 20;
        for (int drawer = 0; drawer < drawers; ++drawer) {
            painter.drawRect(50, top + drawer * 40, 100, 38);
            painter.drawLine(88, top + drawer * 40 + 19, 112, top + drawer * 40 + 19);
        }
    }
    return image;
}

void Insert(TDBController& ADB, const QString& ATable, const Row& AValues) {
    InsertRow(ADB, ATable, AValues);
}

QVariant TextOrNull(const QString& AText) {
    return AText.isEmpty() ? QVariant() : QVariant(AText);
}

QString Flag(bool AValue) {
    return AValue ? QStringLiteral("Y") : QStringLiteral("N");
}

void FillCatalogueTables(TDBController& ADB, bool ASpanish) {
    for (const TPropertyType& type : PropertyTypes)
        Insert(ADB, S("PROPERTY_TYPES"),
               {{S("CD_PROPERTY_TYPE"), S(type.Code)},
                {S("DS_PROPERTY_TYPE"), type.Name.In(ASpanish)},
                {S("DATA_TYPE"), S(type.DataType)},
                {S("ALLOW_NULL"), S("N")},
                {S("MAX_LENGTH"), type.MaxLength},
                {S("WITH_SIGN"), S("N")},
                {S("VALUE_RANGE"), TextOrNull(S(type.Range))},
                {S("VALUE_MIN"), type.HasLimits ? QVariant(type.Min) : QVariant()},
                {S("VALUE_MAX"), type.HasLimits ? QVariant(type.Max) : QVariant()},
                {S("DECIMAL_POSITIONS"), qstrcmp(type.DataType, "N") == 0 ? QVariant(0) : QVariant()},
                {S("DEFAULT_VALUE"), S(type.Default)}});
    for (const TGroup& group : Groups) {
        Insert(ADB, S("PROPERTY_GROUPS"),
               {{S("CD_PROPERTY_GROUP"), S(group.Code)}, {S("DS_PROPERTY_GROUP"), group.Name.In(ASpanish)}});
        for (int i = 0; i < group.Types.size(); ++i)
            Insert(ADB, S("PROPERTIES"),
                   {{S("CD_PROPERTY_GROUP"), S(group.Code)},
                    {S("NM_PROPERTY"), i + 1},
                    {S("CD_PROPERTY_TYPE"), group.Types[i]}});
    }
    for (const TCatalogue& catalogue : Catalogues)
        Insert(ADB, S("CATALOGUES"),
               {{S("CD_CATALOGUE"), S(catalogue.Code)},
                {S("DS_CATALOGUE"), catalogue.Name.In(ASpanish)},
                {S("SYNONYM_TWO"), QVariant()}});
    for (const TFamily& family : Families)
        Insert(ADB, S("FAMILIES"),
               {{S("CD_FAMILY"), S(family.Code)},
                {S("DS_FAMILY"), family.Name.In(ASpanish)},
                {S("CD_FAMILY_PARENT"), TextOrNull(S(family.Parent))},
                {S("CD_PROPERTY_GROUP"), TextOrNull(S(family.Group))}});
    const QStringList schemas = SchemaCodes(ASpanish);
    const TText schemaNames[] = {{"Precio de Compra", "Price of Purchase"},
                                 {"Precio de Venta", "Price of Sales"}};
    for (int i = 0; i < 2; ++i)
        Insert(ADB, S("PRICE_SCHEMA"),
               {{S("CD_SCHEMA"), schemas[i]},
                {S("DS_SCHEMA"), schemaNames[i].In(ASpanish)},
                {S("ACTIVE"), S("Y")},
                {S("IS_DEFAULT"), S("Y")},
                {S("APPLY_TO"), i == 0 ? S("P") : S("S")},
                {S("PRICE_TYPE"), S("N")},
                {S("CD_TAX"), QVariant()},
                {S("PRI_POINT_VALUE"), QVariant()}});
    for (const TPackage& package : Packages)
        Insert(ADB, S("PACKAGE_TYPES"),
               {{S("CD_PACKAGE_TYPE"), S(package.Code)},
                {S("DS_PACKAGE_TYPE"), package.Name.In(ASpanish)},
                {S("DEC_UNITS_PACKAGE"), S(package.Units)},
                {S("DEC_EMPTY_WEIGHT"), S(package.Weight)},
                {S("DEC_VOLUME"), S(package.Volume)},
                {S("NOTES"), package.Notes.In(ASpanish)}});
    for (const TUnit& unit : Units)
        Insert(ADB, S("MEASURE_UNITS"),
               {{S("CD_MEASURE_UNIT"), S(unit.Code)}, {S("DS_MEASURE_UNIT"), unit.Name.In(ASpanish)}});
    int index = 0;
    for (const TStation& station : Stations)
        Insert(ADB, S("MNF_STATIONS"),
               {{S("CD_MNF_STATION"), S(station.Code)},
                {S("DS_MNF_STATION"), station.Name.In(ASpanish)},
                {S("ACTIVE"), S("Y")},
                {S("IMG_PHOTO"), StoredPng(StationPicture(index++, station.Tone))}});
    for (const TWarning& warning : Warnings)
        Insert(ADB, S("WARNINGS"),
               {{S("CD_WARNING"), S(warning.Code)},
                {S("DS_WARNING"), warning.Text.In(ASpanish)},
                {S("COLOR_PATTERN"), warning.Pattern}});
    for (const TItemType& type : ItemTypes)
        Insert(ADB, S("ITEM_TYPES"),
               {{S("CD_ITEM_TYPE"), S(type.Code)},
                {S("DS_ITEM_TYPE"), type.Name.In(ASpanish)},
                {S("CD_MEASURE_UNIT"), TextOrNull(S(type.Unit))},
                {S("CD_MNF_STATION"), TextOrNull(S(type.Station))},
                {S("CD_PACKAGE_TYPE"), TextOrNull(S(type.Package))},
                {S("CD_WARNING"), TextOrNull(S(type.Warning))},
                {S("COLOR_REQUIRED"), Flag(type.ColorRequired)},
                {S("COLOR_IN_CODE"), S("N")},
                {S("AUXILIARY_PART"), S("N")},
                {S("CSG_OBJECT"), S(type.Csg)},
                {S("USE_MEASURES"), Flag(type.Measures)},
                {S("USE_SERIAL_NUMBERS"), S("N")},
                {S("USE_LOTS"), S("N")},
                {S("UPDATE_STOCK"), Flag(type.Stock)},
                {S("HAS_CADUCITY"), S("N")},
                {S("IS_DIVISIBLE"), Flag(type.Divisible)},
                {S("IS_LABOUR"), Flag(type.Labour)},
                {S("NOT_PAYABLE"), S("N")}});
    for (const TColor& color : Colors)
        Insert(ADB, S("COLORS"),
               {{S("CD_COLOR"), S(color.Code)},
                {S("DS_COLOR"), color.Name.In(ASpanish)},
                {S("HAS_ORIENTATION"), Flag(color.Grain)},
                {S("ALPHA_COLOR"), AlphaColor(color.Argb)},
                {S("FILE_NAME"), S(color.Code) + S(".PNG")},
                {S("IMG_PHOTO"), StoredPng(ColorPicture(color))}});
    for (const TSynonym& synonym : Synonyms)
        Insert(ADB, S("SYNONYMS"),
               {{S("FIELD_NAME"), S(synonym.Field)},
                {S("SYNONYM_NAME"), S(synonym.Name)},
                {S("SYNONYM_TWO"), S(synonym.Two)}});
}

void FillItems(TDBController& ADB, bool ASpanish) {
    const QStringList schemas = SchemaCodes(ASpanish);
    const QStringList products = Products();
    for (const TItem& item : Items(ASpanish)) {
        Row row{{S("CD_ITEM"), item.Code},
                {S("CD_CATALOGUE"), item.Catalogue},
                {S("CD_FAMILY"), item.Family},
                {S("DS_ITEM"), item.Name},
                {S("CD_TAX"), S("1")},
                {S("CD_ITEM_TYPE"), item.Type},
                {S("DIM_X"), TextOrNull(item.DimX)},
                {S("DIM_Y"), TextOrNull(item.DimY)},
                {S("DIM_Z"), TextOrNull(item.DimZ)},
                {S("CD_COLOR"), TextOrNull(item.Color)},
                {S("QTY_MINIM"), QVariant()},
                {S("QTY_ORDER_POINT"), QVariant()},
                {S("FORMULA_CALC_PRICE"), QVariant()},
                {S("FORMULA_CALC_COST"), QVariant()},
                {S("ACTIVE"), S("Y")}};
        if (const QString text = ExpandedText(item.Code, ASpanish); !text.isEmpty())
            row.insert(S("DS_EXPANDED"), text);
        if (const QString text = TechnicalText(item.Code, ASpanish); !text.isEmpty())
            row.insert(S("DS_TECHNICAL"), text);
        if (item.Code == QLatin1String("TIR128")) row.insert(S("SCRIPT_DRAWING"), HandleScript());
        if (item.Code == QLatin1String("PAT710")) row.insert(S("SCRIPT_DRAWING"), LegScript());
        if (products.contains(item.Code)) row.insert(S("IMG_DRAW_1"), StoredPng(ProductPicture(item.Code)));
        Insert(ADB, S("ITEMS"), row);
        Insert(ADB, S("PRICE_LIST"),
               {{S("CD_SCHEMA"), schemas[0]}, {S("CD_ITEM"), item.Code}, {S("PRICE"), item.Cost}});
        Insert(ADB, S("PRICE_LIST"),
               {{S("CD_SCHEMA"), schemas[1]}, {S("CD_ITEM"), item.Code}, {S("PRICE"), item.Price}});
    }
}

void FillConfigurations(TDBController& ADB, bool ASpanish) {
    for (const TProductRows& product : Configurations(ASpanish)) {
        int number = 0;
        for (const TMember& member : product.Members) {
            Row row{{S("CD_PARENT"), product.Code},
                    {S("NM_COMPONENT"), number++},
                    {S("PACKAGE"), member.Package > 0 ? QVariant(member.Package) : QVariant()},
                    {S("MNF_PATH"), QVariant()},
                    {S("CD_MNF_STATION"), QVariant()},
                    {S("DS_PIECE"), member.Piece},
                    {S("FORMULA_CD_COMPONENT"), member.Component},
                    {S("FORMULA_QTY_QUANTITY"), member.Quantity},
                    {S("FORMULA_DIM_X"), TextOrNull(member.X)},
                    {S("FORMULA_DIM_Y"), TextOrNull(member.Y)},
                    {S("FORMULA_DIM_Z"), TextOrNull(member.Z)},
                    {S("ORIENTATION"), TextOrNull(member.Orientation)},
                    {S("LAYOUT"), TextOrNull(member.Layout)},
                    {S("FORMULA_POS_X_1"), TextOrNull(member.PosX)},
                    {S("FORMULA_POS_Y_1"), TextOrNull(member.PosY)},
                    {S("FORMULA_POS_Z_1"), TextOrNull(member.PosZ)},
                    {S("FORMULA_ROT_X_1"), member.Layout.isEmpty() ? QVariant() : QVariant(S("0"))},
                    {S("FORMULA_ROT_Y_1"), member.Layout.isEmpty() ? QVariant() : QVariant(S("0"))},
                    {S("FORMULA_ROT_Z_1"), member.Layout.isEmpty() ? QVariant() : QVariant(S("0"))},
                    {S("USE_OPAC_1"), S("N")},
                    {S("OPACITY_1"), QVariant()},
                    {S("HIDE_1"), S("N")},
                    {S("USE_DRAWING_2"), Flag(member.HiddenInDrawing2)},
                    {S("USE_OPAC_2"), S("N")},
                    {S("OPACITY_2"), QVariant()},
                    {S("HIDE_2"), Flag(member.HiddenInDrawing2)},
                    {S("USE_DRAWING_3"), S("N")},
                    {S("USE_OPAC_3"), S("N")},
                    {S("OPACITY_3"), QVariant()},
                    {S("HIDE_3"), S("N")},
                    {S("FORMULA_CD_COLOR"), TextOrNull(member.Color)},
                    {S("FORMULA_PROGRAM_ID"), TextOrNull(member.ProgramId)},
                    {S("FORMULA_PRICE"), TextOrNull(member.Price)},
                    {S("FORMULA_COST"), TextOrNull(member.Cost)},
                    {S("FORMULA_EXPLANATION"), TextOrNull(member.Explanation)}};
            if (member.HiddenInDrawing2)
                for (const char* axis : {"POS_X_2", "POS_Y_2", "POS_Z_2"})
                    row.insert(S("FORMULA_") + S(axis), S("0"));
            if (!member.Initial.isEmpty()) row.insert(S("SCRIPT_INITIAL"), Lines(member.Initial));
            if (!member.Final.isEmpty()) row.insert(S("SCRIPT_FINAL"), Lines(member.Final));
            Insert(ADB, S("CONFIGURATIONS"), row);
        }
        for (const auto& [type, value] : product.Properties)
            Insert(
                ADB, S("ITEM_PROPERTIES"),
                {{S("CD_ITEM"), product.Code}, {S("CD_PROPERTY_TYPE"), type}, {S("PROPERTY_VALUE"), value}});
    }
}

void CopyFolder(const QString& AFrom, const QString& ATo) {
    QDir().mkpath(ATo);
    const QDir from(AFrom);
    for (const QString& name : from.entryList(QDir::Files, QDir::Name)) {
        QFile::remove(QDir(ATo).filePath(name));
        if (!QFile::copy(from.filePath(name), QDir(ATo).filePath(name)))
            throw Exception(QStringLiteral("\"%1\" cannot be copied.").arg(from.filePath(name)));
    }
}

} // namespace

QString FolderName(bool ASpanish) {
    return BasicDataFolderName(ASpanish ? TLanguageLocation::es_ES : TLanguageLocation::en_GB);
}

QStringList SchemaCodes(bool ASpanish) {
    return ASpanish ? QStringList{S("Compra"), S("Venta")} : QStringList{S("Purchase"), S("Sale")};
}

QStringList Products() {
    return {S("ARM2P"), S("MESA"), S("ESTPARED"), S("LIBRERIA"), S("CAJONERA"), S("CAJON")};
}

void Fill(TDBController& ADB, bool ASpanish) {
    ADB.StartTransaction();
    try {
        FillCatalogueTables(ADB, ASpanish);
        FillItems(ADB, ASpanish);
        FillConfigurations(ADB, ASpanish);
    } catch (...) {
        ADB.Rollback();
        throw;
    }
    ADB.Commit();
}

void CopyColorPictures(const QString& AFolder) {
    CopyFolder(QDir(AFolder).filePath(QStringLiteral("COLOR_IMAGES")),
               QDir(AFolder).filePath(QStringLiteral("COLORS")));
}

void Write(TDBController& ADB, const QString& AFolder) {
    QDir folder(AFolder);
    if (folder.exists() && !folder.removeRecursively())
        throw Exception(QStringLiteral("The folder \"%1\" cannot be emptied.").arg(AFolder));
    TExportDataModel(ADB, TDisplayFormats(), true).ExportAll(AFolder);
    CopyColorPictures(AFolder);
}

} // namespace ShippedCatalogue
