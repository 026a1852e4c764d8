#include "ORMColor.h"

#include "Corvelan.Exceptions.h"
#include "DB_SchemaTables.h"

#include <QRegularExpression>

namespace {

// The value of two hexadecimal digits; -1 for any other text.
int PairValue(const QString& APair) {
    static const QRegularExpression digits(QStringLiteral("^[0-9A-Fa-f]{2}$"));
    return digits.match(APair).hasMatch() ? APair.toInt(nullptr, 16) : -1;
}

} // namespace

TColorOrm::TColorOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

const TRecordColumns& TColorOrm::Columns() {
    static const TRecordColumns columns = TTableRecord(EnterpriseTable(QStringLiteral("COLORS"))).Columns();
    return columns;
}

void TColorOrm::Initialize() {
    static const QList<TOrmColumn> declared = OrmColumns(Columns());
    DeclareColumns(declared);
    FCD_COLOR = &Field(QStringLiteral("CD_COLOR"));
    FDS_COLOR = &Field(QStringLiteral("DS_COLOR"));
    FHAS_ORIENTATION = &Field(QStringLiteral("HAS_ORIENTATION"));
    FALPHA_COLOR = &Field(QStringLiteral("ALPHA_COLOR"));
    FFILE_NAME = &Field(QStringLiteral("FILE_NAME"));
    FIMG_PHOTO = &Field(QStringLiteral("IMG_PHOTO"));
}

TColorOrmHelper::TColorOrmHelper(const TColorOrm& AColor)
    : TColorOrmHelper(AColor.FALPHA_COLOR->AsString(), AColor.FALPHA_COLOR->IsNull()) {}

TColorOrmHelper TColorOrmHelper::OfText(const QString& AText) {
    return TColorOrmHelper(AText, AText.isNull());
}

bool TColorOrmHelper::IsWellFormed() const {
    static const QRegularExpression form(QStringLiteral("^.[0-9A-Fa-f]{8}$"));
    return !FNull && form.match(FText).hasMatch();
}

QString TColorOrmHelper::Hex(int AAt) const {
    return FNull ? QStringLiteral("00") : FText.mid(AAt, 2);
}

int TColorOrmHelper::Value(int AAt) const {
    return qMax(0, PairValue(Hex(AAt)));
}

double TColorOrmHelper::Fraction(int AAt) const {
    const QString pair = Hex(AAt);
    const int value = PairValue(pair);
    if (value < 0) throw Exception(QStringLiteral("'%1' is not a valid hexadecimal value").arg(pair));
    return value / 255.0;
}

// QString::number writes the C locale's digits whatever the process locale is.
QString TColorOrmHelper::Scad(int AAt) const {
    return QString::number(Fraction(AAt), 'f', 5);
}

void TColorOrmHelper::SetAlpha(TColorOrm& AColor, int AValue) {
    const QString alpha = QString::number(qBound(0, AValue, 255), 16).toUpper().rightJustified(2, u'0');
    AColor.FALPHA_COLOR->SetAsString(u'$' + alpha + AColor.FALPHA_COLOR->AsString().mid(RedAt, 6));
}
