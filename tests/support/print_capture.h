// Reports printed into a PDF file of a temporary folder for the time of a test. The output
// variable, the printer's orientation (portrait meanwhile) and its document are put back
// afterwards.
#pragma once

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include "toolkit/printer.h"

namespace testsupport {

class PrintCapture {
public:
    static constexpr const char* kPdfVariable = "VESKAR_PRINT_PDF";

    explicit PrintCapture(const char* fileName = "report.pdf")
        : fileName_(fileName),
          hadPdf_(qEnvironmentVariableIsSet(kPdfVariable)),
          savedPdf_(qgetenv(kPdfVariable)),
          savedOrientation_(printer().Orientation()) {
        pdf_ = folder_.filePath(fileName_);
        qputenv(kPdfVariable, pdf_.toLocal8Bit());
        printer().SetOrientation(toolkit::PageOrientation::Portrait);
        printer().KillDoc();
    }
    ~PrintCapture() {
        printer().KillDoc();
        printer().SetOrientation(savedOrientation_);
        if (hadPdf_) {
            qputenv(kPdfVariable, savedPdf_);
        } else {
            qunsetenv(kPdfVariable);
        }
    }
    PrintCapture(const PrintCapture&) = delete;
    PrintCapture& operator=(const PrintCapture&) = delete;

    static toolkit::Printer& printer() { return toolkit::Printer::Instance(); }
    bool valid() const { return folder_.isValid(); }
    const QString& pdf() const { return pdf_; }

    // The next documents fail: their file would be in a folder that does not exist.
    void PrintIntoMissingFolder() const {
        qputenv(kPdfVariable, folder_.filePath(QString("missing/") + fileName_).toLocal8Bit());
    }
    // The file's bytes, empty when nothing was written.
    QByteArray Written() const {
        QFile file(pdf_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool PdfWritten() const { return Written().startsWith("%PDF"); }
    // Whether the first page is wider than high.
    bool WrittenInLandscape() const {
        const QRegularExpressionMatch box =
            QRegularExpression(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+))")
                .match(QString::fromLatin1(Written()));
        EXPECT_TRUE(box.hasMatch()) << "no page box";
        return box.captured(1).toDouble() > box.captured(2).toDouble();
    }

private:
    QTemporaryDir folder_;
    const char* fileName_;
    QString pdf_;
    bool hadPdf_;
    QByteArray savedPdf_;
    toolkit::PageOrientation savedOrientation_;
};

}  // namespace testsupport
