#pragma once

#include <QDateTime>

#include <vector>

// How a report is output. Only PDF, HTML, RTF, BMP, JPG, TIFF, TXT and CSV produce a file;
// the others are refused by the report output.
enum class TPrintMethod { pmError, pmPDF, pmXLS, pmEMail, pmHTML, pmRTF, pmBMP, pmJPG, pmTIFF, pmTXT, pmCSV };

// One calendar period.
struct TLapMonth {
    QDateTime Begins;
    QDateTime Ends;
};

// The period cut into calendar-month laps: the first starts at the start of ABegins'
// day, the last ends at the end of AEnds' day, the months between are whole. The
// period may end at most in the year after it begins and touch at most 12 months;
// otherwise, or when it ends before it begins, Exception.
std::vector<TLapMonth> GetMonths(const QDateTime& ABegins, const QDateTime& AEnds);
