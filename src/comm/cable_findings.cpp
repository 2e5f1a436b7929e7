/*
 * Turns the check's output codes into sentences in the chosen language. DescribeCableFindings
 * splits the output into lines and passes each trimmed line to Describe, which answers "ready"
 * itself, searches kFindingTexts from top to bottom for the others and hands back a line that fits
 * nothing. The results are joined in the order of the findings. No sentence is cached here, so
 * each call looks up its texts afresh.
 */
#include "comm/cable_findings.h"

#include <QStringList>

#include <array>

#include "shell/texts.h"

namespace {

// An entry whose finding ends with a blank needs %1 in all three sentences, since arg puts the
// rest of the finding there; the exact entries carry no %1, because their sentences are returned
// as they are.
struct FindingText {
    const char* finding;  // one that ends with a blank stands for every finding that begins so; the rest is %1
    const char* english;
    const char* portuguese;
    const char* polish;
};

// The first that fits is said, so an exact finding stands before the family it belongs to.
constexpr std::array kFindingTexts{
    FindingText{
        "cables 0",
        "No programming cable is plugged in. Plug it into a USB socket and run this check again.",
        "Nenhum cabo de programação está conectado. Conecte-o a uma porta USB e execute esta verificação novamente.",
        "Nie podłączono kabla programującego. Podłącz go do gniazda USB i uruchom to sprawdzenie ponownie.",
    },
    FindingText{
        "cables 1",
        "The programming cable is plugged in.",
        "O cabo de programação está conectado.",
        "Kabel programujący jest podłączony.",
    },
    FindingText{
        "cables ",
        "%1 programming cables are plugged in. Leave only the one for the relay.",
        "%1 cabos de programação estão conectados. Deixe apenas o do relé.",
        "Podłączonych kabli programujących: %1. Zostaw tylko ten do przekaźnika.",
    },
    FindingText{
        "driver present",
        "The cable's driver (cp210x) is present.",
        "O driver do cabo (cp210x) está instalado.",
        "Sterownik kabla (cp210x) jest zainstalowany.",
    },
    FindingText{
        "driver missing",
        "The cable's driver (cp210x) is missing. Install the kernel modules of your distribution (linux-image).",
        "O driver do cabo (cp210x) não foi encontrado. Instale os módulos do kernel da sua distribuição (linux-image).",
        "Brak sterownika kabla (cp210x). Zainstaluj moduły jądra swojej dystrybucji (linux-image).",
    },
    FindingText{
        "port none",
        "The cable has no serial port yet. Unplug it, wait a moment and plug it in again.",
        "O cabo ainda não tem porta serial. Desconecte-o, aguarde um momento e conecte-o novamente.",
        "Kabel nie ma jeszcze portu szeregowego. Odłącz go, poczekaj chwilę i podłącz ponownie.",
    },
    FindingText{
        "port ",
        "The cable's serial port: %1.",
        "Porta serial do cabo: %1.",
        "Port szeregowy kabla: %1.",
    },
    FindingText{
        "serial-ports allowed",
        "You may use serial ports.",
        "Você tem permissão para usar portas seriais.",
        "Masz uprawnienia do korzystania z portów szeregowych.",
    },
    FindingText{
        "serial-ports denied",
        "You may not use serial ports yet. Run install-runtime beside the program, then log out and in again.",
        "Você ainda não tem permissão para usar portas seriais. Execute install-runtime, na pasta do programa, e "
        "depois saia da sessão e entre novamente.",
        "Nie masz jeszcze uprawnień do korzystania z portów szeregowych. Uruchom install-runtime z folderu programu, "
        "a następnie wyloguj się i zaloguj ponownie.",
    },
};

// The command that chooses the cable, as the menu bar shows it in the chosen language.
QString CommPortCommand() {
    // Built from the menu's own texts, so a renamed menu item changes the sentence with it.
    return WithoutAccessKey(GetText(Text::MenuOptions)).trimmed() + " > " +
           WithoutAccessKey(GetText(Text::MenuCommPort)).trimmed();
}

QString Describe(const QString& finding) {
    // Stands outside the table because its %1 is the menu command, looked up at run time, and not
    // a part of the finding.
    if (finding == QLatin1String("ready")) {
        return InLanguage("Everything is ready: choose %1 and the USB cable.", "Tudo pronto: escolha %1 e o cabo USB.",
                          "Wszystko gotowe: wybierz %1 i kabel USB.")
            .arg(CommPortCommand());
    }
    for (const FindingText& text : kFindingTexts) {
        const QLatin1String code(text.finding);
        const bool family = code.endsWith(' ');
        // "cables 3" differs from "cables 0" and "cables 1" and then begins with the family
        // "cables ", so 3 takes the place of %1. "cables 10" does not fit "cables 1" either, since
        // an exact entry compares the whole finding.
        if (family ? !finding.startsWith(code) : finding != code) continue;
        const QString sentence = InLanguage(text.english, text.portuguese, text.polish);
        return family ? sentence.arg(finding.mid(code.size())) : sentence;
    }
    return finding;
}

}  // namespace

QString DescribeCableFindings(const QString& findings) {
    QStringList sentences;
    for (const QString& line : findings.split('\n', Qt::SkipEmptyParts)) {
        // Trimming also drops a carriage return at the line's end, which would keep an exact entry
        // from fitting. A bare "cables " loses its blank here, so it fits no family and is shown
        // as "cables".
        if (const QString finding = line.trimmed(); !finding.isEmpty()) sentences.append(Describe(finding));
    }
    return sentences.join('\n');
}
