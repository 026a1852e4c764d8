#pragma once

#include "DMMasterData.h"
#include "ModelMasterData.h"

#include <QString>

// The statements of a series screen: the seven columns of SERIES every series screen
// keeps, and those a kind adds (its tax regime, its target series), for the rows of one
// document kind. The other columns are neither read nor written.
namespace DMSeriesEditor {

// AKind is one of the program's own kind codes ("EVT_COL"), written into the text; the
// extra columns are the program's own names.
TMasterDataSQL Statements(const QString& AKind, const QStringList& AExtraColumns = {});
// "AND DOCUMENT = '<kind>'", the condition every list of the screen carries.
QString KindCondition(const QString& AKind);
// The number of series of the kind (:prmDOCUMENT).
QStringList CountOfKind();
// Code and description of the series of the kind (:prmDOCUMENT), by code.
QStringList SeriesOfKind();
// The kind of the series :prmCD_SERIES.
QStringList KindOfSeries();
// Code and description of the print designs of the report group :prmCD_REPORTGROUP, in
// their order.
QStringList ReportsOfGroup();

// The searched text of a row: code, description, priority, counter, kind and flags.
inline const QList<TSearchedColumn> SearchedColumns{{QStringLiteral("CD_SERIES"), TSearchedColumn::Text},
                                                    {QStringLiteral("DS_SERIES"), TSearchedColumn::Text},
                                                    {QStringLiteral("PRIORITY"), TSearchedColumn::Number},
                                                    {QStringLiteral("COUNTER"), TSearchedColumn::Number},
                                                    {QStringLiteral("DOCUMENT"), TSearchedColumn::Text},
                                                    {QStringLiteral("IS_MANUAL"), TSearchedColumn::Text},
                                                    {QStringLiteral("ACTIVE"), TSearchedColumn::Text}};

} // namespace DMSeriesEditor
