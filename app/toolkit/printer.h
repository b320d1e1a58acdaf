// The printer: reports are printed line by line in a fixed-pitch font, so that columns aligned
// with blanks line up. A line is made of items; an item list printed with LineEnd::Open leaves
// the line open for the next items. EndDoc sends the document, KillDoc abandons it. The
// document goes to the system's default printer (or the one chosen in the set-up dialog), or to
// the PDF file that the environment variable VESKAR_PRINT_PDF names.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <QFont>

#include "toolkit/print_format.h"

class QPrinter;

namespace toolkit {

class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One item of a printed line: a text (Latin-1) as it is, or a number in its printed form.
class PrintItem {
public:
    PrintItem(std::string_view text) : text_(text) {}
    PrintItem(const char* text) : text_(text) {}
    PrintItem(const std::string& text) : text_(text) {}
    template <std::integral Number>
    requires(!std::same_as<Number, bool> && !std::same_as<Number, char>) PrintItem(Number number)
        : text_(NumberText(static_cast<std::int64_t>(number))) {}

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

enum class LineEnd { Close, Open };
enum class PageOrientation { Portrait = 1, Landscape = 2 };

class Printer {
public:
    static Printer& Instance();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    void Print(std::initializer_list<PrintItem> items = {}, LineEnd end = LineEnd::Close);

    // Kept for every later document, until changed here or in the set-up dialog.
    PageOrientation Orientation() const;
    void SetOrientation(PageOrientation orientation);

    // Ends an open line and sends the document (nothing when nothing was printed). Throws
    // PrinterError when it cannot be printed; the document is dropped either way.
    void EndDoc();
    void KillDoc();

    // The lines of the document being printed so far (an open line not yet among them), and
    // those of the document that EndDoc sent last.
    const std::vector<std::string>& Lines() const { return lines_; }
    const std::vector<std::string>& SentLines() const { return sent_; }

    // The device the documents are printed on, for the set-up dialog.
    QPrinter& Device();
    static QFont Font();

private:
    Printer();

    std::unique_ptr<QPrinter> device_;
    std::vector<std::string> lines_;
    std::string open_;
    bool lineOpen_ = false;
    std::vector<std::string> sent_;
};

}  // namespace toolkit
