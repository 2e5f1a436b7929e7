// "x.txt": the compiled tables as text, for whoever wants to see how the ladder was understood. Nothing reads it.
#include "core/compiled_network.h"
#include "core/compiler.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace {

constexpr int kZoneWidth = 14;
constexpr int kMostGroupsListed = 64;

// Numbers as a printed list shows them: a blank or the minus sign before, one blank after.
class DumpLine {
public:
    DumpLine& Text(std::string_view text) {
        line_ += text;
        return *this;
    }
    DumpLine& Number(int value) {
        line_ += (value < 0 ? "" : " ") + std::to_string(value) + " ";
        return *this;
    }
    // Pads to the start of the next print zone.
    DumpLine& Zone() {
        line_.append(kZoneWidth - line_.size() % kZoneWidth, ' ');
        return *this;
    }
    std::string Done() { return line_ + "\r\n"; }

private:
    std::string line_;
};

void DumpOrGroups(std::string& out, const char* name, const char* termsLabel, const OrGroups& groups) {
    int position = 0;
    static_assert(kMostGroupsListed <= kLineCount, "the dump lists groups that exist");
    for (int g = 0; g < kMostGroupsListed && groups.inputs[g] != 0; ++g) {
        DumpLine line;
        line.Text(name).Text(" No: ").Number(g).Zone().Text("no of inputs: ").Number(groups.inputs[g]).Zone();
        line.Text("Ouput line no: ").Number(groups.line[g]).Zone().Text(termsLabel);
        for (int t = 0; t < groups.inputs[g] && position < kLineCount; ++t) line.Number(groups.term[position++]);
        out += line.Done();
    }
}

void DumpAndTerms(std::string& out, const char* name, const AndTerms& terms) {
    for (int k = 0; k < terms.count; ++k) {
        DumpLine line;
        line.Text(name).Text(" No: ").Number(k).Zone().Text("Line No: ").Number(terms.line[k]).Zone();
        line.Text("OR1  no: ").Number(terms.term[2 * k]).Zone().Text("Dev ID : ").Number(terms.term[2 * k + 1]);
        out += line.Done();
    }
}

void DumpCoilMaps(std::string& out) {
    ElementKind previous = kCoilMapKinds[0].element;
    for (int map = 0; map < kCoilMapCount; ++map) {
        const CoilMapKind& kind = kCoilMapKinds[map];
        if (*kind.label == '\0') continue;
        if (kind.element != previous) out += "\r\n";
        previous = kind.element;
        DumpLine line;
        line.Text(kind.label);
        for (int entry = 0; entry < InfoOf(kind.element).count; ++entry) {
            line.Zone().Number(gCompiledNetwork.coilMaps[map][entry]);
        }
        out += line.Done();
    }
}

}  // namespace

void DumpCompiledNetworks() {
    const CompiledNetwork& net = gCompiledNetwork;
    std::string out;
    const std::string gap = "\r\n\r\n\r\n";
    DumpOrGroups(out, "OR1", "", net.or1);
    out += gap;
    DumpAndTerms(out, "AND1", net.and1);
    out += gap;
    DumpOrGroups(out, "OR2", "AND1 Nos: ", net.or2);
    out += gap;
    DumpAndTerms(out, "AND2", net.and2);
    out += gap;
    DumpOrGroups(out, "OR3", "AND2 Nos: ", net.or3);
    out += "\r\n\r\n";
    DumpCoilMaps(out);
    try {
        WriteWholeFile(DataFile("x.txt"), out, Flush::No);
    } catch (const std::exception&) {
        // The dump is a help for the curious; a program folder without room for it changes nothing.
    }
}
