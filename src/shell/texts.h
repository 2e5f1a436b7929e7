// The texts that the user sees, in the current language.
#pragma once

#include <QString>

#include "shell/text_id.h"

// The values are those of Config.ini.
enum class Language { English = 0, Portuguese = 900, Polish = 1800 };

// Change it with SetLanguage. A value outside the list is kept for Config.ini and shows English.
inline Language gintLangOffset = Language::English;

// Also chooses the code page of files and device texts.
void SetLanguage(Language language);

// The entry of the string table, resources/texts/.
QString GetText(Text id);

// For texts that are not in the string table. They exist in these two languages, and Polish shows the English one.
inline QString InLanguage(const char* english, const char* portuguese) {
    return QString::fromUtf8(gintLangOffset == Language::Portuguese ? portuguese : english);
}

// For texts outside the string table that exist in all three languages.
inline QString InLanguage(const char* english, const char* portuguese, const char* polish) {
    return gintLangOffset == Language::Polish ? QString::fromUtf8(polish) : InLanguage(english, portuguese);
}

// A caption as a tool tip or a heading shows it, without the "&" that marks its access key.
QString WithoutAccessKey(QString caption);
