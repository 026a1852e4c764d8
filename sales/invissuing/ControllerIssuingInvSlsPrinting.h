#pragma once

#include <QString>

#include <memory>

class TDocumentReportsModel;
class TIssuingInvSlsController;
class TReportingController;

// The printing of the invoice issuing tool: the marked invoices printed with one document
// into one continuous PDF, each leaving the list. The document is the series' own design,
// the user's default one, or the one he chooses in the report list (the tool disabled
// meanwhile), whose preview shows the first marked invoice.
class TIssuingInvSlsPrinting {
public:
    explicit TIssuingInvSlsPrinting(TIssuingInvSlsController& ATool);
    ~TIssuingInvSlsPrinting();
    TIssuingInvSlsPrinting(const TIssuingInvSlsPrinting&) = delete;
    TIssuingInvSlsPrinting& operator=(const TIssuingInvSlsPrinting&) = delete;

    // The print button: the checks, then the document chosen and printed.
    void Print();
    void PrintAllSelected(const QString& AReport, int ACopies);
    // The report list open to choose the printed document; nullptr when none is.
    TReportingController* ReportList() const { return FReports.get(); }
    // The report list closed, when one is open.
    void Close();

private:
    void ChooseReportAndPrint();
    // The datasets of one printed invoice, as the invoice screen hands them.
    TDocumentReportsModel& PrintData();

    TIssuingInvSlsController& FTool;
    std::unique_ptr<TDocumentReportsModel> FPrintData;
    std::unique_ptr<TReportingController> FReports;
};
