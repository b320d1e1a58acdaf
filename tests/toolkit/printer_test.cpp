// Printed reports: number and format forms, lines made of items, and documents written to the
// PDF file the environment names.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "toolkit/print_format.h"
#include "toolkit/printer.h"

namespace toolkit_test {
namespace {

using Lines = std::vector<std::string>;

// Covers printing from single values up to whole documents. NumberText and Format turn values into
// text, Print gathers items into lines, and EndDoc sends the lines to the PDF file named by an
// environment variable, which the tests then search as text. The printer is one shared object, so
// its lines, orientation and last sent document outlive a test, and the fixture has to reset what
// would disturb the next.
TEST(ToolkitPrintFormat, NumbersHaveASignPlaceAndATrailingBlank) {
    EXPECT_EQ(toolkit::NumberText(2), " 2 ");
    EXPECT_EQ(toolkit::NumberText(0), " 0 ");
    // The minus takes the place that is blank for zero and positive numbers, so 2 gives " 2 " and
    // -17 gives "-17 ".
    EXPECT_EQ(toolkit::NumberText(-17), "-17 ");
    EXPECT_EQ(toolkit::NumberText(249), " 249 ");
}

TEST(ToolkitPrintFormat, PatternsPadOrGiveDigits) {
    // A run of @ pads with blanks on the left up to its length: "146.5200" has 8 characters, so
    // nine @ add one blank. A leading ! pads on the right instead, and zeros pad with zeros. Text
    // longer than the pattern is kept whole, never cut.
    const struct {
        const char* text;
        const char* pattern;
        const char* result;
    } texts[] = {
        {"146.5200", "@@@@@@@@@", " 146.5200"},
        {"ZVRK", "!@@@@", "ZVRK"},
        {"Gen", "!@@@@", "Gen "},
        {"CSQ", "!@@@", "CSQ"},
        {"INV.DQY", "!@@@@@@@", "INV.DQY"},
        {"", "!@@@", "   "},
        {"67.", "@@@@@", "  67."},
        {"LONGALIAS1", "!@@@@@@@@", "LONGALIAS1"},
        {"LONGER", "@@@", "LONGER"},
        {"7", "00", "07"},
        {"123", "00", "123"},
    };
    for (const auto& c : texts) {
        EXPECT_EQ(toolkit::Format(c.text, c.pattern), c.result) << c.text << " " << c.pattern;
    }
    // The sign is not counted among the digits, so -5 with "00" gives "-05". Format leaves out the
    // sign place and trailing blank of NumberText: 16 with "!@@@" becomes "16 ", where the blank
    // comes from padding.
    const struct {
        int value;
        const char* pattern;
        const char* result;
    } numbers[] = {
        {5, "00", "05"},   {12, "00", "12"},  {123, "00", "123"},
        {0, "00", "00"},   {5, "000", "005"}, {249, "000", "249"},
        {-5, "00", "-05"}, {5, "@@@", "  5"}, {16, "!@@@", "16 "},
    };
    for (const auto& c : numbers) {
        EXPECT_EQ(toolkit::Format(c.value, c.pattern), c.result) << c.value << " " << c.pattern;
    }
}

TEST(ToolkitPrintFormat, OtherPatternsAreRefused) {
    // The forms accepted above are a run of @ with at most one ! in front, or a run of zeros.
    // Empty, mixed and doubled forms throw for text and for numbers alike.
    for (const char* pattern : {"", "!", "0.0", "0.#", "#", "@0", "@@ ", "!!@"}) {
        EXPECT_THROW(toolkit::Format("1", pattern), std::invalid_argument) << pattern;
        EXPECT_THROW(toolkit::Format(1, pattern), std::invalid_argument) << pattern;
    }
    // The pattern is valid here; the text is at fault, since a digit pattern needs a number.
    EXPECT_THROW(toolkit::Format("12a", "00"), std::invalid_argument);
}

// A fresh document printed into a temporary PDF file; the printer is left in portrait.
class PrinterTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        pdf = folder_.filePath("report.pdf");
        // qgetenv returns an empty array both for an unset and for an empty variable, so whether
        // it was set is kept separately for TearDown.
        previous_ = qgetenv("VESKAR_PRINT_PDF");
        hadPrevious_ = qEnvironmentVariableIsSet("VESKAR_PRINT_PDF");
        qputenv("VESKAR_PRINT_PDF", pdf.toLocal8Bit());
        // Drops lines that an earlier test may have left in the shared printer.
        printer.KillDoc();
    }
    void TearDown() override {
        printer.KillDoc();
        // The orientation carries over from document to document, so it has to be put back by
        // hand.
        printer.SetOrientation(toolkit::PageOrientation::Portrait);
        if (hadPrevious_) {
            qputenv("VESKAR_PRINT_PDF", previous_);
        } else {
            qunsetenv("VESKAR_PRINT_PDF");
        }
    }

    QByteArray Written() const {
        QFile file(pdf);
        // A file that cannot be opened reads as empty, which makes Pages() return 0.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Page objects of the PDF (the page tree's "/Type /Pages" left out).
    qsizetype Pages() const {
        // Latin-1 maps each byte to one character, so the binary parts of the PDF do not upset the
        // search.
        return QString::fromLatin1(Written()).count(QRegularExpression("/Type\\s*/Page(?!s)"));
    }
    // Whether the first page is wider than high.
    bool Landscape() const {
        // Takes width and height from the first box of the form [0 0 width height]. Without a
        // match both captures convert to 0 and the result is false, so the check below reports
        // that case.
        const QRegularExpressionMatch box =
            QRegularExpression(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+))")
                .match(QString::fromLatin1(Written()));
        EXPECT_TRUE(box.hasMatch());
        return box.captured(1).toDouble() > box.captured(2).toDouble();
    }

    QTemporaryDir folder_;
    QByteArray previous_;
    bool hadPrevious_ = false;
    QString pdf;
    toolkit::Printer& printer = toolkit::Printer::Instance();
};

TEST_F(PrinterTest, ItemsMakeLinesAndAnOpenLineWaitsForMore) {
    printer.Print({"Serial Port Number: ", 2});
    // Print without items adds an empty line.
    printer.Print();
    printer.Print({toolkit::Format(7, "00"), " "}, toolkit::LineEnd::Open);
    printer.Print({toolkit::Format("ALIAS", "!@@@@@@@@")}, toolkit::LineEnd::Open);
    // The open line is not listed until a later Print closes it. It then reads "07 ", ALIAS padded
    // to 8 characters and "   N", which puts six blanks between ALIAS and N.
    EXPECT_EQ(printer.Lines(), (Lines{"Serial Port Number:  2 ", ""}));
    printer.Print({std::string("   N")});
    printer.Print({"Relative Value: ", -3, "!"});
    EXPECT_EQ(printer.Lines(),
              (Lines{"Serial Port Number:  2 ", "", "07 ALIAS      N", "Relative Value: -3 !"}));
}

TEST_F(PrinterTest, EndDocWritesTheDocumentAndKeepsItsLines) {
    printer.Print({"Mode Report"});
    printer.Print({"Mode Number: ", "1"}, toolkit::LineEnd::Open);
    printer.EndDoc();
    EXPECT_TRUE(Written().startsWith("%PDF"));
    EXPECT_EQ(Pages(), 1);
    EXPECT_FALSE(Landscape());
    // EndDoc also closes the line left open above, so "Mode Number: 1" is part of the sent
    // document.
    EXPECT_EQ(printer.SentLines(), (Lines{"Mode Report", "Mode Number: 1"}));
    EXPECT_TRUE(printer.Lines().empty());
}

TEST_F(PrinterTest, LongDocumentsBreakIntoPages) {
    for (int i = 0; i < 200; ++i) {
        printer.Print({"line", i});
    }
    printer.EndDoc();
    // A lower bound, because the number of lines on a page depends on the font and the page size.
    EXPECT_GE(Pages(), 3);
    EXPECT_EQ(printer.SentLines().size(), 200u);
}

TEST_F(PrinterTest, LandscapeLastsForLaterDocuments) {
    printer.SetOrientation(toolkit::PageOrientation::Landscape);
    printer.Print({std::string(107, '-')});
    printer.EndDoc();
    EXPECT_TRUE(Landscape());

    // Without this, the second check could read the first document's file.
    QFile::remove(pdf);
    printer.Print({"next report"});
    printer.EndDoc();
    EXPECT_EQ(printer.Orientation(), toolkit::PageOrientation::Landscape);
    EXPECT_TRUE(Landscape());
}

TEST_F(PrinterTest, KillDocAbandonsTheDocument) {
    printer.Print({"first"});
    printer.EndDoc();
    // Removing the first file lets the check at the end show that EndDoc after KillDoc writes
    // nothing.
    QFile::remove(pdf);
    printer.Print({"abandoned"}, toolkit::LineEnd::Open);
    printer.KillDoc();
    EXPECT_TRUE(printer.Lines().empty());
    printer.EndDoc();
    EXPECT_FALSE(QFile::exists(pdf));
    // Abandoning a document leaves the record of the last one sent untouched.
    EXPECT_EQ(printer.SentLines(), (Lines{"first"}));
}

TEST_F(PrinterTest, AFailedDocumentIsReportedAndDropped) {
    // The folder "missing" does not exist, so the PDF file cannot be created.
    qputenv("VESKAR_PRINT_PDF", folder_.filePath("missing/report.pdf").toLocal8Bit());
    printer.Print({"lost"});
    EXPECT_THROW(printer.EndDoc(), toolkit::PrinterError);
    // The lines go even though sending failed; otherwise "lost" would turn up in the next
    // document.
    EXPECT_TRUE(printer.Lines().empty());

    qputenv("VESKAR_PRINT_PDF", pdf.toLocal8Bit());
    printer.Print({"next"});
    printer.EndDoc();
    EXPECT_EQ(printer.SentLines(), (Lines{"next"}));
}

TEST_F(PrinterTest, WithoutAPrinterTheDocumentFails) {
    // The failure can be expected only where there is neither a PDF file nor a printer to take the
    // document.
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        GTEST_SKIP() << "a printer is installed";
    }
    // TearDown restores the variable, so the test may simply remove it.
    qunsetenv("VESKAR_PRINT_PDF");
    printer.Print({"nowhere"});
    EXPECT_THROW(printer.EndDoc(), toolkit::PrinterError);
    EXPECT_TRUE(printer.Lines().empty());
}

TEST(ToolkitPrinter, TheFontIsFixedPitch) {
    const QFont font = toolkit::Printer::Font();
    // QFontInfo describes the font Qt really found, which can differ from the one requested.
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
    const QFontMetrics metrics(font);
    // Both strings have six characters, one mostly narrow and one wide, so equal widths need a
    // fixed pitch.
    EXPECT_EQ(metrics.horizontalAdvance("iiii  "), metrics.horizontalAdvance("MMMMWW"));
}

}  // namespace
}  // namespace toolkit_test
