#include "shell/texts.h"

#include <QFile>
#include <QHash>

#include <map>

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
        if (line.startsWith('#') || open == close) continue;
        table.insert(line.first(open).toInt(), line.sliced(open + 1, close - open - 1));
    }
    return table;
}

const StringTable& TableOf(Language language) {
    static std::map<Language, StringTable> tables;
    const auto [entry, isNew] = tables.try_emplace(language);
    if (isNew) entry->second = LoadTable(language);
    return entry->second;
}

}  // namespace

void SetLanguage(Language language) {
    gintLangOffset = language;
    SetCodePage(language == Language::Polish ? CodePage::Windows1250 : CodePage::Windows1252);
}

QString GetText(Text id) {
    const int number = static_cast<int>(id);
    const QString text = TableOf(gintLangOffset).value(number);
    return text.isEmpty() ? TableOf(Language::English).value(number) : text;
}

QString WithoutAccessKey(QString caption) {
    return caption.remove('&');
}
