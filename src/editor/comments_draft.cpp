/*
 * Decides which comment tabs apply to the present hardware and holds an editable copy of the
 * program's comments. The copy is taken on construction, changed through SetComment and written
 * back as a whole by Store. Text is kept in code page form inside the copy and converted to and
 * from QString at its edges.
 */
#include "editor/comments_draft.h"

#include "core/ladder_program.h"
#include "editor/editor_view.h"
#include "platform/code_page.h"

namespace {

using K = ElementKind;

// The table order is the order of the tabs. An input and an output kind share each module number,
// J with U, K with V and L with W, so fitting one module adds two tabs.
constexpr std::array kTabs{
    CommentTab{"Input I", Text::InputI, K::I, "I ", std::nullopt},
    CommentTab{"Input J", Text::InputJ, K::J, "J ", 0},
    CommentTab{"Input K", Text::InputK, K::K, "K ", 1},
    CommentTab{"Input L", Text::InputL, K::L, "L ", 2},
    CommentTab{"Output Q", Text::OutputQ, K::Q, "Q ", std::nullopt},
    CommentTab{"Output U", Text::OutputU, K::U, "U ", 0},
    CommentTab{"Output V", Text::OutputV, K::V, "V ", 1},
    CommentTab{"Output W", Text::OutputW, K::W, "W ", 2},
    CommentTab{"Timers", Text::Timers, K::T, "T ", std::nullopt},
    CommentTab{"Counters", Text::Counters, K::C, "C ", std::nullopt},
    CommentTab{"Comapre Counters", Text::CompareCounters, K::P, "P ", std::nullopt},
    CommentTab{"Auxiliary Relays", Text::AuxiliaryRelays, K::M, "M ", std::nullopt},
    CommentTab{"Analog Functions", Text::AnalogFunctions, K::A, "A ", std::nullopt, true},
    CommentTab{"Time Switches", Text::TimeSwitchesRtc, K::TimeSwitch, "RTC ", std::nullopt},
    CommentTab{"Z Keys", Text::ZKeys, K::Z, "Z ", std::nullopt},
    CommentTab{"Soft text", Text::SoftTextMessage, K::X, "X ", std::nullopt},
};

}  // namespace

std::vector<const CommentTab*> PresentCommentTabs() {
    std::vector<const CommentTab*> present;
    for (const CommentTab& tab : kTabs) {
        if (tab.module && !IsModuleFitted(*tab.module)) continue;
        if (tab.needsAnalog && IsAcModel()) continue;
        // The pointers lead into the constant table, so they stay valid after the list is gone.
        present.push_back(&tab);
    }
    return present;
}

QString KeepCommentRule(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if (c != u',' && c != u'&' && c.isPrint()) kept += c;
    }
    // Cut to length after the filtering, so dropped characters don't use up room: "a,b&c" becomes
    // "abc" and counts as three.
    return kept.left(kLongestComment);
}

CommentsDraft::CommentsDraft() : copies_(gstrElementComments) {}

int CommentsDraft::Count(ElementKind kind) const {
    return static_cast<int>(copies_[static_cast<int>(kind)].size());
}

QString CommentsDraft::Comment(ElementKind kind, int index) const {
    const auto& copy = copies_[static_cast<int>(kind)];
    // The index counts from 0, and one outside the kind's range gives an empty text.
    return index >= 0 && index < std::ssize(copy) ? FromCodePage(copy[index]) : QString();
}

void CommentsDraft::SetComment(ElementKind kind, int index, const QString& text) {
    auto& copy = copies_[static_cast<int>(kind)];
    // An index outside the range is ignored. The comment rule is applied before the conversion, so
    // its length limit counts QString characters.
    if (index >= 0 && index < std::ssize(copy)) copy[index] = ToCodePage(KeepCommentRule(text));
}

void CommentsDraft::Store() const {
    // Replaces the comments of all kinds, including any changed in the program since the draft was
    // made. The copies remain, so editing can go on and Store can be called again.
    gstrElementComments = copies_;
    gblnProgramModified = true;
    RefreshLadderView(Check::No);
}
