// The comments window's rules: one tab per element kind present on the model and its modules, and working copies
// of all element comments that only Apply and OK write into the program.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/element_kinds.h"
#include "shell/text_id.h"

struct CommentTab {
    const char* key;  // never changes; the caption comes from the text
    Text caption;
    ElementKind kind;
    const char* prefix;         // of the row names: "I " gives "I 1"
    std::optional<int> module;  // present only while that extension module is fitted
    bool needsAnalog = false;   // present only on the DC base unit
};

// The tabs of the program's model and modules.
std::vector<const CommentTab*> PresentCommentTabs();

class CommentsDraft {
public:
    // Copies every element comment of the program.
    CommentsDraft();

    int Count(ElementKind kind) const;
    QString Comment(ElementKind kind, int index) const;
    // Keeps the text within the comment rule: at most 50 characters, no "," and no "&".
    void SetComment(ElementKind kind, int index, const QString& text);

    // Writes every copy into the program and marks it modified; the labels and the toolbox show them at once.
    void Store() const;

private:
    std::array<std::vector<std::string>, kElementKindCount> copies_;
};

// The comment rule for text that arrives other than by typing.
QString KeepCommentRule(const QString& text);
