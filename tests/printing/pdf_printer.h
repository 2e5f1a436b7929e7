// The user of the printout tests: answers the printer dialog with a PDF file of the chosen paper, records the
// messages, and reads the printed file back with poppler's tools.
#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

#include "platform/user.h"

class PdfPrinterUser final : public User {
public:
    PdfPrinterUser();
    ~PdfPrinterUser() override;
    PdfPrinterUser(const PdfPrinterUser&) = delete;
    PdfPrinterUser& operator=(const PdfPrinterUser&) = delete;

    void SetPaper(QPageSize::PageSizeId paper) { paper_ = paper; }
    void SetOutput(const QString& path) { output_ = path; }
    void RefusePrinter() { refused_ = true; }

    QString Output() const { return output_; }
    const std::vector<Message>& Messages() const { return messages_; }
    int PrinterChoices() const { return choices_; }

    ::Answer Show(const Message& message) override;
    void ShowHelp(HelpTopic) override {}
    std::optional<QString> ChooseFileToOpen(const FileChoice&) override { return std::nullopt; }
    std::optional<QString> ChooseFileToSave(const FileChoice&) override { return std::nullopt; }
    bool ChoosePrinter(QPrinter& printer, const QString& proposedFile) override;

private:
    User* previous_;
    QTemporaryDir folder_;
    QString output_;
    QPageSize::PageSizeId paper_ = QPageSize::A4;
    bool refused_ = false;
    int choices_ = 0;
    std::vector<Message> messages_;
};

struct PdfFacts {
    int pages = 0;
    double width = 0;  // points, of the first page
    double height = 0;
    qint64 bytes = 0;
};

// Nothing when the file is missing or no PDF.
std::optional<PdfFacts> ReadPdfFacts(const QString& path);

// The text of one page (1-based) with its layout kept.
QString PdfPageText(const QString& path, int page);

struct PdfWord {
    QString text;
    double x = 0;  // points from the left edge
    double y = 0;  // points from the top edge
};
// The words of one page with their places.
std::vector<PdfWord> PdfPageWords(const QString& path, int page);

// The page as a grey picture of the given dots per inch: a row of bytes a line.
struct PagePicture {
    int width = 0;
    int height = 0;
    QByteArray grey;
    int DarkPixels() const;
    // The lowest row that holds a dark pixel, -1 for a blank page.
    int LowestDarkRow() const;
};
PagePicture RenderPdfPage(const QString& path, int page, int dpi);
