/*
 * Stands in for the person at the screen while a test prints, and reads back the PDF that results.
 * While a PdfPrinterUser lives, messages and printer choices go to it: it records them and points
 * the printer at a file in its own folder. The functions below then run pdfinfo, pdftotext and
 * pdftoppm on a PDF and parse their output.
 */
#include "pdf_printer.h"

#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

PdfPrinterUser::PdfPrinterUser() : previous_(SetUser(this)), output_(folder_.filePath("printout.pdf")) {}

// Puts back the user found at construction, so nested ones must end in reverse order.
PdfPrinterUser::~PdfPrinterUser() {
    SetUser(previous_);
}

Answer PdfPrinterUser::Show(const Message& message) {
    messages_.push_back(message);
    return Answer::Ok;
}

// A refused choice is counted too, and leaves the printer untouched.
bool PdfPrinterUser::ChoosePrinter(QPrinter& printer, const QString&) {
    ++choices_;
    if (refused_) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(output_);
    printer.setPageSize(QPageSize(paper_));
    return true;
}

namespace {

// A program that cannot start, takes over 30 seconds or exits with an error gives an empty string,
// which the callers' patterns then fail to match.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

std::optional<PdfFacts> ReadPdfFacts(const QString& path) {
    const QString info = Run("pdfinfo", {path});
    const auto pages = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
    const auto size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))").match(info);
    if (!pages.hasMatch() || !size.hasMatch()) return std::nullopt;
    return PdfFacts{.pages = pages.captured(1).toInt(),
                    .width = size.captured(1).toDouble(),
                    .height = size.captured(2).toDouble(),
                    .bytes = QFileInfo(path).size()};
}

QString PdfPageText(const QString& path, int page) {
    return Run("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
}

std::vector<PdfWord> PdfPageWords(const QString& path, int page) {
    const QString html =
        Run("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
    std::vector<PdfWord> words;
    // The pattern captures x, y and then the text, while PdfWord takes the text first.
    static const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        words.push_back({found.captured(3), found.captured(1).toDouble(), found.captured(2).toDouble()});
    }
    return words;
}

PagePicture RenderPdfPage(const QString& path, int page, int dpi) {
    QProcess process;
    process.start("pdftoppm", {"-gray", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                               QString::number(page), path});
    process.waitForFinished(30000);
    const QByteArray data = process.readAllStandardOutput();
    // A binary portable grey map: "P5\n<width> <height>\n255\n" and the bytes.
    const auto header = QRegularExpression(R"(^P5\s+(\d+)\s+(\d+)\s+255\s)").match(QString::fromLatin1(data.left(40)));
    if (!header.hasMatch()) return {};
    PagePicture picture{header.captured(1).toInt(), header.captured(2).toInt(), {}};
    picture.grey = data.mid(header.capturedLength());
    return picture;
}

int PagePicture::DarkPixels() const {
    // Without the cast, white (255) would be -1 where char is signed, and count as dark.
    return static_cast<int>(std::count_if(grey.begin(), grey.end(), [](char c) { return uchar(c) < 128; }));
}

int PagePicture::LowestDarkRow() const {
    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < width; ++x) {
            if (uchar(grey[row * width + x]) < 128) return row;
        }
    }
    // A page with no dark pixel gives -1, as 0 is a real row.
    return -1;
}
