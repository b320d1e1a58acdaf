/*
 * Gathers report text in memory and paints it only when the document ends. Print appends items to
 * the open line and moves it to the finished lines once closed. EndDoc closes a line still open,
 * takes the lines out of the object, picks the output and renders them page by page. One device,
 * made on first demand, serves every document, so its orientation carries over.
 */
#include "toolkit/printer.h"

#include <QPainter>
#include <QPrinter>

#include "toolkit/latin1.h"

namespace toolkit {
namespace {

constexpr char kPdfVariable[] = "VESKAR_PRINT_PDF";
constexpr int kPointSize = 10;

// Points the device at the PDF file the environment names, or at a real printer.
void ChooseOutput(QPrinter& device) {
    const QString pdf = qEnvironmentVariable(kPdfVariable);
    if (!pdf.isEmpty()) {
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(pdf);
        return;
    }
    // The device may still carry the file name and PDF format of an earlier document, so both are
    // reset.
    device.setOutputFileName(QString());
    device.setOutputFormat(QPrinter::NativeFormat);
    if (!device.isValid()) {
        throw PrinterError("no printer");
    }
}

void Render(QPrinter& device, const std::vector<std::string>& lines) {
    QPainter painter;
    if (!painter.begin(&device)) {
        throw PrinterError("the printer cannot be opened");
    }
    // Tying the font to the device makes the metrics come out in the printer's own units, like the
    // viewport height.
    painter.setFont(QFont(Printer::Font(), &device));
    const QFontMetrics metrics = painter.fontMetrics();
    const int pageHeight = painter.viewport().height();
    int top = 0;
    for (const std::string& line : lines) {
        // With height 45, spacing 50 and a page of 1000, the twentieth line starts at 950 and
        // fits; the next starts at 1000 and breaks. The test of top keeps a page lower than one
        // line from being left blank first.
        if (top + metrics.height() > pageHeight && top > 0) {
            if (!device.newPage()) {
                painter.end();
                throw PrinterError("the printer refused a new page");
            }
            top = 0;
        }
        // drawText places the baseline, so the ascent is added to keep the line's upper edge at
        // top.
        painter.drawText(0, top + metrics.ascent(), FromLatin1(line));
        top += metrics.lineSpacing();
    }
    if (!painter.end() || device.printerState() == QPrinter::Error) {
        throw PrinterError("printing failed");
    }
}

}  // namespace

Printer& Printer::Instance() {
    static Printer printer;
    return printer;
}

Printer::Printer() = default;
Printer::~Printer() = default;

QPrinter& Printer::Device() {
    if (!device_) {
        device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *device_;
}

QFont Printer::Font() {
    QFont font(QStringLiteral("Monospace"), kPointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

void Printer::Print(std::initializer_list<PrintItem> items, LineEnd end) {
    for (const PrintItem& item : items) {
        // Items join without a separator: "a" left open, then the number 5, gives "a 5 ".
        open_ += item.Text();
    }
    lineOpen_ = end == LineEnd::Open;
    if (!lineOpen_) {
        lines_.push_back(std::move(open_));
        open_.clear();
    }
}

PageOrientation Printer::Orientation() const {
    return device_ && device_->pageLayout().orientation() == QPageLayout::Landscape
               ? PageOrientation::Landscape
               : PageOrientation::Portrait;
}

void Printer::SetOrientation(PageOrientation orientation) {
    Device().setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
}

void Printer::EndDoc() {
    if (lineOpen_) {
        Print();
    }
    // Taken out before anything can throw, so a failed document is not printed again with the
    // next; sent_ changes only after success.
    std::vector<std::string> lines = std::move(lines_);
    lines_.clear();
    if (lines.empty()) {
        return;
    }
    QPrinter& device = Device();
    ChooseOutput(device);
    Render(device, lines);
    sent_ = std::move(lines);
}

void Printer::KillDoc() {
    lines_.clear();
    open_.clear();
    lineOpen_ = false;
}

}  // namespace toolkit
