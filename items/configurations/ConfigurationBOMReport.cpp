#include "ConfigurationBOMReport.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.ReportEngine.h"
#include "Corvelan.TextFormat.h"
#include "IntlConfigurations.h"

#include <QFile>

namespace {

QByteArray BOMTemplate(TLanguageLocation ALanguage) {
    QFile file(IsSpanishLanguage(ALanguage) ? QStringLiteral(":/reports/BillOfMaterials.es.fr3")
                                            : QStringLiteral(":/reports/BillOfMaterials.en.fr3"));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("The template of the bill of materials is missing: ") +
                        file.fileName());
    return file.readAll();
}

} // namespace

// The resource lives in a static library: it is brought in by name.
static void InitBOMResources() {
    Q_INIT_RESOURCE(BillOfMaterials);
}

TBOMTexts BOMTexts(const TBillOfMaterials& ABOM, const TDisplayFormats& AFormats) {
    using T = TIntlConfigurations;
    TBOMTexts texts;
    texts.Captions = {T::TextQTY_QUANTITY, T::LabelCD_COMPONENT, T::TextBOMPiece, T::LabelDIM_X,
                      T::LabelDIM_Y,       T::LabelDIM_Z,        T::TextBOMPrice, T::TextBOMAmount};
    for (const TBOMLine& line : ABOM.Lines)
        texts.Rows.append(
            {{FormatFixed(AFormats.QuantityFormat, line.Quantity), line.Code, line.Description,
              FormatFixed(AFormats.DimensionsFormat, line.DimX),
              FormatFixed(AFormats.DimensionsFormat, line.DimY),
              FormatFixed(AFormats.DimensionsFormat, line.DimZ),
              FormatFixed(AFormats.PriceFormat, line.Price), FormatFixed(AFormats.ImportFormat, line.Amount)},
             line.InError});
    if (!ABOM.Formulas.IsZero())
        texts.Rows.append({{QString(), QString(), T::TextBOMPriceFormulas, QString(), QString(), QString(),
                            QString(), FormatFixed(AFormats.ImportFormat, ABOM.Formulas)},
                           false});
    texts.Total = FormatFixed(AFormats.ImportFormat, ABOM.Total);
    if (ABOM.Incomplete()) {
        texts.Total = FormatText(T::TextIncomplete, {texts.Total});
        texts.Note = FormatText(T::TextBOMRowsInError, {QString::number(ABOM.RowsInError)});
    }
    return texts;
}

std::unique_ptr<TReportEngine> BillOfMaterialsReport(const TBillOfMaterials& ABOM, const QString& AItemCode,
                                                     const QString& AItemDescription,
                                                     TLanguageLocation ALanguage,
                                                     const TDisplayFormats& AFormats, QDate ADate) {
    InitBOMResources();
    TIntlConfigurations::ChangeLanguage(ALanguage);
    auto engine = std::make_unique<TReportEngine>();
    engine->LoadTemplate(BOMTemplate(ALanguage));
    const TBOMTexts texts = BOMTexts(ABOM, AFormats);
    auto lines = std::make_shared<TMemoryDataset>(QStringLiteral("BOM"));
    for (const char* field :
         {"QUANTITY", "CD_COMPONENT", "DESCRIPTION", "DIM_X", "DIM_Y", "DIM_Z", "PRICE", "AMOUNT"})
        lines->AddField(QLatin1String(field));
    for (const TBOMTexts::TRow& row : texts.Rows) {
        QVariantList values;
        for (const QString& cell : row.Cells)
            values << cell;
        lines->AppendRow(values);
    }
    engine->Datasets().Add(lines);
    TReportVariables& variables = engine->Variables();
    variables.SetText(QStringLiteral("ItemCode"), AItemCode);
    variables.SetText(QStringLiteral("ItemDescription"), AItemDescription);
    variables.SetText(QStringLiteral("PrintDate"), FormatDateTime(AFormats.DateFormat, ADate.startOfDay()));
    variables.SetText(QStringLiteral("Total"), texts.Total);
    variables.SetText(QStringLiteral("Note"), texts.Note);
    return engine;
}
