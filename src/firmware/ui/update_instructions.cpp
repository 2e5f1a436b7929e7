#include "firmware/ui/update_instructions.h"

#include "shell/texts.h"

namespace {

const char* const kEnglish = R"(
<h3>Updating Your Device</h3>
<p>The firmware of your device can be updated to the latest version by downloading the latest .KVRT file into the
device.</p>
<ol>
<li>Connect the device to the PC with the communication cable.</li>
<li>Click <b>Browse</b> and choose the updated .KVRT file. Make sure that its version is later than the version of
the firmware in the device.</li>
<li>Check the communication port settings: Baud Rate 9600, Parity NONE, Stop Bits 1.</li>
<li>Press the OK key on the device and then click <b>Start</b>.</li>
<li>Keep the OK key pressed until the connection is complete.</li>
<li>Confirm the download with <b>Yes</b>, or click <b>No</b> to abort it.</li>
<li>If a communication error or a power loss during the download erased the firmware, switch the device on (its
display's backlight blinks) and follow the same procedure again.</li>
</ol>)";

const char* const kPortuguese = R"(
<h3>Atualizando o seu dispositivo</h3>
<p>O firmware do seu dispositivo pode ser atualizado para a versão mais recente carregando o arquivo .KVRT mais recente
no dispositivo.</p>
<ol>
<li>Ligue o dispositivo ao PC com o cabo de comunicação.</li>
<li>Clique em <b>Procurar</b> e escolha o arquivo .KVRT atualizado. Verifique se a versão dele é mais recente que a do
firmware do dispositivo.</li>
<li>Verifique a configuração da porta de comunicação: Baud Rate 9600, Parity NONE, Stop Bits 1.</li>
<li>Pressione a tecla OK do dispositivo e clique em <b>Iniciar</b>.</li>
<li>Mantenha a tecla OK pressionada até a conexão se completar.</li>
<li>Confirme a gravação com <b>Sim</b>, ou clique em <b>Não</b> para cancelá-la.</li>
<li>Se um erro de comunicação ou uma falta de energia durante a gravação apagou o firmware, ligue o dispositivo (a luz
de fundo do visor pisca) e siga o mesmo procedimento novamente.</li>
</ol>)";

const char* const kPolish = R"(
<h3>Aktualizacja urządzenia</h3>
<p>Firmware urządzenia można zaktualizować do najnowszej wersji, wgrywając do urządzenia najnowszy plik .KVRT.</p>
<ol>
<li>Połącz urządzenie z komputerem kablem komunikacyjnym.</li>
<li>Kliknij <b>Przeglądaj</b> i wybierz zaktualizowany plik .KVRT. Upewnij się, że jego wersja jest nowsza niż wersja
firmware w urządzeniu.</li>
<li>Sprawdź ustawienia portu komunikacyjnego: Baud Rate 9600, Parity NONE, Stop Bits 1.</li>
<li>Naciśnij klawisz OK na urządzeniu, a następnie kliknij <b>Start</b>.</li>
<li>Trzymaj klawisz OK wciśnięty, aż połączenie zostanie nawiązane.</li>
<li>Potwierdź wgrywanie przyciskiem <b>Tak</b> lub kliknij <b>Nie</b>, aby je przerwać.</li>
<li>Jeśli błąd komunikacji lub zanik zasilania podczas wgrywania skasował firmware, włącz urządzenie (podświetlenie
wyświetlacza miga) i powtórz całą procedurę.</li>
</ol>)";

}  // namespace

QString UpdateInstructions() {
    return InLanguage(kEnglish, kPortuguese, kPolish);
}
