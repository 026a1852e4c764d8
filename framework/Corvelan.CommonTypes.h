#pragma once

// How a report is output. Only PDF, HTML, RTF, BMP, JPG, TIFF, TXT and CSV produce a file;
// the others are refused by the report output.
enum class TPrintMethod { pmError, pmPDF, pmXLS, pmEMail, pmHTML, pmRTF, pmBMP, pmJPG, pmTIFF, pmTXT, pmCSV };
