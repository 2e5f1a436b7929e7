/*
 * Keeps the chosen language and everything that follows from it in step: the string table, the
 * code page and Qt's own translations. SetLanguage switches them, while GetText loads a table when
 * its language is first asked for and then keeps it.
 */
#include "shell/texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

#include <map>
#include <memory>

#include "platform/code_page.h"

namespace {

using StringTable = QHash<int, QString>;

const char* TablePath(Language language) {
    if (language == Language::Portuguese) return ":/texts/pt.txt";
    if (language == Language::Polish) return ":/texts/pl.txt";
    return ":/texts/en.txt";
}

StringTable LoadTable(Language language) {
    StringTable table;
    QFile file(TablePath(language));
    if (!file.open(QIODevice::ReadOnly)) return table;

    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        const qsizetype open = line.indexOf('"');
        const qsizetype close = line.lastIndexOf('"');
        // Equal positions mean no quote at all (both -1) or a single one. Since the outermost
        // quotes count, 12 "Say "Yes"" stores Say "Yes" under 12.
        if (line.startsWith('#') || open == close) continue;
        table.insert(line.first(open).toInt(), line.sliced(open + 1, close - open - 1));
    }
    return table;
}

// A table that could not be opened stays empty and is not tried again. References stay valid, as a
// map does not move its entries.
const StringTable& TableOf(Language language) {
    static std::map<Language, StringTable> tables;
    const auto [entry, isNew] = tables.try_emplace(language);
    if (isNew) entry->second = LoadTable(language);
    return entry->second;
}

// Qt's own parts of the windows (the Yes, No and Cancel of questions, the file chooser) speak the chosen language
// too. The program carries Qt's texts for its languages; those installed beside Qt stand in for a build without them.
bool LoadQtTexts(QTranslator& translator, const char* name) {
    return translator.load(name, ":/qt-texts") ||
           translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void UseQtTexts(Language language) {
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    const char* name = language == Language::Portuguese ? "qtbase_pt_BR"
                       : language == Language::Polish   ? "qtbase_pl"
                                                        : nullptr;
    // English needs no translator. Without an application object nothing is installed, so the
    // language has to be set after QApplication exists, as main does.
    if (!name || !QCoreApplication::instance()) return;
    auto translator = std::make_unique<QTranslator>();
    if (!LoadQtTexts(*translator, name)) return;
    // The pointer keeps ownership until the next change of language, which removes the translator
    // before deleting it.
    installed = translator.release();
    QCoreApplication::installTranslator(installed);
}

}  // namespace

void SetLanguage(Language language) {
    gintLangOffset = language;
    SetCodePage(language == Language::Polish ? CodePage::Windows1250 : CodePage::Windows1252);
    UseQtTexts(language);
}

QString GetText(Text id) {
    const int number = static_cast<int>(id);
    const QString text = TableOf(gintLangOffset).value(number);
    // An entry that is missing or empty in the chosen language shows the English one; a number
    // unknown there too gives an empty text.
    return text.isEmpty() ? TableOf(Language::English).value(number) : text;
}

QString WithoutAccessKey(QString caption) {
    return caption.remove('&');
}
